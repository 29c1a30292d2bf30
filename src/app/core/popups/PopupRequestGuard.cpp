/*
 * Lets one request through per controller by raising a flag on the controller itself, so views
 * sharing a controller share the guard. The flag is lowered by a timer that starts when the
 * request reports its end.
 */
#include "app/core/popups/PopupRequestGuard.h"

#include "app/core/BaseCtrl.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"

#include <optional>

namespace {

// Lowers the guard kHold seconds from now, when the controller still exists.
void releaseLater(const std::weak_ptr<BaseCtrl>& weak)
{
    auto* runtime = engine::Runtime::instance();
    // Without a runtime there is no scheduler to wait on, so the guard drops at once.
    if (!runtime) {
        if (auto ctrl = weak.lock())
            ctrl->gmjling = false;
        return;
    }
    runtime->getScheduler().schedule(
        [weak](float) {
            if (auto ctrl = weak.lock())
                ctrl->gmjling = false;
        },
        0, 1, PopupRequestGuard::kHold);
}

}  // namespace

bool PopupRequestGuard::send(BaseCtrl& ctrl, const Json& record, std::function<void(const Json&)> onPayload)
{
    if (ctrl.gmjling)
        return false;
    ctrl.gmjling = true;
    const auto self = ctrl.weak_from_this().lock();
    // Held weakly so that a pending reply or timer does not keep a closed controller alive.
    const std::weak_ptr<BaseCtrl> weak = std::static_pointer_cast<BaseCtrl>(self);
    const Json& parm = field(record, "parm");
    const std::optional<Json> params = isAbsent(parm) ? std::nullopt : std::optional<Json>(parm);
    ctrl.sendRequest(
        readString(record, "url"),
        [onPayload = std::move(onPayload)](const Json& payload) {
            if (onPayload)
                onPayload(payload);
        },
        params, {}, [weak] { releaseLater(weak); });   // whatever status ended it
    // Releasing hangs on the done callback because `onPayload` runs on success alone.
    return true;
}
