/*
 * Connects screen names with factories that build reward views from a request's JSON arguments.
 * Registration has to run before any of these names can be looked up. The pick dialog's factory
 * goes through makeCustomPopView, which also serves callers that have a server request to attach.
 */
#include "app/widgets/reward/RewardScreens.h"

#include "data/JsonRead.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/widgets/reward/AwardPopView.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/reward/CustomPopView.h"
#include "app/widgets/reward/DrawingView.h"

void RewardScreens::registerRewardScreens()
{
    auto& registry = ScreenRegistry::instance();
    registry.add("AwardShowCtrl", [](const ScreenRegistry::Request& request) {
        // An object is unpacked into list and flag; any other value is itself taken as the entry
        // list.
        if (request.args.is_object())
            return BaseCtrl::create<AwardShowCtrl>(field(request.args, "list"),
                                                   readBool(request.args, "replaceScene"));
        return BaseCtrl::create<AwardShowCtrl>(request.args);
    });
    registry.add("AwardPopView", [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<AwardPopView>(request.args);
    });
    registry.add("DrawingView", [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<DrawingView>(request.args, false, 0);
    });
    registry.add("CustomPopView", [](const ScreenRegistry::Request& request) {
        return makeCustomPopView(field(request.args, "popup"), readBool(request.args, "readOnly"), {});
    });
}

std::shared_ptr<CustomPopView> RewardScreens::makeCustomPopView(const Json& popup, bool readOnly,
                                                                FrameServices::ViewRequest request)
{
    CustomPopView::ConfirmCallback onConfirm;
    // Without a request onConfirm stays empty, as for the registered preview. Otherwise done runs
    // when the request calls back, and the payload is dropped.
    if (request)
        onConfirm = [request](int index, const Json& event, std::function<void()> done) {
            request(index, event, [done](const Json& /*payload*/) { done(); });
        };
    return BaseCtrl::create<CustomPopView>(popup, std::move(onConfirm), readOnly);
}
