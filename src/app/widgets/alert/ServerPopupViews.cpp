/*
 * Turns the popup and award records of a server answer into views. showAlert picks a view by the
 * record's type and passes the record on to the matching method, while the award methods open
 * registered screens. The ALERT_SHOW flag is shared by the two kinds of dialog: openDialog refuses
 * to open while it is set, and the answer handlers clear it. Answers can arrive after the
 * controller has gone, so the callbacks that need it hold it weakly and check before use.
 */
#include "app/widgets/alert/ServerPopupViews.h"

#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "app/core/navigation/ActionRunner.h"
#include "app/core/popups/AlertShowMark.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/core/popups/FloatingTexts.h"
#include "app/core/popups/PopupRequestGuard.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/alert/PopMessageView.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/ui/UIButton.h"

namespace {

std::weak_ptr<BaseCtrl> weakOf(BaseCtrl& ctrl)
{
    // A controller not owned by a shared_ptr gives an empty weak pointer here, and later locks
    // return null.
    return std::static_pointer_cast<BaseCtrl>(ctrl.weak_from_this().lock());
}

engine::Node* sceneOrRunning(BaseCtrl& ctrl)
{
    // A controller that is not on a scene falls back to the running one, so its dialog can still
    // be shown.
    if (auto* scene = ctrl.getScene())
        return scene;
    auto* runtime = engine::Runtime::instance();
    return runtime ? runtime->getRunningScene() : nullptr;
}

// The request function handed to the quick-buy and pick-one views.
FrameServices::ViewRequest guardedRequest(BaseCtrl& ctrl, bool tellController)
{
    // tellController decides whether the controller also hears of the payload once the view's own
    // callback has had it.
    return engine::weakly(&ctrl, [tellController](BaseCtrl& self, int /*button*/, const Json& record,
                                                  std::function<void(const Json&)> done) {
        // The view's own answer runs even when the controller has gone meanwhile.
        auto tell = engine::weakly(&self, [tellController](BaseCtrl& target, const Json& payload) {
            if (tellController)
                target.requestFinishAlertCallback(payload, {});
        });
        // done is captured directly and tell through a weak link, which is why the first can
        // outlive the controller.
        PopupRequestGuard::send(self, record, [tell, done = std::move(done)](const Json& payload) {
            if (done)
                done(payload);
            tell(payload);
        });
    });
}

// A server text a player may read: text or a number, never a table's dump.
bool isShownText(const Json& value)
{
    return value.is_string() || value.is_number();
}

}  // namespace

void ServerPopupViews::showAlert(BaseCtrl& ctrl, const Json& popup)
{
    if (!popup.is_object())
        return;
    // Comes before the type is looked at, so the floating texts appear even when the dialog below
    // is refused or the type has no view.
    if (auto* scene = ctrl.getScene())
        FloatingTexts::showMessagePop(*scene, field(popup, "pop"));
    Json record = popup;
    // A popup without a type becomes a dialog whose single button has the default caption, even if
    // the record brought a name. One that states the dialog type keeps its name.
    if (!has(popup, "type"))
        record["name"] = kDefaultCaption;
    switch (readInt(popup, "type", kDialog)) {
    case kDialog:
        openDialog(ctrl, record, engine::weakly(&ctrl, [](BaseCtrl& self, const Json& button) {
                       // A button without an action just closes the dialog.
                       if (has(button, "action"))
                           ActionRunner::executeAction(self, button, nullptr);
                   }));
        break;
    case kToast:
        showMessage1(ctrl, popup);
        break;
    case kRichToast:
        showMessage2(ctrl, popup);
        break;
    case kSpeaker:
        showMessage3(ctrl, popup);
        break;
    case kBanners:
        showBanners(ctrl, field(popup, "content"));
        break;
    case kBuyTip:
        showGmdj(ctrl, popup);
        break;
    case kPickOne:
        showCustomPopView(ctrl, popup);
        break;
    case kChatLine: {
        const Json& text = field(field(popup, "content"), "data");
        // A missing text becomes an empty string, so the message still goes out with a msg field.
        AppContext::get().frame().setHttpMsgWithText(
            {{"msg", isAbsent(text) ? Json("") : text}, {"sys", Json::object()}});
        break;
    }
    default:
        break;   // 7, 8 and others show only the floating texts
    }
}

void ServerPopupViews::openDialog(BaseCtrl& ctrl, const Json& record, ButtonCallback onButton)
{
    // A dialog that arrives while another is up is dropped, not queued, and its onButton does not
    // run.
    if (!isShownText(field(record, "content")) || ALERT_SHOW())
        return;   // a content that is not text (a table, a flag) counts as none
    auto* scene = ctrl.getScene();
    if (!scene)
        return;
    // The one button is captioned by the record's name when that is a word: a number or a table is no caption.
    const Json& name = field(record, "name");
    const Json& buttons = field(record, "button");
    // The server's buttons are used as they come. With none, a single one is made up, so the
    // dialog can still be answered.
    const Json items = buttons.is_array() && !buttons.empty()
                           ? buttons
                           : Json::array({{{"name", name.is_string() ? name : Json(kDefaultCaption)}}});
    auto view = AlertView::create({{"message", field(record, "content")}, {"itemsTitle", items}},
                                  [onButton = std::move(onButton)](AlertView& shown, int /*tag*/) {
                                      // Copied before the view is removed, as the data belongs to
                                      // the view.
                                      const Json button = shown.callbackData;
                                      // Cleared before onButton runs, so that the handler can open
                                      // a further dialog without being turned away by the check at
                                      // the top of openDialog.
                                      ALERT_SHOW() = false;
                                      shown.removeFromParent();
                                      if (onButton)
                                          onButton(button);
                                  });
    view->show(scene);
    AlertShowMark::attach(*view);
}

void ServerPopupViews::showMessage0(BaseCtrl& ctrl, const Json& record, std::function<void()> onButton)
{
    // Drops the button's data, for callers that just need to know the dialog was answered.
    openDialog(ctrl, record, [onButton = std::move(onButton)](const Json&) {
        if (onButton)
            onButton();
    });
}

void ServerPopupViews::showMessage1(BaseCtrl& ctrl, const Json& popup)
{
    // Toasts need the controller's own scene and do not look at ALERT_SHOW, so they can appear
    // over an open dialog.
    if (auto* scene = ctrl.getScene(); scene && isShownText(field(popup, "content")))
        AlertView::create({{"message", field(popup, "content")}}, {}, AlertView::kTextToast)->show(scene);
}

void ServerPopupViews::showMessage2(BaseCtrl& ctrl, const Json& popup)
{
    // The whole popup is the message here, not just its content as in the plain toast.
    if (auto* scene = ctrl.getScene(); scene && has(popup, "content"))
        AlertView::create({{"message", popup}}, {}, AlertView::kRichToast)->show(scene);
}

void ServerPopupViews::showMessage3(BaseCtrl& ctrl, const Json& popup)
{
    auto* scene = sceneOrRunning(ctrl);
    if (!scene)
        return;
    // Shared through a pointer, so that copies of the callback see the same answer state.
    auto answered = std::make_shared<bool>(false);
    auto view = PopMessageView::create(popup, [weak = weakOf(ctrl), answered](PopMessageView& shown,
                                                                                     UIButton* button) {
        ALERT_SHOW() = false;
        if (*answered)
            return;   // one choice per dialog
        *answered = true;
        auto self = weak.lock();
        const Json choice = button ? button->data : Json();
        // An answer with both action and url hands the dialog to the action runner and does not
        // remove it here. All others, and the close button with its null choice, close it and tell
        // the controller that the alert is finished.
        if (self && has(choice, "action") && has(choice, "url")) {
            ActionRunner::executeAction(*self, choice, std::static_pointer_cast<engine::Node>(shown.shared_from_this()));
            return;
        }
        shown.removeFromParent();
        if (self)
            self->requestFinishAlertCallback(Json(), {});
    });
    // This dialog is not held back by ALERT_SHOW, unlike the one from openDialog.
    scene->addChild(view, kSpeakerDepth);
    AlertShowMark::attach(*view);
}

void ServerPopupViews::showBanners(BaseCtrl& ctrl, const Json& rows)
{
    if (!rows.is_array() || rows.empty())
        return;
    auto weak = weakOf(ctrl);
    // The weak link keeps the sequence, which the controller itself runs, from holding the
    // controller alive.
    auto show = [weak](const Json& row) {
        auto stack = BannerStack::showMessage4(row);
        // The controller gets the stack, not the single row, so further rows set the same node
        // while the scene stays.
        if (auto self = weak.lock(); self && stack)
            self->message3Node = stack;
    };
    show(rows[0]);
    engine::Sequence::Parts steps;
    for (size_t i = 1; i < rows.size(); ++i) {
        steps.push_back(engine::Delay::create(BannerStack::kRowPitch));
        steps.push_back(engine::Call::create([show, row = rows[i]] { show(row); }));
    }
    // The delays run on the controller, whereas BannerStack::showRows runs them on the stack; here
    // the later rows depend on the controller's actions still running.
    if (!steps.empty())
        ctrl.runAction(engine::Sequence::create(std::move(steps)));
}

void ServerPopupViews::showGmdj(BaseCtrl& ctrl, const Json& popup)
{
    ctrl.gmjling = false;
    // With false, the answer goes to the view's own callback and the controller is not told.
    AppContext::get().frame().presentBuyPropTips(field(popup, "content"), guardedRequest(ctrl, false));
}

void ServerPopupViews::showCustomPopView(BaseCtrl& ctrl, const Json& popup)
{
    ctrl.gmjling = false;
    // With true, the controller gets the payload as well, after the view's callback.
    AppContext::get().frame().presentCustomPopView(popup, false, guardedRequest(ctrl, true));
}

void ServerPopupViews::showCustomPopReview(BaseCtrl& ctrl, const Json& params)
{
    // The view opens when the answer arrives, read-only and with no request function. The callback
    // captures nothing, so it does not touch the controller.
    ctrl.sendRequest(
        "/bag/custom_ui",
        [](const Json& payload) { AppContext::get().frame().presentCustomPopView(payload, true, {}); }, params);
}

void ServerPopupViews::showAwardData(BaseCtrl& /*ctrl*/, const Json& award, bool replaceScene)
{
    if (!award.is_object())
        return;
    auto& frame = AppContext::get().frame();
    // An award without a type counts as type 1, the entry list.
    switch (readInt(award, "type", 1)) {
    case 1: {
        const Json& list = field(award, "list");
        if (!list.is_array() || list.empty())
            return;
        if (!replaceScene) {
            // The bare list selects the plain form of the screen's factory; the object passed
            // below selects the form for a scene of its own.
            frame.presenModelViewCtrl(AppContext::get().screens().create(screen::AwardShowCtrl, {std::nullopt, list}));
            break;
        }
        auto* runtime = engine::Runtime::instance();
        auto reveal = AppContext::get().screens().create(
            screen::AwardShowCtrl, {std::nullopt, Json{{"list", list}, {"replaceScene", true}}});
        // Without a runtime or a created screen the current scene stays.
        if (runtime && reveal)
            runtime->replaceScene(createScene(reveal));
        break;
    }
    case 2:
        // The whole award is passed on, and replaceScene has no effect for this type.
        frame.presenModelViewCtrl(AppContext::get().screens().create(screen::AwardPopView, {std::nullopt, award}));
        break;
    default:
        break;
    }
}

void ServerPopupViews::showAwardDraftData(BaseCtrl& /*ctrl*/, const Json& drawing)
{
    if (isAbsent(drawing))
        return;
    AppContext::get().frame().presenModelViewCtrl(
        AppContext::get().screens().create(screen::DrawingView, {std::nullopt, drawing}));
}

std::shared_ptr<engine::Node> ServerPopupViews::executeAction(BaseCtrl& ctrl, const Json& action,
                                                              std::shared_ptr<engine::Node> dialog)
{
    // Gives callers of this class the action runner's own result, unchanged.
    return ActionRunner::executeAction(ctrl, action, dialog);
}
