/*
 * Answers each popup call by writing its name to the log through one shared helper, leaving the
 * controller and the data untouched.
 */
#include "app/core/popups/BareServerPopups.h"

#include "platform/log/Log.h"

void BareServerPopups::showAlert(BaseCtrl& /*ctrl*/, const Json& /*popup*/)
{
    note("showAlert");
}

void BareServerPopups::showAwardData(BaseCtrl& /*ctrl*/, const Json& /*award*/, bool /*replaceScene*/)
{
    note("showAwardData");
}

void BareServerPopups::showAwardDraftData(BaseCtrl& /*ctrl*/, const Json& /*drawing*/)
{
    note("showAwardDraftData");
}

void BareServerPopups::showMessage0(BaseCtrl& /*ctrl*/, const Json& /*record*/, std::function<void()> /*onButton*/)
{
    // `onButton` is dropped uncalled, so whatever the caller hung on the button does not happen
    // here.
    note("showMessage0");
}

void BareServerPopups::showCustomPopReview(BaseCtrl& /*ctrl*/, const Json& /*params*/)
{
    note("showCustomPopReview");
}

std::shared_ptr<engine::Node> BareServerPopups::executeAction(BaseCtrl& /*ctrl*/, const Json& /*action*/,
                                                              std::shared_ptr<engine::Node> /*dialog*/)
{
    note("executeAction");
    // Null is also the interface's answer for actions that open no market screen, so callers need
    // no special case.
    return nullptr;
}

void BareServerPopups::note(const char* name)
{
    platform::cclog("server popups (not installed): %s", name);
}
