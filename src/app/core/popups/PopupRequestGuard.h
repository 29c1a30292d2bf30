#pragma once

#include "data/Json.h"

#include <functional>
#include <memory>

class BaseCtrl;

// The re-entry guard (`gmjling`) of the quick-buy and pick-one views: from a
// button's request until 0.3 s after its reply, further requests are ignored.
class PopupRequestGuard {
public:
    static constexpr float kHold = 0.3f;

    // Posts the record's `url` with its `parm` unless the guard is up; on
    // success `onPayload` gets the reply's payload. False when ignored.
    static bool send(BaseCtrl& ctrl, const Json& record, std::function<void(const Json&)> onPayload);
};
