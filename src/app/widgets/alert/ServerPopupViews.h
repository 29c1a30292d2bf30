#pragma once

#include "app/core/popups/ServerPopups.h"

// The server popups drawn with the toolkit: dialogs, toasts, the speaking
// character's dialog, banner rows, floating texts, the quick-buy and
// pick-one views, chat lines, rewards and drawings; and their actions.
class ServerPopupViews : public ServerPopups {
public:
    static constexpr int kDialog = 0;
    static constexpr int kToast = 1;
    static constexpr int kRichToast = 2;
    static constexpr int kSpeaker = 3;
    static constexpr int kBanners = 4;
    static constexpr int kBuyTip = 5;
    static constexpr int kPickOne = 6;
    static constexpr int kChatLine = 9;
    static constexpr int kSpeakerDepth = 99;
    static constexpr const char* kDefaultCaption = "确定";

    void showAlert(BaseCtrl& ctrl, const Json& popup) override;
    void showAwardData(BaseCtrl& ctrl, const Json& award, bool replaceScene) override;
    void showAwardDraftData(BaseCtrl& ctrl, const Json& drawing) override;
    void showMessage0(BaseCtrl& ctrl, const Json& record, std::function<void()> onButton) override;
    void showCustomPopReview(BaseCtrl& ctrl, const Json& params) override;
    std::shared_ptr<engine::Node> executeAction(BaseCtrl& ctrl, const Json& action,
                                                std::shared_ptr<engine::Node> dialog) override;

    static void showMessage1(BaseCtrl& ctrl, const Json& popup);
    static void showMessage2(BaseCtrl& ctrl, const Json& popup);
    void showMessage3(BaseCtrl& ctrl, const Json& popup);
    static void showGmdj(BaseCtrl& ctrl, const Json& popup);
    static void showCustomPopView(BaseCtrl& ctrl, const Json& popup);

private:
    using ButtonCallback = std::function<void(const Json& button)>;

    // The type-0 dialog; `onButton` gets the tapped button's record after the dialog closed.
    static void openDialog(BaseCtrl& ctrl, const Json& record, ButtonCallback onButton);
    static void showBanners(BaseCtrl& ctrl, const Json& rows);
};
