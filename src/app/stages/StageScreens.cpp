#include "app/stages/StageScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/stages/CopyAwardCtrl.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/FBactivitiesCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "app/stages/StageCtrl.h"
#include "data/JsonRead.h"

void StageScreens::registerScreens(ScreenRegistry& registry)
{
    registry.registerScreen<FBCtrl>(screen::FBCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(engine::Size{750, 1334}));
        return BaseCtrl::create<FBCtrl>(size, request.args);
    });
    // Args: a chapter's stage list, as "/game/stage_normal_sub_list" answers it.
    registry.registerScreen<StageCtrl>(screen::StageCtrl, [](const ScreenRegistry::Request& request) {
        auto map = StageCtrl::create(readObject(request.args, "stage"));
        map->initStageCtrlWithData(request.args);
        return map;
    });
    // The modals by name carry no callbacks; the stage tab and the map build them directly.
    registry.registerScreen<StageDetailCtrl>(screen::StageDetailCtrl, [](const ScreenRegistry::Request& request) {
        return StageDetailCtrl::create(request.args, {});
    });
    registry.registerScreen<CopyDetailCtrl>(screen::CopyDetailCtrl, [](const ScreenRegistry::Request& request) {
        return CopyDetailCtrl::create(request.args, false, {});
    });
    // Args: {`id`, `status`}, the copy and its box state.
    registry.registerScreen<CopyAwardCtrl>(screen::CopyAwardCtrl, [](const ScreenRegistry::Request& request) {
        return CopyAwardCtrl::create(
            Json{{"id", field(request.args, "id")}}, {}, readInt(request.args, "status"));
    });
    // Args: the sub-list's parameters; none leaves the list for setContentData; {contentData}: a sub-list
    // reply that the opener already has, set on the new list.
    registry.registerScreen<FBactivitiesCtrl>(screen::FBactivitiesCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.size.value_or(gameSys().contentSize3.value_or(engine::Size{750, 1334}));
        if (request.args.is_object() && request.args.contains("contentData")) {
            auto list = BaseCtrl::create<FBactivitiesCtrl>(size, std::nullopt);
            list->setContentData(field(request.args, "contentData"));
            return list;
        }
        std::optional<Json> params;
        if (request.args.is_object())
            params = request.args;
        return BaseCtrl::create<FBactivitiesCtrl>(size, params);
    });
}
