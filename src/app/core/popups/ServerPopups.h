#pragma once

#include "data/Json.h"

#include <functional>
#include <memory>

namespace engine {
class Node;
}

class BaseCtrl;

// What a reply asks a controller to show: server-described popups, rewards
// and drawings, and the plain dialog of a popup record; and what the buttons
// of those popups do.
class ServerPopups {
public:
    virtual ~ServerPopups() = default;

    virtual void showAlert(BaseCtrl& ctrl, const Json& popup) = 0;
    // A reveal (type 1) goes on the modal stack, or with `replaceScene` into a
    // scene of its own that replaces the running one.
    virtual void showAwardData(BaseCtrl& ctrl, const Json& award, bool replaceScene) = 0;
    virtual void showAwardDraftData(BaseCtrl& ctrl, const Json& drawing) = 0;
    // A dialog of the record's `content` with its `name` as the button;
    // any button closes it and then calls `onButton`.
    virtual void showMessage0(BaseCtrl& ctrl, const Json& record, std::function<void()> onButton) = 0;
    // The read-only pick-one view of "/bag/custom_ui" with these parameters.
    virtual void showCustomPopReview(BaseCtrl& ctrl, const Json& params) = 0;
    // Carries out an action record offered by `dialog` (may be null); the
    // market screen for the codes that open it, otherwise null.
    virtual std::shared_ptr<engine::Node> executeAction(BaseCtrl& ctrl, const Json& action,
                                                        std::shared_ptr<engine::Node> dialog) = 0;
};
