#pragma once

#include "data/Json.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}

class BaseCtrl;

// What the core and the features need of the main frame: the tutorial's notice
// of answered requests and named hooks, its start and its reset, the chat
// channel list and bullet comments, the home's panels, the live main scene, its
// modal stack and its tabs, the screen buttons that navigation presses, and
// the quick-buy, pick-one and chat-line views of server popups.
class FrameServices {
public:
    virtual ~FrameServices() = default;

    virtual void netDataRequestFinish(const std::string& pathOrHook) = 0;
    // Starts tutorial `guideId` over the main scene.
    virtual void showGuide(int guideId) = 0;
    // The live tutorial drops its current step.
    virtual void resetGuideState() = 0;
    virtual void setLeftListData(const Json& channels) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseCtrl> liveMainScene() = 0;

    // The modal stack: a view centred above the tab area; dismissing calls its freeCustomData.
    virtual void presenModelViewCtrl(std::shared_ptr<engine::Node> view) = 0;
    virtual void dismissModelViewCtrl() = 0;          // the top view goes
    // That view goes, wherever it stands on the stack; nothing when it is not on it.
    virtual void dismissModelViewCtrl(const std::shared_ptr<engine::Node>& view) = 0;
    virtual void dismissAllModelViewCtrl() = 0;
    // The modal view at `index` of the stack, counted from 1 at the bottom; null when none.
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getViewCtrlByIndex(int index) = 0;
    // Selects a bottom tab with its root's argument; the tab's root screen when that is what the tab now shows.
    virtual std::shared_ptr<engine::Node> setSelectedIndex(int tab, const Json& args = Json()) = 0;
    virtual void pushCtrl(std::shared_ptr<engine::Node> screen) = 0;   // on the current tab's stack
    virtual void popRootCtrl() = 0;                                     // back to the current tab's root
    virtual void popCtrl() = 0;                                         // the current tab's top goes, after 0.1 s
    virtual void replaceCtrl(std::shared_ptr<engine::Node> screen) = 0; // in place of the current tab's top
    // The current tab's top screen; null when none.
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getTopCtrl() = 0;
    // The team screen's centre buttons: the handler goes with the live tab controller.
    virtual void setTeamCentreButtonHandler(std::function<void(int button)> handler) = 0;
    virtual void goPayCtrl() = 0;                                       // the recharge screen
    // Opens a feature of the home screen (7: the forge) with its argument; the feature's screen, if any.
    virtual std::shared_ptr<engine::Node> selectTab(engine::Node& homeRoot, int feature, const Json& info) = 0;

    // The sale buttons of the card or equipment list and of the bag's root.
    virtual void scaleButtonClick(engine::Node& listScreen) = 0;
    virtual void saleitemCallback(engine::Node& bagRoot) = 0;
    // The view's requestPageData, bound to it; empty when the view has none.
    [[nodiscard]] virtual std::function<void()> requestPageData(engine::Node& view) = 0;

    // The quick-buy and pick-one views: `request` gets the button number, its
    // record and a completion function that takes the reply's payload.
    using ViewRequest = std::function<void(int button, const Json& record, std::function<void(const Json&)> done)>;
    virtual void presentBuyPropTips(const Json& content, ViewRequest request) = 0;
    // The pick-one view of a popup, modal; read-only without a request.
    virtual void presentCustomPopView(const Json& popup, bool readOnly, ViewRequest request) = 0;
    // A chat line of the bullet-comment layer.
    virtual void setHttpMsgWithText(const Json& message) = 0;
    // A bullet comment of `kind` over the main scene, unless it is the player's own or that kind is off.
    virtual void showBarrageMsgWithText(const Json& message, int kind) = 0;
    // The home's handler of an operating-activities icon: the icon's tag is the code.
    virtual void openHomePanel(engine::Node& icon, const Json& reply) = 0;
};
