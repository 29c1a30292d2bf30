#pragma once

#include "app/core/popups/ServerPopups.h"

// The server popups before the drawn ones are installed: each call is logged and
// shows nothing; an action opens nothing.
class BareServerPopups : public ServerPopups {
public:
    void showAlert(BaseCtrl& ctrl, const Json& popup) override;
    void showAwardData(BaseCtrl& ctrl, const Json& award, bool replaceScene) override;
    void showAwardDraftData(BaseCtrl& ctrl, const Json& drawing) override;
    void showMessage0(BaseCtrl& ctrl, const Json& record, std::function<void()> onButton) override;
    void showCustomPopReview(BaseCtrl& ctrl, const Json& params) override;
    std::shared_ptr<engine::Node> executeAction(BaseCtrl& ctrl, const Json& action,
                                                std::shared_ptr<engine::Node> dialog) override;

private:
    static void note(const char* name);
};
