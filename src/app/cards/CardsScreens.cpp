#include "app/cards/CardsScreens.h"

#include "app/cards/CardAdvancedCtrl.h"
#include "app/cards/CardAtlasCtrl.h"
#include "app/cards/CardDetailCtrl.h"
#include "app/cards/CardRebornCtrl.h"
#include "app/cards/PzUpgradeCtrl.h"
#include "app/cards/SkillDetailCtrl.h"
#include "app/cards/UpgradeCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"

#include <vector>

void CardsScreens::registerScreens(ScreenRegistry& registry)
{
    // {card, buttons, hideTraining}: the card key, the bar's button ids, and 1 to hide training.
    registry.registerScreen<CardDetailCtrl>(screen::CardDetailCtrl, [](const ScreenRegistry::Request& request) {
        std::vector<int> buttons;
        for (const Json& id : readArray(request.args, "buttons"))
            buttons.push_back(toInt(id));
        return BaseCtrl::create<CardDetailCtrl>(
            request.sizeOrScreen(), field(request.args, "card"), buttons, readInt(request.args, "hideTraining", 0));
    });
    // The card key {type, bid}.
    registry.registerScreen<UpgradeCtrl>(screen::UpgradeCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<UpgradeCtrl>(request.sizeOrScreen(), request.args);
    });
    // The record key {type, bid}, or {type, cid}.
    registry.registerScreen<CardAdvancedCtrl>(screen::CardAdvancedCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<CardAdvancedCtrl>(request.sizeOrScreen(), request.args);
    });
    // The whole card record.
    registry.registerScreen<PzUpgradeCtrl>(screen::PzUpgradeCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PzUpgradeCtrl>(request.sizeOrScreen(), request.args);
    });
    // {cid, bid, title}: the team panel passes the equipment's picture id as cid.
    registry.registerScreen<CardRebornCtrl>(screen::CardRebornCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<CardRebornCtrl>(
            request.sizeOrScreen(), field(request.args, "cid"), field(request.args, "bid"),
            readString(request.args, "title"));
    });
    // The directory, pushed at the size its opener gives.
    registry.registerScreen<CardAtlasCtrl>(screen::CardAtlasCtrl);
    // {card}: the card to train, none for the first of the team; openers with a close callback build it directly.
    registry.registerScreen<SkillDetailCtrl>(screen::SkillDetailCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<SkillDetailCtrl>(request.sizeOrScreen(), field(request.args, "card"));
    });
}
