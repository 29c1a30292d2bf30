#include "app/guild/GuildScreens.h"

#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/guild/GuiDonateCtrl.h"
#include "app/guild/GuiFightCtrl.h"
#include "app/guild/GuiInfoCtrl.h"
#include "app/guild/GuiListCtrl.h"
#include "app/guild/GuiUpgradeCtrl.h"
#include "app/guild/GuildHallCtrl.h"
#include "data/JsonRead.h"

void GuildScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    // The home's guild entry pushes what it gets; the background lands once the stack has placed the hall.
    registry.add("GuildHallCtrl", [](const ScreenRegistry::Request& request) {
        auto hall = GuildHallCtrl::create(request.args);
        hall->setBgPos(request.args);
        return std::static_pointer_cast<engine::Node>(hall);
    });
    resets.add("GuildHallCtrl", &GuildHallCtrl::resetValues);
    registry.add("GuiDonateCtrl", [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(GuiDonateCtrl::create(request.args));
    });
    registry.add("GuiUpgradeCtrl", [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(GuiUpgradeCtrl::create(request.args));
    });
    resets.add("GuiUpgradeCtrl", &GuiUpgradeCtrl::resetValues);
    registry.add("GuiListCtrl", [](const ScreenRegistry::Request&) {
        return std::static_pointer_cast<engine::Node>(GuiListCtrl::create());
    });
    // A request carries no function: the sheet's callbacks act on the live hall.
    registry.add("GuiInfoCtrl", [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(GuiInfoCtrl::create(
            toText(field(request.args, "title")), [] { GuildHallCtrl::leaveHall(); },
            [](const Json& values) { GuildHallCtrl::closeInfoSendRequestCallBack(values); }));
    });
    // The hall's war button pushes the map with the war index.
    registry.add("GuiFightCtrl", [](const ScreenRegistry::Request& request) {
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<GuiFightCtrl>(request.args));
    });
}
