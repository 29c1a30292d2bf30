#include "app/items/ItemsScreens.h"

#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/items/BagCtrl.h"
#include "app/items/ComposeStoneCtrl.h"
#include "app/items/ComposeStoneDetailCtrl.h"
#include "app/items/EquipDetailCtrl.h"
#include "app/items/EquipListCtrl.h"
#include "app/items/ReplaceEquip1Ctrl.h"
#include "app/items/PropsSaleCtrl.h"
#include "app/items/ReplaceEquipCtrl.h"
#include "app/items/SaleCtrl.h"
#include "app/items/ResolveEquipCtrl.h"
#include "app/items/StoleMakeCtrl.h"
#include "app/items/StolePaperView.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayScreen.h"

void ItemsScreens::registerScreens(ScreenRegistry& registry)
{
    // {showType, paramter1, paramter2, subTitles}
    registry.registerScreen<EquipListCtrl>(screen::EquipListCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<EquipListCtrl>(request.sizeOrScreen(), request.args);
    });
    // {type, bid} of the equipment record
    registry.registerScreen<EquipDetailCtrl>(screen::EquipDetailCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<EquipDetailCtrl>(request.args);
    });
    // {showType, parmter, position}; a request carries no pick callback, so showType 10 picks nothing
    registry.registerScreen<ReplaceEquipCtrl>(screen::ReplaceEquipCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<ReplaceEquipCtrl>(request.sizeOrScreen(), request.args, field(request.args, "position"));
    });
    registry.registerScreen<ReplaceEquip1Ctrl>(screen::ReplaceEquip1Ctrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<ReplaceEquip1Ctrl>(request.sizeOrScreen(), request.args, field(request.args, "position"));
    });
    // the root of tab 5
    registry.registerScreen<BagCtrl>(screen::BagCtrl);
    registry.registerScreen<ComposeStoneCtrl>(screen::ComposeStoneCtrl);
    // {card, mode}: the stone record and 1 or 3
    registry.registerScreen<ComposeStoneDetailCtrl>(screen::ComposeStoneDetailCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<ComposeStoneDetailCtrl>(
            field(request.args, "card"), readInt(request.args, "mode", 1));
    });
    // {type}: 1 role cards, 11 card fragments, 4 stones
    registry.registerScreen<SaleCtrl>(screen::SaleCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<SaleCtrl>(request.sizeOrScreen(), readInt(request.args, "type", 1));
    });
    registry.registerScreen<PropsSaleCtrl>(screen::PropsSaleCtrl);

    // Dismantle and rebirth {index}; the forge {the draft to open on, or nothing}; the draft row
    // of the drawing reward {its DraftRow}, whose face buttons carry their draft in `data`.
    registry.registerScreen<ResolveEquipCtrl>(screen::ResolveEquipCtrl, [](const ScreenRegistry::Request& request) {
        return 
            BaseCtrl::create<ResolveEquipCtrl>(request.sizeOrScreen(), request.args);
    });
    registry.registerScreen<StoleMakeCtrl>(screen::StoleMakeCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<StoleMakeCtrl>(request.sizeOrScreen(), request.args);
    });
    registry.registerScreen<StolePaperView>(screen::StolePaperView, [](const ScreenRegistry::Request& request) {
        auto row = StolePaperView::create(request.size.value_or(engine::Size{display::width() - 10, 240}));
        row->setCellData(request.args, {});
        return row;
    });
}
