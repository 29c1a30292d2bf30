/*
 * Records each popup a server reply asks for, as a name and its JSON value in call order, and
 * shows nothing for most of them. Two calls do more: showMessage0() opens a real dialog through
 * the installed context's presenter, and executeAction() closes the dialog it is given. A context
 * must therefore be installed before showMessage0() runs.
 */
#include "app/core/support/RecordingServerPopups.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/BaseCtrl.h"
#include "data/JsonRead.h"
#include "app/core/popups/PopupPresenter.h"
#include "engine/core/Node.h"
#include "platform/log/Log.h"

namespace apptest {

void RecordingServerPopups::showAlert(BaseCtrl& /*ctrl*/, const Json& popup)
{
    remember("showAlert", popup);
}

void RecordingServerPopups::showAwardData(BaseCtrl& /*ctrl*/, const Json& award, bool /*replaceScene*/)
{
    // The replaceScene flag is not kept, so a test cannot assert on it from the record.
    remember("showAwardData", award);
}

void RecordingServerPopups::showAwardDraftData(BaseCtrl& /*ctrl*/, const Json& drawing)
{
    remember("showAwardDraftData", drawing);
}

void RecordingServerPopups::showMessage0(BaseCtrl& ctrl, const Json& record, std::function<void()> onButton)
{
    remember("showMessage0", record);
    // Raised before the dialog is opened, so code that runs during the opening already sees it.
    ALERT_SHOW() = true;
    AppContext::get().popups().dialog(ctrl, readString(record, "content"), {readString(record, "name")},
                                      [onButton = std::move(onButton)](int, engine::Node& dialog) {
                                          // The dialog leaves its parent first, so onButton runs
                                          // with it already off the screen. The index is ignored
                                          // because there is just one button, and onButton may be
                                          // empty.
                                          dialog.removeFromParent();
                                          if (onButton)
                                              onButton();
                                      });
}

void RecordingServerPopups::showCustomPopReview(BaseCtrl& /*ctrl*/, const Json& params)
{
    remember("showCustomPopReview", params);
}

std::shared_ptr<engine::Node> RecordingServerPopups::executeAction(BaseCtrl& /*ctrl*/, const Json& action,
                                                                     std::shared_ptr<engine::Node> dialog)
{
    remember("executeAction", action);
    if (dialog)
        dialog->removeFromParent();
    // The action is only recorded, not carried out, so there is no screen to return.
    return nullptr;
}

std::vector<std::string> RecordingServerPopups::callNames() const
{
    // Names come in call order, and a popup asked for twice is listed twice.
    std::vector<std::string> names;
    for (const auto& call : m_calls)
        names.push_back(readString(call, "call"));
    return names;
}

void RecordingServerPopups::remember(const char* name, const Json& value)
{
    platform::cclog("server popups (recording): %s", name);
    m_calls.push_back(Json{{"call", name}, {"value", value}});
}

}  // namespace apptest
