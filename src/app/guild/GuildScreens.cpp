#include "app/guild/GuildScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/guild/hall/GuiDonateCtrl.h"
#include "app/guild/hall/GuiInfoCtrl.h"
#include "app/guild/hall/GuiMallCtrl.h"
#include "app/guild/hall/GuiPracticeCtrl.h"
#include "app/guild/hall/GuiUpgradeCtrl.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/joining/GuiListCtrl.h"
#include "app/guild/members/GuiMemberCtrl.h"
#include "app/guild/members/GuiShenqing.h"
#include "app/guild/war/GuiBidHistoryCtrl.h"
#include "app/guild/war/GuiFightCtrl.h"
#include "app/guild/war/GuiFightInspireCtrl.h"
#include "app/guild/war/GuiFightResult.h"
#include "app/guild/war/GuiTeamPosCtrl.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayScreen.h"

void GuildScreens::registerScreens(ScreenRegistry& registry)
{
    // The home's guild entry pushes what it gets; the background lands once the stack has placed the hall.
    registry.registerScreen<GuildHallCtrl>(screen::GuildHallCtrl, [](const ScreenRegistry::Request& request) {
        auto hall = GuildHallCtrl::create(request.args);
        hall->setBgPos(request.args);
        return hall;
    });
    registry.registerScreen<GuiDonateCtrl>(screen::GuiDonateCtrl, [](const ScreenRegistry::Request& request) {
        return GuiDonateCtrl::create(request.args);
    });
    registry.registerScreen<GuiUpgradeCtrl>(screen::GuiUpgradeCtrl, [](const ScreenRegistry::Request& request) {
        return GuiUpgradeCtrl::create(request.args);
    });
    registry.registerScreen<GuiListCtrl>(screen::GuiListCtrl, [](const ScreenRegistry::Request&) {
        return GuiListCtrl::create();
    });
    // A request carries no function: the sheet's callbacks act on the live hall.
    registry.registerScreen<GuiInfoCtrl>(screen::GuiInfoCtrl, [](const ScreenRegistry::Request& request) {
        return GuiInfoCtrl::create(
            toText(field(request.args, "title")), [] { GuildHallCtrl::leaveHall(); },
            [](const Json& values) { GuildHallCtrl::closeInfoSendRequestCallBack(values); });
    });
    // The hall opens the own guild's list with no arguments; the war map another
    // guild's with {mode: 1, gid}.
    registry.registerScreen<GuiMemberCtrl>(screen::GuiMemberCtrl, [](const ScreenRegistry::Request& request) {
        Json params = Json::object();
        if (has(request.args, "gid"))
            params["gid"] = field(request.args, "gid");
        return GuiMemberCtrl::create(readInt(request.args, "mode"), params);
    });
    registry.registerScreen<GuiShenqing>(screen::GuiShenqing, [](const ScreenRegistry::Request& request) {
        return GuiShenqing::create(request.args);
    });
    registry.registerScreen<GuiPracticeCtrl>(screen::GuiPracticeCtrl, [](const ScreenRegistry::Request& request) {
        return GuiPracticeCtrl::create(request.args);
    });
    // Presented at the hall's contentSize1; it loads its own goods.
    registry.registerScreen<GuiMallCtrl>(screen::GuiMallCtrl, [](const ScreenRegistry::Request& request) {
        return GuiMallCtrl::create(request.sizeOrScreen());
    });
    // The hall's war button pushes the map with the war index.
    registry.registerScreen<GuiFightCtrl>(screen::GuiFightCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<GuiFightCtrl>(request.args);
    });
    // A challenger's records, with the "/guild/pk_list" reply.
    registry.registerScreen<GuiFightResult>(screen::GuiFightResult, [](const ScreenRegistry::Request& request) {
        return GuiFightResult::create(field(request.args, "reply"));
    });
    // The bar's bid log: {point: {x, y} of the panel's lower-left corner, reply}.
    registry.registerScreen<GuiBidHistoryCtrl>(screen::GuiBidHistoryCtrl, [](const ScreenRegistry::Request& request) {
        const Json& point = field(request.args, "point");
        return GuiBidHistoryCtrl::create(
            {static_cast<float>(readDouble(point, "x")), static_cast<float>(readDouble(point, "y"))}, field(request.args, "reply"));
    });
    // The bar's inspiration for the player: {target: {uid, gid}}.
    registry.registerScreen<GuiFightInspireCtrl>(screen::GuiFightInspireCtrl, [](const ScreenRegistry::Request& request) {
        return GuiFightInspireCtrl::create(field(request.args, "target"));
    });
    // The line-up: {reply, readOnly}; the bar's reply with grade 1 edits, a map figure's never.
    registry.registerScreen<GuiTeamPosCtrl>(screen::GuiTeamPosCtrl, [](const ScreenRegistry::Request& request) {
        const Json& readOnly = field(request.args, "readOnly");
        return 
            GuiTeamPosCtrl::create(field(request.args, "reply"), !readOnly.is_boolean() || readOnly.get<bool>());
    });
}
