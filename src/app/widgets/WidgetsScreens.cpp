#include "app/widgets/WidgetsScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "app/widgets/card/selectCardCtrl.h"
#include "app/widgets/reward/AwardPopView.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/reward/CustomPopView.h"
#include "app/widgets/reward/DrawingView.h"
#include "app/widgets/reward/RewardScreens.h"
#include "data/JsonRead.h"

void WidgetsScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    registry.add("AwardShowCtrl", [](const ScreenRegistry::Request& request) {
        if (request.args.is_object())   // {list, replaceScene, drawing, musicKind}: a reveal in a scene of its own
            return BaseCtrl::create<AwardShowCtrl>(field(request.args, "list"), readBool(request.args, "replaceScene"),
                                                   field(request.args, "drawing"),
                                                   readInt(request.args, "musicKind", 0));
        return BaseCtrl::create<AwardShowCtrl>(request.args);
    });
    registry.add("AwardPopView", [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<AwardPopView>(request.args);
    });
    registry.add("DrawingView", [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<DrawingView>(request.args, false, 0);
    });
    registry.add("CustomPopView", [](const ScreenRegistry::Request& request) {
        return RewardScreens::makeCustomPopView(field(request.args, "popup"), readBool(request.args, "readOnly"), {});
    });
    registry.add("RuleTipsCtrl", [](const ScreenRegistry::Request& request) {
        return RuleTipsCtrl::create(request.size.value_or(engine::Size{}), readInt(request.args, "kind", 1));
    });
    resets.add("RuleTipsCtrl", &RuleTipsCtrl::resetValues);
    resets.add("selectCardCtrl", &selectCardCtrl::resetValues);
}
