// The stage-map tab's rows: which rows show for the progress in STAGEDATA, the
// state each is drawn in, its numbers, its box or tip face, and the taps.
#include "StageTabWorld.h"
#include "app/stages/CopyAwardCtrl.h"

#include "engine/label/Label.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace stagetest {
namespace {

// timesLeftText fills the first two %d from left to right, here with 1 and 2, turns %% into one %
// and copies the rest as it stands. So %s, %n and %x take no number, a third %d stays as text, and
// a lone % at the end is kept.
TEST(FBListCellTimes, TheFormatTakesOnlyItsTwoNumbers)
{
    struct Case {
        const char* format;
        const char* text;
    };
    for (const Case& c : {Case{"剩余次数：%d/%d", "剩余次数：1/2"}, Case{"%d of %d, 100%%", "1 of 2, 100%"},
                          Case{"%s%n%x %d", "%s%n%x 1"}, Case{"%d %d %d", "1 2 %d"}, Case{"left %", "left %"}}) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FBListCell::timesLeftText(c.format, 1, 2), c.text);
    }
}

class FBListCellRows : public StageTabTest {
protected:
    // The copies' ids start at 201, so the tests key copy_times and copy_award_once by "201" for
    // row 0 and "202" for row 1.
    FBListCellRows()
        : StageTabTest(Json::array(
              {listRoute("/game/stage_normal_list", {{"list", chapterRows(10)}, {"ser_ver", "1"}, {"info", ""}}),
               listRoute("/game/stage_copy_list",
                         {{"list", chapterRows(3, 201)}, {"ser_ver", "1"}, {"info", "No copies yet"},
                          {"part_tips", {{"21", {{"type", 6}, {"ico", 1}, {"sort", 2}, {"name", "Elite chest"},
                                                 {"tips", "Clear the copy once"}}}}}})}))
    {
    }

    // The rows of the list `index` for `stagedata`, with each shown cell drawn.
    void show(int index, const Json& stagedata)
    {
        // The progress is replaced whole, so no key of an earlier case can change the rows of this
        // one.
        STAGEDATA() = stagedata;
        store().setString("key_vorn2_stage_normal_cache_text", "");
        // The recorded requests add up over the cases of a test. The count from before open() lets
        // the wait below tell this case's request from an earlier one to the same path.
        const size_t asked = requestsTo(path(index)).size();
        open(Json{{"index", index}});
        ASSERT_TRUE(app.runUntil([&] { return FBCtrl::mode() == index && requestsTo(path(index)).size() > asked; },
                                 kBound));
        // The wait ends when the list has been asked for; this extra time lets the reply arrive
        // and the cells be drawn.
        app.advance(0.5);
    }
    static std::string path(int index) { return index == 1 ? "/game/stage_normal_list" : "/game/stage_copy_list"; }
};

// With normal_current n, the first n chapters are open, the next is current and one more shows
// locked, up to the end of the list. So 0 gives two rows and 10 gives ten open ones with nothing
// after them. For the copies copy_limit sets the number of rows, and without it the reply's info
// text stands in their place.
TEST_F(FBListCellRows, TheProgressPicksTheRowsTheirStatesAndLabels)
{
    using S = ChapterRowState;
    struct Case {
        const char* name;
        int index;
        Json stagedata;
        std::vector<S> states;                    // of the rows shown, from the first
        std::string info;
    };
    const Case cases[] = {
        {"no chapter cleared", 1, {{"normal_current", 0}}, {S::Current, S::Locked}, ""},
        {"every chapter cleared", 1, {{"normal_current", 10}}, std::vector<S>(10, S::Open), ""},
        {"no copy limit", 2, Json::object(), {}, "No copies yet"},
        {"no copy_disable", 2, {{"copy_limit", 3}}, {S::Locked, S::Locked, S::Locked}, ""},
        {"the new copy", 2, {{"copy_limit", 2}, {"copy_disable", 3}, {"copy_new", 1}}, {S::Open, S::Current}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.index, c.stagedata);
        // The count must stop the test when it differs, because the loop below asks for the state
        // of each expected row.
        ASSERT_EQ(rows(), c.states.size());
        for (size_t i = 0; i < c.states.size(); ++i)
            EXPECT_EQ(FBCtrl::getState(10, i), c.states[i]) << "row " << i;
        EXPECT_EQ(tab->infoLabel()->getString(), c.info);
    }
}

TEST_F(FBListCellRows, TheCurrentChapterHasItsRingAndArrowAndTheLockedOneIsGreyed)
{
    GUIDE_DATA() = {{"newbie", 1}};
    // normal_star is read by row index, so its first entry, 12, is the number on row 0.
    show(1, {{"normal_current", 0}, {"normal_star", {12}}});
    FBListCell* current = cell(0);
    FBListCell* locked = cell(1);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_NE(current->ringSprite(), nullptr);
    EXPECT_FALSE(current->stateIcon()->isVisible());
    EXPECT_NE(current->arrow(), nullptr) << "a newcomer's arrow";
    EXPECT_EQ(current->numberLabel()->getString(), "12");
    EXPECT_EQ(locked->ringSprite(), nullptr);
    EXPECT_NEAR(locked->greyWeight(), FBListCell::kGreyWeight, 1e-4);
    EXPECT_EQ(locked->titleLabel()->getColor(), (engine::Color3B{200, 200, 200}));
    EXPECT_EQ(current->greyWeight(), 0);

    // A locked row of sort 2 greys lighter; no arrow while a tutorial runs.
    MUST_GUIDE_STATE() = true;
    // One cleared chapter moves the states on by a row: row 1 is now the current one and row 2 the
    // locked one.
    show(1, {{"normal_current", 1}});
    EXPECT_EQ(cell(1)->arrow(), nullptr);
    EXPECT_NEAR(cell(2)->greyWeight(), FBListCell::kGreyWeightSort2, 1e-4);
    MUST_GUIDE_STATE() = false;
}

// The first number is the limit less the fights played: one played of 2 leaves 1/2, and a limit of
// 5 with none played gives 5/5. In copy_award_once 2 draws the claimable box, while 3 or no entry
// draws the tip face.
TEST_F(FBListCellRows, ACopyShowsItsTimesLeftAndItsBoxOrTipFace)
{
    struct Case {
        const char* name;
        Json stagedata;
        std::string times;
        int box;                                  // the box state drawn; 0 the tip face
    };
    const Json open3{{"copy_limit", 1}, {"copy_disable", 1}};
    // The base is copied before the update, so a case's extra keys do not reach the cases after
    // it.
    auto with = [&](Json extra) {
        Json data = open3;
        data.update(extra);
        return data;
    };
    const Case cases[] = {
        {"one played, no limit", with({{"copy_times", {{"201", 1}}}}), "1/2", 0},
        {"a limit of 5", with({{"copy_times_limit", 5}}), "5/5", 0},
        {"claimable", with({{"copy_award_once", {{"201", 2}}}}), "2/2", 2},
        {"claimed", with({{"copy_award_once", {{"201", 3}}}}), "2/2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(2, c.stagedata);
        FBListCell* row = cell(0);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->numberLabel()->getString().find(c.times), std::string::npos) << row->numberLabel()->getString();
        EXPECT_EQ(row->boxState(), c.box);
    }
}

// An opened box, state 3, is drawn by the claim's callback alone. A row drawn from STAGEDATA shows
// the tip face for the same stored 3, which is why the reload changes the face although the data
// stays as it was.
TEST_F(FBListCellRows, AClaimedCopyBoxShowsOpenedUntilTheRowIsDrawnAgain)
{
    show(2, {{"copy_limit", 2}, {"copy_disable", 2}, {"copy_award_once", {{"202", 2}}}});
    FBListCell* row = cell(1);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->boxState(), 2);
    // The callback is called directly with a made-up reply, so no dialog or request takes part in
    // this test.
    const auto claimed = FBCtrl::copyClaimCallback(*row);
    claimed(Json{{"id", 202}, {"award_once", 3}});
    EXPECT_EQ(row->boxState(), 3) << "the opened box";
    EXPECT_EQ(STAGEDATA()["copy_award_once"]["202"], 3);
    tab->tableView()->reloadData();
    EXPECT_EQ(cell(1)->boxState(), 0) << "drawn again: the tip face";

    // Handed to another copy, the cell is not redrawn; on the chapters nothing is written.
    const auto stale = FBCtrl::copyClaimCallback(*cell(0));
    // The cell that showed copy 201 now holds the row with id 999. The late reply for 201 must
    // still reach STAGEDATA, but must not draw an opened box on the other row.
    cell(0)->setData(ChapterRecord::from(chapterRows(1, 999)[0]), 0, ChapterRowState::Open, 2, 0);
    stale(Json{{"id", 201}, {"award_once", 3}});
    EXPECT_EQ(STAGEDATA()["copy_award_once"]["201"], 3);
    EXPECT_NE(cell(0)->boxState(), 3);
    tapTitle("langCN1001071");
    // The reply carries 1 where 3 is stored, so a write made while the chapters are shown would be
    // seen in the next check.
    claimed(Json{{"id", 202}, {"award_once", 1}});
    EXPECT_EQ(STAGEDATA()["copy_award_once"]["202"], 3);
}

TEST_F(FBListCellRows, AReturnKeepsTheScrollOffsetUnlessTheRowCountChanged)
{
    show(1, {{"normal_current", 10}});
    engine::TableView& list = *tab->tableView();
    const engine::Vec2 top = list.getContentOffset();
    EXPECT_EQ(top, list.minContainerOffset()) << "the newest rows and the band above them";
    // The band is counted once, on top of the ten rows' height.
    EXPECT_FLOAT_EQ(list.getContainerSize().height, 10 * FBCtrl::kRowHeight + FBCtrl::kBand);
    tab->onEnter();                               // the first entry after the tab was built changes nothing
    const engine::Vec2 scrolled{0, top.y + 300};
    list.setContentOffset(scrolled);
    tab->onEnter();
    EXPECT_EQ(list.getContentOffset(), scrolled) << "the same rows: the offset stays";
    // Seven cleared chapters show nine rows, the seven open ones, the current one and the locked
    // one, in place of ten.
    STAGEDATA()["normal_current"] = 7;            // (a count that changed)
    tab->onEnter();
    EXPECT_EQ(list.numberOfCells(), 9u);
    EXPECT_EQ(list.getContentOffset(), list.minContainerOffset()) << "reloaded from the top";
}

TEST_F(FBListCellRows, ATipFaceShowsItsItemBesideItOverTheTab)
{
    show(2, {{"copy_limit", 1}, {"copy_disable", 1}});
    FBListCell* row = cell(0);
    ASSERT_NE(row, nullptr);
    // The face decides what a tap on boxNode does: a claimable box would ask the server what it
    // holds instead of showing the tip.
    ASSERT_EQ(row->boxState(), 0);
    app.tap(*row->boxNode());
    app.advance(0.3);
    auto* tip = app.findByClass("PropsDetialView");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), tab.get());
    EXPECT_EQ(tip->getLocalZOrder(), 10);
    EXPECT_NE(app.findByText("Clear the copy once"), nullptr) << "the tip of \"2\" + part_sort";
}

// The same node is tapped twice with the same claimable box. Without the tutorial the box takes
// the tap and the row's request is not sent; with both flags set the tap asks for the copy's
// details as a tap on the row does.
TEST_F(FBListCellRows, InATutorialThatDisablesBoxesABoxTapIsARowTap)
{
    show(2, {{"copy_limit", 1}, {"copy_disable", 1}, {"copy_award_once", {{"201", 2}}}});
    FBListCell* row = cell(0);
    ASSERT_NE(row, nullptr);
    app.tap(*row->boxNode());
    app.advance(0.5);
    ASSERT_EQ(requestsTo("/game/copy_award_once_info").size(), 1u) << "the box asks what it holds";
    EXPECT_EQ(apptest::param(requestsTo("/game/copy_award_once_info").back(), "id"), "201");
    EXPECT_TRUE(requestsTo("/game/stage_copy_info").empty());
    if (auto box = CopyAwardCtrl::live()) {       // it swallows every touch
        box->freeCustomData();
        box->removeFromParent();
    }

    MUST_GUIDE_STATE() = true;
    BOXDISABLE() = true;
    const size_t before = requestsTo("/game/stage_copy_info").size();
    app.tap(*row->boxNode());
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_copy_info").size() > before; }, kBound));
    EXPECT_EQ(apptest::param(requestsTo("/game/stage_copy_info").back(), "id"), "201");
    // Both flags are global state outside the fixture, so the test puts them back itself.
    MUST_GUIDE_STATE() = false;
    BOXDISABLE() = false;
}

}  // namespace
}  // namespace stagetest
