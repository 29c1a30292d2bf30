#pragma once

#include "app/core/Json.h"

#include <functional>

class BaseCtrl;

// What a reply asks a controller to show: server-described popups, rewards
// and drawings, and the plain dialog of a popup record.
class ServerPopups {
public:
    virtual ~ServerPopups() = default;

    virtual void showAlert(BaseCtrl& ctrl, const Json& popup) = 0;
    virtual void showAwardData(BaseCtrl& ctrl, const Json& award) = 0;
    virtual void showAwardDraftData(BaseCtrl& ctrl, const Json& drawing) = 0;
    // A dialog of the record's `content` with its `name` as the button;
    // any button closes it and then calls `onButton`.
    virtual void showMessage0(BaseCtrl& ctrl, const Json& record, std::function<void()> onButton) = 0;
};
