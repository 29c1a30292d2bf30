/*
 * Ties screen names to factories, so that a screen can be opened by name with JSON arguments.
 * Registration builds no screen: a factory runs when a request comes in and unpacks the request's
 * args into the parameters of the screen it makes. The factories capture nothing, so they depend
 * on no state of this call.
 */
#include "app/widgets/WidgetsScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "app/widgets/card/selectCardCtrl.h"
#include "app/widgets/face/TitleCollage.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/widgets/reward/AwardPopView.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/reward/CustomPopView.h"
#include "app/widgets/reward/DrawingView.h"
#include "app/widgets/reward/RewardScreens.h"
#include "data/JsonRead.h"

void WidgetsScreens::registerScreens(ScreenRegistry& registry)
{
    registry.registerScreen<AwardShowCtrl>(screen::AwardShowCtrl, [](const ScreenRegistry::Request& request) {
        // The shape of args picks the overload: an object is unpacked field by field, while a bare
        // entry list is passed on whole below.
        if (request.args.is_object())   // {list, replaceScene, drawing, musicKind}: a reveal in a scene of its own
            return BaseCtrl::create<AwardShowCtrl>(field(request.args, "list"), readBool(request.args, "replaceScene"),
                                                   field(request.args, "drawing"),
                                                   readInt(request.args, "musicKind", 0));
        return BaseCtrl::create<AwardShowCtrl>(request.args);
    });
    registry.registerScreen<AwardPopView>(screen::AwardPopView, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<AwardPopView>(request.args);
    });
    registry.registerScreen<DrawingView>(screen::DrawingView, [](const ScreenRegistry::Request& request) {
        // The whole args value is the drawing; the other two parameters are fixed for a view
        // opened by name.
        return BaseCtrl::create<DrawingView>(request.args, false, 0);
    });
    registry.registerScreen<CustomPopView>(screen::CustomPopView, [](const ScreenRegistry::Request& request) {
        // The popup record is nested under "popup", so that readOnly can travel beside it.
        return RewardScreens::makeCustomPopView(field(request.args, "popup"), readBool(request.args, "readOnly"), {});
    });
    registry.registerScreen<RuleTipsCtrl>(screen::RuleTipsCtrl, [](const ScreenRegistry::Request& request) {
        // A request without a size gives a default-constructed one, and a missing kind counts as
        // 1.
        return RuleTipsCtrl::create(request.size.value_or(engine::Size{}), readInt(request.args, "kind", 1));
    });
    // The title screen's collage, scaled for a screen of args {width, height}.
    registry.registerScreen<TitleCollage>(screen::TitleCollage, [](const ScreenRegistry::Request& request) {
        auto collage = engine::Node::create<TitleCollage>();
        // The dimensions are taken from args, not from the request's own size field.
        collage->setScale(TitleCollage::scaleFor(static_cast<float>(readNumber(request.args, "width")),
                                                 static_cast<float>(readNumber(request.args, "height"))));
        return std::static_pointer_cast<engine::Node>(collage);
    });
    // Role creation, which the login opens for a new player on a scene of its own.
    registry.registerScreen<RegisterRoleCtrl>(screen::RegisterRoleCtrl, [](const ScreenRegistry::Request&) -> std::shared_ptr<engine::Node> {
        return BaseCtrl::create<RegisterRoleCtrl>();
    });
}
