// The dismantle and rebirth screen on the real main scene and home tab against
// the demo world: the starting tab, the picks per kind, the request parameters,
// the preview dialog's rows, the confirm and its failure, the auto-add for
// another kind, the cost line and the popup callback.
#include "app/core/state/LangCN.h"
#include "app/items/ResolveAwardCtrl.h"
#include "app/items/ResolveEquipCtrl.h"
#include "app/items/support/ForgeWorld.h"
#include "app/shops/market/MarketCtrl.h"
#include "app/shops/market/MysteryMarketView.h"
#include "app/widgets/card/SaleCardCell.h"
#include "app/widgets/card/selectCardCtrl.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/display/MoneyNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using apptest::param;

Json picks(std::initializer_list<int> bids)
{
    Json list = Json::array();
    for (int bid : bids)
        list.push_back({{"type", 1}, {"bid", bid}, {"ico", 312}, {"sort", 2}, {"name", "Aria"}});
    return list;
}

std::vector<int> bidsOf(const Json& list)
{
    std::vector<int> bids;
    for (const Json& row : list)
        bids.push_back(readInt(row, "bid"));
    return bids;
}

// Adds to the forge world the steps these tests repeat. Extra routes go in through the
// constructor, and the default null value leaves the demo world's replies as they are.
class Resolve : public itemstest::ForgeWorld {
protected:
    explicit Resolve(fakeserver::Json extra = fakeserver::Json()) : ForgeWorld(std::move(extra)) {}

    // The slots that show a pick: the bids of their records, in slot order.
    static std::vector<int> shownBids(ResolveEquipCtrl& screen)
    {
        std::vector<int> bids;
        // A closeIcon child marks a filled slot. Empty slots are skipped, so three picks in six
        // slots give three bids.
        for (const auto& slot : screen.slots())
            if (slot->getChildByName("closeIcon"))
                bids.push_back(readInt(slot->data, "bid"));
        return bids;
    }
    // A slot tap, then rows `indices` of the picker ticked and confirmed.
    void pickThroughPicker(ResolveEquipCtrl& screen, const std::string& path, std::initializer_list<size_t> indices)
    {
        // Slot 0 is there on dismantle tabs with six slots and on rebirth tabs with one. The
        // picker is looked up after the tap's request, because it is that tap which brings it up.
        ASSERT_TRUE(tapFor(*screen.slots().at(0), path));
        auto picker = selectCardCtrl::live();
        ASSERT_NE(picker, nullptr);
        for (const size_t index : indices) {
            auto* cell = dynamic_cast<SaleCardCell*>(picker->tableView->cellAtIndex(index));
            ASSERT_NE(cell, nullptr) << "row " << index;
            app.tap(*cell->button);
            app.advance(0.3);
        }
        app.tap(*picker->confirmButton);
        app.advance(0.4);
    }
    // Taps whichever submit button the current tab shows: split on a dismantle tab, rebirth on a
    // rebirth tab. The result is null when the top modal is not a preview dialog, so callers check
    // it before use.
    ResolveAwardCtrl* preview(ResolveEquipCtrl& screen, const std::string& path)
    {
        UIButton* button = screen.splitButton()->isVisible() ? screen.splitButton() : screen.rebirthButton();
        EXPECT_TRUE(tapFor(*button, path));
        return dynamic_cast<ResolveAwardCtrl*>(topModal().get());
    }
    // The role-card tab with these picks, and its preview dialog.
    ResolveAwardCtrl* previewPicks(ResolveEquipCtrl& screen, std::initializer_list<int> bids)
    {
        screen.setPicks(1, picks(bids));
        screen.showTab(1);
        return preview(screen, "/card/split_submit");
    }
};

TEST_F(Resolve, TheIndexChoosesTheStartingTab)
{
    struct Case {
        Json args;
        int tab;
    };
    // The index is held to tabs 1 to 4: 0 gives 1 and 9 gives 4, and the 9 is read although it
    // arrives as text. No arguments, or arguments without an index, give 1.
    const Case cases[]{{Json(), 1}, {Json{{"index", 0}}, 1}, {Json{{"index", 2}}, 2}, {Json{{"index", "9"}}, 4},
                       {Json{{"other", 1}}, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ResolveEquipCtrl::startTab(c.args), c.tab) << c.args.dump();

    ResolveEquipCtrl& screen = openResolve(Json{{"index", 2}});
    EXPECT_EQ(screen.currentTab(), 2);
    // Tab and kind are different numbers: tab 1 has kind 1, but tab 2 has kind 3. Picks are stored
    // by kind, so setPicks and picksOf take 3 for tab 2.
    EXPECT_EQ(screen.currentKind(), 3);
    EXPECT_FALSE(screen.isHeadVisible) << "the main top bar hides under the screen";
    const engine::Rect bar = screen.getChildByName("topBar")->getWorldBoundingBox();
    EXPECT_NEAR(bar.maxY(), app.runtime().getVisibleSize().height, 1) << "the bar slid down to the top edge";
}

TEST_F(Resolve, PicksStayWithTheirKindAcrossTabsAndACloseIconTakesOneOut)
{
    ResolveEquipCtrl& screen = openResolve();
    screen.setPicks(1, picks({11, 12, 13, 14}));
    screen.showTab(1);
    tapTab(screen, 2);
    screen.setPicks(3, picks({31}));
    screen.showTab(2);
    EXPECT_EQ(shownBids(screen), (std::vector<int>{31}));
    tapTab(screen, 1);
    EXPECT_EQ(screen.slots().size(), 6u);
    EXPECT_EQ(shownBids(screen), (std::vector<int>{11, 12, 13, 14}));

    // Slot 1 holds the second pick, bid 12. Removing it leaves 11, 13 and 14 in their old order.
    app.tap(*screen.slots().at(1)->getChildByName("closeIcon"));
    app.advance(0.3);
    EXPECT_EQ(bidsOf(screen.picksOf(1)), (std::vector<int>{11, 13, 14}));
    EXPECT_EQ(shownBids(screen), (std::vector<int>{11, 13, 14})) << "picks 3 and 4 move into slots 2 and 3";
    EXPECT_EQ(bidsOf(screen.picksOf(3)), (std::vector<int>{31}));

    tapTab(screen, 3);
    EXPECT_EQ(screen.slots().size(), 1u) << "one centre slot on a rebirth tab";
}

TEST_F(Resolve, TheSubmitParametersJoinTheBidsOrSendTheFirst)
{
    struct Case {
        int kind;
        Json picks;
        Json params;
    };
    // Kinds 1 and 3 are dismantles and join the bids with commas in the order of picking, here 5,
    // 3, 9. Kinds 4 and 5 are rebirths and send the first bid alone, with no bid key when nothing
    // is picked. In the request, kinds 1 and 4 become type 1, and kinds 3 and 5 become type 3.
    const Case cases[]{
        {1, picks({5, 3, 9}), {{"preview", 1}, {"type", 1}, {"choose_list", "5,3,9"}}},
        {3, Json::array(), {{"preview", 1}, {"type", 3}, {"choose_list", ""}}},
        {4, picks({7, 8}), {{"preview", 1}, {"type", 1}, {"bid", 7}}},
        {5, picks({6}), {{"preview", 1}, {"type", 3}, {"bid", 6}}},
        {5, Json::array(), {{"preview", 1}, {"type", 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveEquipCtrl::submitParams(c.kind, c.picks), c.params) << c.kind << " " << c.picks.dump();
}

TEST_F(Resolve, ThePreviewHasRowsOfFiveAndABoxByItsRowCount)
{
    homeOnly();
    Json eleven = Json::array();
    for (int i = 0; i < 11; ++i)
        eleven.push_back({{"type", 9}, {"ico", 1001}, {"sort", 2}, {"name", "Gold"}, {"count", i + 1}});
    Json five = Json::array();
    for (size_t i = 0; i < 5; ++i)
        five.push_back(eleven[i]);
    struct Case {
        Json payload;
        std::vector<size_t> rows;
        float box;
        std::string title;
    };
    // Eleven awards in rows of five make 5, 5 and 1, and three rows raise the box from 200 to 230.
    // One row and no rows both stay at 200. A bare array takes the default title, and an object
    // without a list gives an empty table.
    const Case cases[]{
        {five, {5}, 200, langCN("langCN1001142")},
        {Json{{"title", "You get"}, {"list", eleven}}, {5, 5, 1}, 230, "You get"},
        {Json{{"title", "None"}}, {}, 200, "None"},
    };
    for (const Case& c : cases) {
        auto dialog = BaseCtrl::create<ResolveAwardCtrl>(c.payload, Json::object(), nullptr);
        main->presenModelViewCtrl(dialog);
        app.advance(0.2);
        ASSERT_EQ(dialog->tableView()->numberOfCells(), c.rows.size()) << c.payload.dump();
        engine::TableView& table = *dialog->tableView();
        for (size_t r = 0; r < c.rows.size(); ++r) {
            // Scrolls to row r before asking for its cell. The offset starts at the table's
            // minimum and grows by kRowHeight for each row; the cap at the maximum keeps the last
            // rows from scrolling past the end.
            table.setContentOffset({0, std::min(table.minContainerOffset().y + ResolveAwardCtrl::kRowHeight * static_cast<float>(r),
                                                table.maxContainerOffset().y)});
            app.advance(0.1);
            auto* cell = table.cellAtIndex(r);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getChildrenCount(), c.rows[r]) << "row " << r;
        }
        EXPECT_FLOAT_EQ(dialog->box()->getContentSize().height, c.box);
        EXPECT_EQ(dialog->titleLabel()->getString(), c.title);
        // The three-row case closes through the icon and the other two through cancel, so one loop
        // tries both buttons.
        const bool byIcon = c.rows.size() == 3;
        app.tap(byIcon ? *dialog->closeButton() : *dialog->cancelButton());
        app.advance(0.3);
        EXPECT_EQ(main->modalCount(), 0u) << (byIcon ? "the close icon" : "cancel") << " closes it";
    }
}

TEST_F(Resolve, AConfirmClosesTheDialogUnderTheRevealAndEmptiesTheSlots)
{
    ResolveEquipCtrl& screen = openResolve();
    auto* dialog = previewPicks(screen, {6101, 6103});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(param(last("/card/split_submit"), "choose_list"), "6101,6103");
    EXPECT_EQ(dialog->tableView()->numberOfCells(), 3u);

    // Preview and confirm share one path and the same picks; the preview flag, 1 and then 0, tells
    // them apart.
    ASSERT_TRUE(tapFor(*dialog->confirmButton(), "/card/split_submit"));
    const auto& confirm = last("/card/split_submit");
    EXPECT_EQ(param(confirm, "preview"), "0");
    EXPECT_EQ(param(confirm, "choose_list"), "6101,6103");
    EXPECT_EQ(param(confirm, "type"), "1");
    ASSERT_EQ(main->modalCount(), 1u) << "the dialog went, the reveal stays";
    EXPECT_NE(dynamic_cast<AwardShowCtrl*>(topModal().get()), nullptr);
    EXPECT_TRUE(screen.picksOf(1).empty());
    EXPECT_TRUE(shownBids(screen).empty());
}

TEST_F(Resolve, AnAutoAddWritesTheKindItsReplyNames)
{
    ResolveEquipCtrl& screen = openResolve();
    // This pick is there to show that the reply decides where the added bids go: tab 1 is open,
    // yet 7301 and 7302 land under kind 3 and bid 11 stays under kind 1.
    screen.setPicks(1, picks({11}));
    screen.showTab(1);
    ASSERT_TRUE(tapFor(*screen.autoAddButton(), "/card/split"));
    EXPECT_EQ(param(last("/card/split"), "auto_add"), "1");
    EXPECT_EQ(bidsOf(screen.picksOf(3)), (std::vector<int>{7301, 7302}));
    EXPECT_EQ(bidsOf(screen.picksOf(1)), (std::vector<int>{11}));
    EXPECT_EQ(shownBids(screen), (std::vector<int>{11}));
    tapTab(screen, 2);
    EXPECT_EQ(shownBids(screen), (std::vector<int>{7301, 7302}));
}

TEST_F(Resolve, TheCostLineFollowsCandidateRepliesAndTabs)
{
    ResolveEquipCtrl& screen = openResolve();
    auto shown = [&] { return screen.costCaption()->isVisible() && screen.costNode()->isVisible(); };
    auto value = [&] { return screen.costNode()->valueLabel->getString(); };
    EXPECT_FALSE(shown());
    ASSERT_TRUE(tapFor(*screen.slots().at(2), "/card/split"));
    // A slot tap asks for candidates with auto_add 2, while the auto-add button sends 1 on the
    // same path.
    EXPECT_EQ(param(last("/card/split"), "auto_add"), "2");
    EXPECT_EQ(param(last("/card/split"), "type"), "1");
    EXPECT_TRUE(shown()) << "the reply carries need_money";
    EXPECT_EQ(value(), "1200");
    // The picker opened by the slot tap lies over the screen and has to go before a tab can be
    // tapped.
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    tapTab(screen, 2);
    EXPECT_FALSE(shown()) << "a dismantle tab hides it";
    tapTab(screen, 4);
    EXPECT_TRUE(shown());
    EXPECT_EQ(value(), "1200") << "a switch keeps the value";
    // The reply for type 3 has no need_money, so the line keeps the 1200 that came from a
    // dismantle reply. The reply for type 1 further down brings 5000 and replaces it.
    ASSERT_TRUE(tapFor(*screen.slots().at(0), "/card/rebirth"));
    EXPECT_EQ(param(last("/card/rebirth"), "type"), "3");
    EXPECT_EQ(value(), "1200") << "no need_money keeps it";
    main->dismissAllModelViewCtrl();
    tapTab(screen, 3);
    ASSERT_TRUE(tapFor(*screen.slots().at(0), "/card/rebirth"));
    EXPECT_EQ(param(last("/card/rebirth"), "type"), "1");
    EXPECT_EQ(value(), "5000");
}

TEST_F(Resolve, ThePopupCallbackActsForTheDismantlePathAlone)
{
    ResolveEquipCtrl& screen = openResolve();
    auto* dialog = previewPicks(screen, {6101});
    ASSERT_NE(dialog, nullptr);

    // None of these equals the dismantle path: a rebirth path, a near miss without slashes, and an
    // empty one. The dialog and the pick must outlast each call, so a loose match on the name
    // would fail here.
    for (const char* other : {"/card/rebirth_submit", "card_split_submit", ""}) {
        screen.requestFinishAlertCallback(Json::object(), other);
        EXPECT_EQ(main->modalCount(), 1u) << other;
        EXPECT_EQ(screen.picksOf(1).size(), 1u) << other;
    }
    screen.requestFinishAlertCallback(Json::object(), "/card/split_submit");
    app.advance(0.2);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_TRUE(screen.picksOf(1).empty());
    EXPECT_TRUE(shownBids(screen).empty());
    screen.requestFinishAlertCallback(Json::object(), "/card/split_submit");   // nothing left to close
    EXPECT_TRUE(app.errors().empty());
}

// A confirm that the server refuses.
fakeserver::Json refusedConfirm()
{
    // The route matches preview 0 alone. The preview request sends 1 and still gets the demo
    // world's reply, so the dialog opens before the confirm is refused.
    fakeserver::Json route{{"path", "/card/split_submit"}, {"params", {{"preview", "0"}}}};
    route["reply"] = {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "Not now."}}}}}};
    return {{"routes", fakeserver::Json::array({route})}};
}

class RefusedResolve : public Resolve {
protected:
    RefusedResolve() : Resolve(refusedConfirm()) {}
};

TEST_F(RefusedResolve, ARefusedConfirmKeepsTheDialogAndThePicks)
{
    ResolveEquipCtrl& screen = openResolve();
    auto* dialog = previewPicks(screen, {6101, 6102});
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tapFor(*dialog->confirmButton(), "/card/split_submit"));
    EXPECT_EQ(param(last("/card/split_submit"), "preview"), "0");
    // After a successful confirm the dialog closes and the picks are emptied; here ok 0 must stop
    // both.
    EXPECT_NE(screen.previewDialog(), nullptr);
    EXPECT_EQ(bidsOf(screen.picksOf(1)), (std::vector<int>{6101, 6102}));
    EXPECT_EQ(shownBids(screen), (std::vector<int>{6101, 6102}));
}

TEST_F(Resolve, TheRealPickerFillsTheRebirthSlotWithItsFirstPick)
{
    ResolveEquipCtrl& screen = openResolve(Json{{"index", 3}});
    // Row 1 is the second candidate, bid 6102. The same bid has to turn up in the slot and in the
    // submit request, which covers the whole way from picker to server.
    pickThroughPicker(screen, "/card/rebirth", {1});
    EXPECT_EQ(shownBids(screen), (std::vector<int>{6102}));
    auto* dialog = preview(screen, "/card/rebirth_submit");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(param(last("/card/rebirth_submit"), "bid"), "6102");
    EXPECT_EQ(param(last("/card/rebirth_submit"), "type"), "1");
    EXPECT_EQ(dialog->titleLabel()->getString(), "Rebirth returns");
}

// Equipment tab, auto-add, the market, its get-gold button (a second dismantle screen),
// back: the first screen still sends the picks it shows.
TEST_F(Resolve, PicksSurviveASecondScreenOpenedAndClosedOverIt)
{
    ResolveEquipCtrl& screen = openResolve();
    tapTab(screen, 2);
    ASSERT_TRUE(tapFor(*screen.autoAddButton(), "/card/split"));
    ASSERT_EQ(shownBids(screen), (std::vector<int>{7301, 7302}));
    app.tap(*screen.marketButton());
    ASSERT_TRUE(app.runUntil([&] { return dynamic_cast<MarketCtrl*>(topModal().get()) != nullptr; }, hometest::kBound));
    app.advance(0.5);
    auto* market = dynamic_cast<MarketCtrl*>(topModal().get());
    auto* mystery = dynamic_cast<MysteryMarketView*>(market->currentView());
    ASSERT_NE(mystery, nullptr);
    // The get-gold button may come later than the view that holds it, so the test waits for the
    // button instead of a fixed time.
    ASSERT_TRUE(app.runUntil([&] { return mystery->getGoldButton() != nullptr; }, hometest::kBound));
    app.tap(*mystery->getGoldButton());
    app.advance(0.7);
    // live moves to the second screen while that one is open and must give the first again after
    // going back.
    ASSERT_NE(ResolveEquipCtrl::live().get(), &screen) << "a second dismantle screen";
    app.back();
    app.advance(0.5);
    ASSERT_EQ(TabBarController::getTopCtrl().get(), &screen);
    EXPECT_EQ(ResolveEquipCtrl::live().get(), &screen);
    EXPECT_EQ(shownBids(screen), (std::vector<int>{7301, 7302}));
    // Comparing the request with the slots catches stored picks that the second screen changed or
    // emptied while the first went on showing its own.
    ASSERT_TRUE(tapFor(*screen.splitButton(), "/card/split_submit"));
    EXPECT_EQ(param(last("/card/split_submit"), "choose_list"), "7301,7302") << "what the screen shows";
}

}  // namespace
