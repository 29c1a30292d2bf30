/*
 * Checks the fight records dialog and the bid log dialog of the guild war on a running client. The
 * records tests either build a reply by hand and create the dialog from it, with no request of
 * their own, or start from the map and wait for the recorded requests; the bid log is opened from
 * the bar. Steps that open or close a dialog are followed by some game time before the top modal
 * is read. The kept alert is global state shared with the dialog: a test fills it, then checks
 * whether entering or closing the records has emptied it.
 */
#include "app/guild/support/WarWorld.h"
#include "app/battle/FightCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/support/SignedClient.h"
#include "app/guild/war/GuiBidHistoryCtrl.h"
#include "app/guild/war/GuiFightResult.h"
#include "app/guild/war/GuiFightResultCell.h"
#include "app/widgets/face/NameFace.h"
#include "engine/label/Label.h"
#include "engine/core/NodeQuery.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wartest::text;

// The attacker sits under `atk_user` but the defender under plain `user`. `atkWin` is 1 for an
// attacker's win and 0 for a defender's, and it is what decides which face gets the winner's mark.
Json fightRow(int atkUid, const std::string& attacker, const std::string& defender, int atkWin)
{
    return {{"atk_uid", atkUid},
            {"atk_user", {{"nickname", attacker}, {"face", guildtest::face(30, 3)}}},
            {"user", {{"nickname", defender}, {"face", guildtest::face(40, 2)}}},
            {"is_atk_win", atkWin}};
}

// Row i gets the uid 500 + i and the names A<i> and D<i>, so a test can tell from a cell's content
// which index it was filled for. Row 1 is the single defender's win: records(3) must therefore
// give the marks A, D, A. With 0 rows the list is present but empty.
Json records(int rows)
{
    Json list = Json::array();
    for (int i = 0; i < rows; ++i)
        list.push_back(fightRow(500 + i, "A" + std::to_string(i), "D" + std::to_string(i), i == 1 ? 0 : 1));
    return {{"title", "Round one"}, {"atk_gid", 11}, {"list", list}};
}

// The demo's bid log with a fourth bidder whose name is far longer than its column.
AppHarness::Options longBidder()
{
    // Gale has no `num` at all, which covers the amount's fallback to zero; the 8000 letters cover
    // the cut of a long name.
    const fakeserver::Json list = fakeserver::Json::array(
        {{{"nickname", "Rook"}, {"num", 250}}, {{"nickname", "Storm"}, {"num", 200}}, {{"nickname", "Gale"}},
         {{"nickname", std::string(8000, 'W')}, {"num", 10}}});
    const fakeserver::Json route{{"path", "/guild/war_auction_log"},
                                 {"reply", {{"body", {{"ok", 1}, {"data", {{"list", list}}}}}}}};
    return AppHarness::demoWorldWith({{{"routes", fakeserver::Json::array({route})}}});
}

class WarRecords : public wartest::WarWorld {
protected:
    WarRecords() : WarWorld(longBidder()) {}
    // Creates the dialog straight from a reply, which travels in the creation arguments. The 0.3
    // seconds let it come up before topModal() is asked. The reference belongs to that one dialog:
    // after a dismissal, call this again for a new one.
    GuiFightResult& present(const Json& reply)
    {
        main->presenModelViewCtrl(app.context().screens().create(screen::GuiFightResult, {std::nullopt, {{"reply", reply}}}));
        app.advance(0.3);
        auto* shown = dynamic_cast<GuiFightResult*>(topModal());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // "A" or "D" for each row in sight: which face carries the winner's mark, "?" when not exactly one.
    static std::vector<std::string> marks(GuiFightResult& screen)
    {
        std::vector<std::string> shown;
        // Just the rows in sight are asked, so the result's length depends on the scroll position.
        // An entry's place equals its row index only while the list stands at its top.
        for (size_t idx : screen.table()->visibleCellIndices()) {
            auto* cell = dynamic_cast<GuiFightResultCell*>(screen.table()->cellAtIndex(idx));
            // The count covers the whole cell, not just the two faces. A reused cell that kept an
            // old mark beside the new one counts 2 and gives "?", as does a cell with no mark or
            // with its one mark outside both faces.
            const size_t all = engine::NodeQuery::findAll(*cell, [](const engine::Node& n) {
                                   return n.getName() == "winMark";
                               }).size();
            const bool onAttacker = guildtest::findIn(*cell->attackerFace(), "winMark") != nullptr;
            const bool onDefender = guildtest::findIn(*cell->defenderFace(), "winMark") != nullptr;
            shown.push_back(all != 1 ? "?" : onAttacker ? "A" : onDefender ? "D" : "?");
        }
        return shown;
    }
    // Counts the nodes in the whole scene that carry this text. One alert may match more than
    // once, so callers keep the first count and compare later ones with it instead of expecting 1.
    size_t shownTimes(const std::string& message)
    {
        return engine::NodeQuery::findAll(*app.scene(), [&](const engine::Node& n) { return n.dumpText() == message; })
            .size();
    }
};

TEST_F(WarRecords, TheBoardTitlesAndMarksStandOnEachRowsWinner)
{
    GuiFightResult& screen = present(records(3));
    EXPECT_EQ(text(&screen, "recordsHeading"), "查看结果");
    EXPECT_EQ(text(&screen, "recordsTitle"), "Round one");
    EXPECT_EQ(screen.board()->getContentSize(), (engine::Size{display::size().width, GuiFightResult::kBoardHeight}));
    EXPECT_EQ(screen.table()->numberOfCells(), 3u);
    EXPECT_EQ(marks(screen), (std::vector<std::string>{"A", "D", "A"}));

    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    // Both keys are erased rather than emptied, so this covers a reply that lacks them: the board
    // must still open, with an empty title and no rows.
    Json bare = records(0);
    bare.erase("title");
    bare.erase("list");
    GuiFightResult& empty = present(bare);
    EXPECT_EQ(text(&empty, "recordsTitle"), "");
    EXPECT_EQ(empty.table()->numberOfCells(), 0u);

    // The title holds two guild names at most: a longer one is cut to that.
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    Json longTitle = records(0);
    longTitle["title"] = std::string(8000, 'T');
    GuiFightResult& cut = present(longTitle);
    // The cut keeps twice the name limit plus two characters and then adds the ellipsis, so the
    // shown title is 2 * kNameChars + 3 characters long.
    EXPECT_EQ(text(&cut, "recordsTitle"), std::string(2 * display::kNameChars + 2, 'T') + "\u2026");
}

TEST_F(WarRecords, ScrollingReusedRowsKeepsTheirOwnFacesAndOneMark)
{
    GuiFightResult& screen = present(records(14));
    // The minimum container offset shows the top of the list, and adding to it moves towards the
    // last rows. The steps are large enough to bring other rows into sight, which makes the table
    // reuse its cells.
    for (float offset : {0.f, 600.f, 1400.f, 1900.f}) {
        screen.table()->setContentOffset({0, screen.table()->minContainerOffset().y + offset});
        app.advance(0.1);
        for (size_t idx : screen.table()->visibleCellIndices()) {
            auto* cell = dynamic_cast<GuiFightResultCell*>(screen.table()->cellAtIndex(idx));
            // The row data and the drawn name are checked separately, so a cell that took new data
            // but kept an old face fails. For index 9 the uid must be 509 and the name "A9".
            EXPECT_EQ(readInt(cell->row(), "atk_uid"), 500 + static_cast<int>(idx));
            auto* attacker = static_cast<NameFace*>(cell->attackerFace());
            EXPECT_EQ(static_cast<engine::Label*>(attacker->nameLabel.get())->getString(), "A" + std::to_string(idx));
        }
        for (const std::string& mark : marks(screen))
            EXPECT_NE(mark, "?") << offset;
    }
    // At the last offset the bottom row in sight lies far beyond row 1, the one defender's win, so
    // its mark must be on the attacker.
    EXPECT_EQ(marks(screen).back(), "A");
}

TEST_F(WarRecords, TheKeptAlertShowsOnEnterUnlessATutorialRunsAndGoesWithTheScreen)
{
    GuiFightResult& screen = present(records(1));
    // The alert is stored after the dialog has opened, so the opening itself can't have taken it.
    // From here on the test calls onEnter() by hand to decide when it may be shown.
    MSG_NEW_POSITION() = {{"type", 1}, {"content", "Kept one."}};
    MUST_GUIDE_STATE() = true;
    screen.onEnter();
    app.advance(0.2);
    EXPECT_EQ(shownTimes("Kept one."), 0u);
    EXPECT_FALSE(isAbsent(MSG_NEW_POSITION())) << "kept during a tutorial";
    MUST_GUIDE_STATE() = false;
    screen.onEnter();
    app.advance(0.2);
    const size_t once = shownTimes("Kept one.");
    EXPECT_GT(once, 0u);
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION()));
    screen.onEnter();
    app.advance(0.2);
    EXPECT_EQ(shownTimes("Kept one."), once) << "taken when shown";

    // No onEnter() follows this one, so if the alert is gone afterwards, closing the dialog has
    // removed it and not showing it.
    MSG_NEW_POSITION() = {{"type", 1}, {"content", "late"}};
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    EXPECT_TRUE(isAbsent(MSG_NEW_POSITION())) << "closing drops it";
}

// The map after the battle opens a challenger's records; a replay plays the demo
// fight and, back on the records, its alert shows once.
TEST_F(WarRecords, FromTheMapAReplayPlaysTheFightAndTheAlertShowsOnceAfterwards)
{
    Json index = wartest::warIndex(22, {{"rpt_state", 1}, {"top5", wartest::challengers(2)}});
    GuiFightCtrl& map = openMap(index);
    ASSERT_NE(map.place(1)->link(), nullptr);
    tapAndSettle(*map.place(1)->link());
    ASSERT_TRUE(waitForRequests("/guild/pk_list", 1));
    app.advance(0.3);
    auto* screen = dynamic_cast<GuiFightResult*>(topModal());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->table()->numberOfCells(), 14u);
    // The list has just opened at its top, so the second entry in sight is row 1.
    EXPECT_EQ(marks(*screen).at(1), "D") << "the second is a defender's win";

    auto* first = dynamic_cast<GuiFightResultCell*>(screen->table()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    tapAndSettle(*first->replayButton());
    ASSERT_TRUE(waitForRequests("/guild/show_pk_log", 1));
    EXPECT_EQ(apptest::param(lastRequest("/guild/show_pk_log"), "gid"), "11");
    EXPECT_EQ(apptest::param(lastRequest("/guild/show_pk_log"), "uid"), "200100");

    // Two waits, because the fight has to come up first and then play to its end. The second bound
    // is much longer since it spans the whole battle.
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, hometest::kBound));
    ASSERT_TRUE(app.runUntil([&] { return app.findByName(FightCtrl::kResultName) != nullptr; }, 300));
    // Leaving the result can take more than one tap. Each round taps and gives the scene up to a
    // second to go; the loop ends when one scene is left or after 12 taps, and the assertion after
    // it tells these two endings apart.
    for (int tap = 0; tap < 12 && app.runtime().getSceneStackDepth() > 1; ++tap) {
        app.tap(engine::Vec2{375, 600});
        app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 1.0);
    }
    ASSERT_EQ(app.runtime().getSceneStackDepth(), 1u);
    app.advance(0.5);
    // The pointer taken before the fight is compared, so the same dialog must have stayed alive
    // under the fight's scene. A newly created one with equal rows would fail.
    EXPECT_EQ(topModal(), screen) << "the records are shown again as they were";
    const size_t once = shownTimes("You climbed to place 8 of the ladder.");
    EXPECT_GT(once, 0u) << "the fight's alert, back on the records";
    screen->onEnter();
    app.advance(0.3);
    EXPECT_EQ(shownTimes("You climbed to place 8 of the ladder."), once) << "shown once";
}

TEST_F(WarRecords, TheBidLogListsTheBidsAndATapClosesItButADragDoesNot)
{
    GuiFightBottomCtrl& shown = openBar(wartest::warIndex(11, {{"rpt_state", 1}}));
    tapNamed(*shown.phaseArea(), "bidLogLink");
    ASSERT_TRUE(waitForRequests("/guild/war_auction_log", 1));
    app.advance(0.3);
    auto* log = dynamic_cast<GuiBidHistoryCtrl*>(topModal());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(main->modalCount(), 1u);
    EXPECT_EQ(log->panel()->getContentSize(), GuiBidHistoryCtrl::kPanelSize);
    // The expected position is read from the link's own size instead of fixed numbers, so it
    // follows the link when its text or font changes.
    EXPECT_EQ(log->panel()->getPosition(), (engine::Vec2{shown.phaseArea()->getChildByName("bidLogLink")->getContentSize().width,
                                                          shown.phaseArea()->getChildByName("bidLogLink")->getContentSize().height}));
    EXPECT_EQ(text(log->panel(), "nameHeading"), "昵称");
    EXPECT_EQ(text(log->panel(), "bidHeading"), "出价");
    ASSERT_EQ(log->table()->numberOfCells(), 4u);
    std::vector<std::string> amounts;
    // Name and amount are joined into one string per row, so a single comparison checks the order
    // of the rows and that each amount stands beside its own bidder. The long name ends up
    // kNameChars characters long, ellipsis included.
    for (size_t idx = 0; idx < 4; ++idx)
        amounts.push_back(text(log->table()->cellAtIndex(idx), "bidName") + " " +
                          text(log->table()->cellAtIndex(idx), "bidAmount"));
    EXPECT_EQ(amounts, (std::vector<std::string>{"Rook x250", "Storm x200", "Gale x0",
                                                 std::string(display::kNameChars - 1, 'W') + "\u2026 x10"}))
        << "a long name is cut to its column";

    // The drag comes first because the tap ends the dialog. Both are touches that begin and end on
    // the screen; the distance moved is what must keep the log open.
    app.drag({375, 900}, {375, 600}, 0.3);
    app.advance(0.3);
    EXPECT_EQ(topModal(), log) << "a drag leaves it open";
    app.tap(engine::Vec2{600, 1100});
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u) << "a tap closes it through the modal stack";
    // The modal count alone would not show a node left behind in the scene, so the scene is
    // searched as well.
    EXPECT_EQ(app.findByClass("GuiBidHistoryCtrl"), nullptr);
    closeBar();
}

}  // namespace
