#include "app/cards/CardsScreens.h"

#include "app/cards/CardAdvancedCtrl.h"
#include "app/cards/CardAtlasCtrl.h"
#include "app/cards/CardDetailCtrl.h"
#include "app/cards/CardRebornCtrl.h"
#include "app/cards/PzUpgradeCtrl.h"
#include "app/cards/SkillDetailCtrl.h"
#include "app/cards/UpgradeCtrl.h"
#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"

#include <vector>

void CardsScreens::registerScreens(ScreenRegistry& registry, ResetTable& resets)
{
    // {card, buttons, hideTraining}: the card key, the bar's button ids, and 1 to hide training.
    registry.add("CardDetailCtrl", [](const ScreenRegistry::Request& request) {
        std::vector<int> buttons;
        for (const Json& id : readArray(request.args, "buttons"))
            buttons.push_back(toInt(id));
        return BaseCtrl::create<CardDetailCtrl>(
            request.sizeOrScreen(), field(request.args, "card"), buttons, readInt(request.args, "hideTraining", 0));
    });
    resets.add("CardDetailCtrl", &CardDetailCtrl::resetValues);
    // The card key {type, bid}.
    registry.add("UpgradeCtrl", [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<UpgradeCtrl>(request.sizeOrScreen(), request.args);
    });
    resets.add("UpgradeCtrl", &UpgradeCtrl::resetValues);
    // The record key {type, bid}, or {type, cid}.
    registry.add("CardAdvancedCtrl", [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<CardAdvancedCtrl>(request.sizeOrScreen(), request.args);
    });
    resets.add("CardAdvancedCtrl", &CardAdvancedCtrl::resetValues);
    // The whole card record.
    registry.add("PzUpgradeCtrl", [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PzUpgradeCtrl>(request.sizeOrScreen(), request.args);
    });
    resets.add("PzUpgradeCtrl", &PzUpgradeCtrl::resetValues);
    // {cid, bid, title}: the team panel passes the equipment's picture id as cid.
    registry.add("CardRebornCtrl", [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<CardRebornCtrl>(
            request.sizeOrScreen(), field(request.args, "cid"), field(request.args, "bid"),
            readString(request.args, "title"));
    });
    resets.add("CardRebornCtrl", &CardRebornCtrl::resetValues);
    // The directory, pushed at the size its opener gives.
    registry.add("CardAtlasCtrl", ScreenRegistry::sized<CardAtlasCtrl>());
    resets.add("CardAtlasCtrl", &CardAtlasCtrl::resetValues);
    // {card}: the card to train, none for the first of the team; openers with a close callback build it directly.
    registry.add("SkillDetailCtrl", [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<SkillDetailCtrl>(request.sizeOrScreen(), field(request.args, "card"));
    });
    resets.add("SkillDetailCtrl", &SkillDetailCtrl::resetValues);
}
