// The growth screens through the demo world with real taps: from the detail page of
// slot 1's card an advance with a pick in the picker and a raise on both quality
// paths; from the team panel's bar and from the sword's detail page an equipment
// reset that takes a new skill and closes, the detail page reloading after it.
#include "app/cards/CardDetailCtrl.h"
#include "app/cards/RebornSkillView.h"
#include "app/cards/support/GrowthWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/team/TeamActionBar.h"
#include "app/widgets/card/SaleCardCell.h"
#include "engine/menu/PictureButton.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;

// Drives the growth screens from the pages that open them. Each helper reads how many requests a
// path already has before it acts and then waits for one more, so it also works later in a test,
// when that path has been asked before.
class GrowthFlow : public cardtest::GrowthWorld {
protected:
    // Sends the page-tapped event for page 0 straight to the page view instead of tapping the
    // screen. The result is null when the screen on top afterwards is not a detail page, so
    // callers assert on it first.
    CardDetailCtrl* detailFromTeamPage()
    {
        openTab(0);
        const size_t asked = requestsTo("/card/card_info");
        team().pageView->pageEvent(0, TeamListView::kPageTapped, nullptr);
        EXPECT_TRUE(waitForRequests("/card/card_info", asked + 1));
        return dynamic_cast<CardDetailCtrl*>(TabBarController::getTopCtrl().get());
    }
    // Finds a button of the detail page's bar by its tag, which is the id the tests read from
    // gameSys(). The assertion needs a void function and leaves only this helper, so a missing
    // button shows up in the caller as the request that never comes.
    void tapBarButton(CardDetailCtrl& detail, int id)
    {
        auto* button = dynamic_cast<UIButton*>(detail.getChildByName("buttonBar")->getChildByTag(id));
        ASSERT_NE(button, nullptr) << "bar button " << id;
        app.tap(*button);
        app.advance(0.3);
    }
    // Rolls once, takes the new skill and closes the modal with its board's close button.
    void rollTakeAndClose(CardRebornCtrl& modal)
    {
        // Counted before the tap, because the wait below is for the total number of rolls and not
        // for a new one as such.
        const size_t rolls = requestsTo("/card/equip_levelup");
        app.tap(*modal.rerollButton);
        ASSERT_TRUE(waitForRequests("/card/equip_levelup", rolls + 1));
        app.advance(0.2);
        // The skill view is looked up only after the roll's reply and a short advance, as the
        // panels tapped next belong to it.
        auto* view = dynamic_cast<RebornSkillView*>(app.findByClass("RebornSkillView"));
        ASSERT_NE(view, nullptr);
        // Index 1 is the second panel, the one with the new skill. Confirming after this choice is
        // what sends equip_reset_opt.
        app.tap(*view->panels.at(1));
        app.advance(0.2);
        const size_t taken = requestsTo("/card/equip_reset_opt");
        app.tap(*view->confirmButton);
        ASSERT_TRUE(waitForRequests("/card/equip_reset_opt", taken + 1));
        tapCloseOf(modal);
    }
};

// One pass over two growth screens opened from the same detail page. The advance must be left with
// popCtrl before the quality screen is opened, since the bar button for the second belongs to the
// page underneath.
TEST_F(GrowthFlow, FromTheDetailPageAnAdvanceWithAPickAndBothQualityPaths)
{
    CardDetailCtrl* detail = detailFromTeamPage();
    ASSERT_NE(detail, nullptr);
    tapBarButton(*detail, gameSys().jjbt);
    ASSERT_TRUE(waitForRequests("/card/evolve_info", 1));
    auto* advance = dynamic_cast<CardAdvancedCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(advance, nullptr);
    app.tap(*advance->addFace);
    ASSERT_TRUE(waitForRequests("/card/evolve_choose_stuff", 1));
    app.advance(0.2);
    auto picker = selectCardCtrl::live();
    ASSERT_NE(picker, nullptr);
    // Two separate picks. The request checked further down must therefore carry two ids.
    for (size_t row : {0u, 1u}) {
        auto* cell = dynamic_cast<SaleCardCell*>(picker->tableView->cellAtIndex(row));
        ASSERT_NE(cell, nullptr);
        app.tap(*cell->button);
        app.advance(0.3);
    }
    app.tap(*picker->confirmButton);
    app.advance(0.3);
    app.tap(*advance->advanceButton);
    ASSERT_TRUE(waitForRequests("/card/do_evolve", 1));
    // Each picked id is followed by an underscore, the last one too, so two picks give
    // "8202_8201_" and not "8202_8201".
    EXPECT_EQ(param(last("/card/do_evolve"), "stuff_bid"), "8202_8201_");
    // Taken while the advance screen is still on top. A reload sent before the pop would already
    // be in this number and the wait for one more would fail, which ties the reload to the return.
    const size_t reloads = requestsTo("/card/card_info");
    TabBarController::popCtrl();
    ASSERT_TRUE(waitForRequests("/card/card_info", reloads + 1)) << "the detail page reloads after the advance";

    // Read again from the top of the stack, which also proves that the pop led back to a detail
    // page.
    detail = dynamic_cast<CardDetailCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(detail, nullptr);
    tapBarButton(*detail, gameSys().tspzbt);
    ASSERT_TRUE(waitForRequests("/card/upapt_info", 1));
    auto* quality = dynamic_cast<PzUpgradeCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(quality, nullptr);
    for (const char* button : {"leftButton", "rightButton"}) {
        app.tap(*dynamic_cast<UIButton*>(quality->contentView->getChildByName(button)));
        app.advance(0.5);
    }
    ASSERT_TRUE(waitForRequests("/card/do_upapt", 2));
    const auto raises = app.requests();
    // Picks the raises out of the whole request log in the order they were sent, so the comparison
    // checks that left sends "1" and right sends "2", and that there were exactly two.
    std::vector<std::string> upTypes;
    for (const auto& request : raises)
        if (request["path"] == "/card/do_upapt")
            upTypes.push_back(param(request, "up_type"));
    EXPECT_EQ(upTypes, (std::vector<std::string>{"1", "2"}));
}

// The bar hangs on slot 1 of the team tab, so no detail page is involved here. The three requests
// of a reset have to name the same equipment: cid 101 together with bid 7011.
TEST_F(GrowthFlow, TheTeamBarsResetSendsThePictureIdAsCid)
{
    openTab(0);
    app.tap(*slot(1));
    app.advance(0.4);
    const auto bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    app.tap(*bar->buttons.at(1));
    ASSERT_TRUE(waitForRequests("/card/equip_reset", 1));
    app.advance(0.2);
    auto modal = CardRebornCtrl::live();
    ASSERT_NE(modal, nullptr);
    rollTakeAndClose(*modal);
    for (const char* path : {"/card/equip_reset", "/card/equip_levelup", "/card/equip_reset_opt"}) {
        EXPECT_EQ(param(last(path), "cid"), "101") << path;
        EXPECT_EQ(param(last(path), "bid"), "7011") << path;
    }
    // The comparison is exact: each event is sent once and in this order over the whole roll, take
    // and close.
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:1"}));
    EXPECT_EQ(main->modalCount(), 0u);
}

// The same reset, reached from a detail page that is pushed directly with the sword's type and bid
// as arguments. The button list is passed in too, and the bar has to contain the reset button for
// the tap below to find it.
TEST_F(GrowthFlow, TheSwordsDetailPageResetsAndReloads)
{
    openTab(0);
    ScreenRegistry::Request request;
    request.args = {{"card", {{"type", 3}, {"bid", 7011}}}, {"buttons", Json{4, 2, 6, 5}}};
    const size_t asked = requestsTo("/card/card_info");
    AppContext::get().frame().pushCtrl(app.context().screens().create(screen::CardDetailCtrl, request));
    ASSERT_TRUE(waitForRequests("/card/card_info", asked + 1));
    auto* detail = dynamic_cast<CardDetailCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(detail, nullptr);
    tapBarButton(*detail, gameSys().czbt);
    ASSERT_TRUE(waitForRequests("/card/equip_reset", 1));
    app.advance(0.2);
    auto modal = CardRebornCtrl::live();
    ASSERT_NE(modal, nullptr);
    // Counted with the modal open, after the page's own first load, so only a reload caused by the
    // reset can satisfy the wait at the end.
    const size_t before = requestsTo("/card/card_info");
    rollTakeAndClose(*modal);
    EXPECT_EQ(param(last("/card/equip_reset_opt"), "cid"), "101");
    ASSERT_TRUE(waitForRequests("/card/card_info", before + 1)) << "the detail page reloads";
    EXPECT_EQ(param(last("/card/card_info"), "bid"), "7011");
}

}  // namespace
