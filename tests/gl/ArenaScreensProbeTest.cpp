// The arenas drawn by the GL renderer with the build's stand-in art: the ladder
// with its cooldown band and rows of every tier, the power and exam boards, the
// reward tiers; the cross-server arena with its box bar, the box reel mid-spin
// and stopped, and the cross-server tier panel.
#include "app/arena/ArenaAwardRuleCtrl.h"
#include "app/arena/ArenaCell.h"
#include "app/arena/ArenaCtrl.h"
#include "app/arena/ArenaRankCtrl.h"
#include "app/arena/CosmosArenaCtrl.h"
#include "app/arena/CrossSerOpenBoxCtrl.h"
#include "app/arena/CrossServerCtrlCell.h"
#include "app/arena/CrossServerRankCtrl.h"
#include "app/arena/RankingCtrl.h"
#include "app/core/BaseCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/rank/ArenaRankCell.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "ScreenProbe.h"

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// The arena shots are cleared to black, so one channel above 30 is enough to tell a drawn pixel
// from empty background.
bool drawn(Color4B c) { return c.r > 30 || c.g > 30 || c.b > 30; }

// Fields that a test doesn't choose follow from the place: no 8 gives uid 108, t_atk 112000,
// v_level 58, sort 1 and star 0.
Json ladderRow(int no, int bg, int btn, int face)
{
    return {{"no", no}, {"uid", 100 + no}, {"nickname", "Player " + std::to_string(no)}, {"sort", no % 4 + 1},
            {"face", face}, {"bg", bg}, {"t_atk", 120000 - no * 1000}, {"btn", btn}, {"v_level", 50 + no},
            {"star", no % 4}};
}

// `no` is Json because a place can come as a number or as text. `extra` adds the fields of one
// kind of board and replaces a field of the same name.
Json rankRow(Json no, int bg, const char* name, Json extra)
{
    Json row{{"no", std::move(no)}, {"bg", bg}, {"nickname", name}, {"face", {{"type", 1}, {"ico", 305}, {"sort", 3}}}};
    row.update(extra);
    return row;
}

class ArenaScreensProbe : public ScreenProbe {
protected:
    void SetUp() override
    {
        ScreenProbe::SetUp();
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);
        // Loaded before any test body creates a screen, so that the texts are there when the
        // screens are built.
        LangCN::instance().loadText(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Drops the pipeline's alerts of the requests that no server answers here.
    void clearAlerts()
    {
        // The search returns one alert at a time, so it is repeated after each removal until none
        // is left. Tests call this after advancing time and right before the shot, so that no
        // alert covers the screen.
        for (const char* name : {"AlertView", "PopMessageView"})
            for (auto* alert = harness().findByClass(name); alert; alert = harness().findByClass(name))
                alert->removeFromParent();
    }
    // Each tier's row in sight drew its background.
    template <class Cell>
    void expectRowsDrawn(const Image& shot, TableView& table, const char* content)
    {
        // Counts the rows really checked. Without the final test, a table that is empty or shows
        // only cut-off rows would pass.
        int rows = 0;
        for (size_t idx : table.visibleCellIndices()) {
            auto* cell = dynamic_cast<Cell*>(table.cellAtIndex(idx));
            ASSERT_NE(cell, nullptr);
            auto* background = cell->getChildByName(content)->getChildByName("rowBackground");
            ASSERT_NE(background, nullptr);
            // The bounding box is in the parent's coordinates, so it is the parent's transform
            // that takes it to the screen.
            const Rect box = background->getParent()->getNodeToWorldTransform().apply(background->getBoundingBox());
            // A row cut off by the screen edge can't reach the pixel count asked for below, so it
            // is skipped.
            if (box.minY() < 0 || box.maxY() > kHeight)
                continue;
            // At least half of the row has to be drawn: a row of 600 by 100 needs more than 30000
            // pixels.
            EXPECT_GT(pixelsIn(shot, *background, drawn), box.size.width * box.size.height / 2) << "row " << idx;
            ++rows;
        }
        EXPECT_GE(rows, 3);
    }
};

TEST_F(ArenaScreensProbe, TheLadderWithItsBandAndRowsOfEveryTier)
{
    auto arena = BaseCtrl::create<ArenaCtrl>(Size{kWidth, kHeight});
    scene().addChild(arena);
    harness().advance(0.2);
    // The data goes straight to the handler, as no server answers here. The rows use five `bg`
    // values and all three `btn` values, and `my_rank` 8 is the place of one of them.
    arena->onIndex({{"list", Json::array({ladderRow(1, 3, 0, 305), ladderRow(2, 2, 1, 307), ladderRow(3, 1, 2, 308),
                                          ladderRow(8, 0, 1, 0), ladderRow(9, 7, 2, 312)})},
                    {"my_rank", 8}, {"notice", "Season ends in 3 days"}, {"notice2", "Challenges left: 5"},
                    {"lock_time", 61}});
    // Fixes the scroll position, so that the same rows are in sight on each run.
    arena->tableView()->setContentOffset(arena->tableView()->minContainerOffset());
    harness().advance(1.2);
    clearAlerts();
    const Image shot = shoot("arena_ladder_probe.png", {0, 0, 0, 1});
    // Asserted before the pixels are counted, so a hidden band is reported as such and not as a
    // badly drawn button.
    ASSERT_TRUE(arena->alphaLayer()->isVisible());
    EXPECT_GT(pixelsIn(shot, *arena->bandButton(), drawn), 2000) << "the band's reset button";
    expectRowsDrawn<ArenaCell>(shot, *arena->tableView(), "rowContent");
}

TEST_F(ArenaScreensProbe, ThePowerAndExamBoards)
{
    auto ranking = BaseCtrl::create<RankingCtrl>(Size{kWidth, kHeight}, 1);
    scene().addChild(ranking);
    harness().advance(0.2);
    // The number passed here matches the board chosen when the screen was created. The last row
    // has place 0, next to the three leading places.
    ranking->onBoard(1, {{"my_rank", 12},
                         {"list", Json::array({rankRow(1, 3, "Azure", {{"t_atk", 182000}}),
                                               rankRow(2, 2, "Crimson", {{"t_atk", 171000}}),
                                               rankRow(3, 1, "Jade", {{"t_atk", 165000}}),
                                               rankRow(0, 0, "Pine", {{"t_atk", 90000}})})}});
    harness().advance(0.5);
    clearAlerts();
    Image shot = shoot("arena_power_board_probe.png", {0, 0, 0, 1});
    // The board on show is the first child of the content node; the cast also checks that it is
    // the expected kind of panel.
    auto* panel = dynamic_cast<ArenaRankCtrl*>(ranking->contentNode()->getChildren().at(0).get());
    ASSERT_NE(panel, nullptr);
    expectRowsDrawn<ArenaRankCell>(shot, *panel->tableView(), "contentNode");

    ranking->selectedIndex(2);
    // The player's rank and the last place come as the text "0" here, where the first board had
    // numbers, so both forms get drawn.
    ranking->onBoard(2, {{"my_rank", "0"}, {"my_score", 88},
                         {"list", Json::array({rankRow(1, 3, "Sage", {{"score", 980}}),
                                               rankRow(2, 2, "River", {{"score", 940}}),
                                               rankRow("0", 0, "Reed", {{"score", 500}})})}});
    harness().advance(0.5);
    clearAlerts();
    shot = shoot("arena_exam_board_probe.png", {0, 0, 0, 1});
    // Looked up again, because after the switch the pointer from the first board need not be the
    // panel on show.
    panel = dynamic_cast<ArenaRankCtrl*>(ranking->contentNode()->getChildren().at(0).get());
    ASSERT_NE(panel, nullptr);
    expectRowsDrawn<ArenaRankCell>(shot, *panel->tableView(), "contentNode");
}

TEST_F(ArenaScreensProbe, TheRewardTiers)
{
    auto rules = BaseCtrl::create<ArenaAwardRuleCtrl>(Size{kWidth, kHeight});
    scene().addChild(rules);
    harness().advance(0.2);
    Json awards = Json::array();
    // The remainders vary the pictures and frames: `ico` runs 2, 3, 1 and repeats, while `sort`
    // runs 2, 3, 4, 1, 2, 3.
    for (int i = 1; i <= 6; ++i)
        awards.push_back({{"type", 6}, {"ico", i % 3 + 1}, {"sort", i % 4 + 1}, {"name", "Reward " + std::to_string(i)},
                          {"num", i * 100}});
    // Three shapes of row: six awards, two awards, and one with no `award` key at all, which the
    // table has to accept.
    rules->onList({{"list", Json::array({{{"title", "Place 1"}, {"award", awards}},
                                         {{"title", "Places 2 to 10"}, {"award", Json::array({awards[0], awards[1]})}},
                                         {{"title", "Places 11 to 100"}}})},
                   {"notice", "Rewards are sent by mail at 22:00."}});
    harness().advance(0.5);
    clearAlerts();
    const Image shot = shoot("arena_reward_tiers_probe.png", {0, 0, 0, 1});
    // Counted over the whole table, not row by row, so this shows that plenty was drawn but not
    // that each row was.
    EXPECT_GT(pixelsIn(shot, *rules->tableView(), drawn), 100000) << "the rows and their faces";
    EXPECT_GT(pixelsIn(shot, *rules->footLabel(), drawn), 100) << "the notice";
}

TEST_F(ArenaScreensProbe, TheCrossServerArenaWithItsBoxBar)
{
    auto arena = BaseCtrl::create<CosmosArenaCtrl>(Size{kWidth, kHeight});
    scene().addChild(arena);
    harness().advance(0.2);
    // Set before onIndex(), so that the points are in place when the bar is filled. 64 lies above
    // all three `aid` values below, and the entries differ in status.
    USER_DATA()["war_active_point"] = 64;
    arena->onIndex({{"list", Json::array({ladderRow(1, 3, 0, 305), ladderRow(2, 2, 1, 307), ladderRow(5, 1, 2, 308),
                                          ladderRow(9, 0, 1, 312)})},
                    {"my_rank", 9}, {"sub_title", " S3"}, {"notice", "Season 3"}, {"notice2", "Challenges left: 4"},
                    {"active_info", Json::array({{{"aid", 20}, {"status", 1}, {"sort", 1}},
                                                 {{"aid", 40}, {"status", 2}, {"sort", 2}},
                                                 {{"aid", 60}, {"status", 3}, {"sort", 3}}})}});
    harness().advance(0.5);
    clearAlerts();
    const Image shot = shoot("arena_cross_server_probe.png", {0, 0, 0, 1});
    ASSERT_NE(arena->boxGroup(), nullptr);
    // One box for each entry of `active_info`. The loop below would pass on an empty group, so the
    // count is asserted first.
    ASSERT_EQ(arena->boxGroup()->getChildren().size(), 3u);
    for (const auto& box : arena->boxGroup()->getChildren())
        EXPECT_GT(pixelsIn(shot, *box, drawn), 2000) << "a box of the bar";
    EXPECT_GT(pixelsIn(shot, *arena->bottomBg(), drawn), 30000) << "the bottom bar";
}

TEST_F(ArenaScreensProbe, TheBoxReelMidSpinAndStopped)
{
    auto reel = BaseCtrl::create<CrossSerOpenBoxCtrl>(Json{{"aid", 40}, {"status", 2}, {"sort", 2}}, nullptr);
    scene().addChild(reel);
    harness().advance(0.3);
    Json list = Json::array();
    for (int ico : {1001, 1002, 1003, 1004})
        list.push_back({{"type", 9}, {"ico", ico}, {"sort", 2}, {"name", "R"}});
    // The award won is one of the four on the list. The list has to be there before the animation
    // starts, since the reel runs over it.
    reel->createAwardList({{"award_list", list}, {"my_award", list[2]}});
    reel->runOpenBoxAnimation();
    // Short enough to catch the reel still turning; the later 2.6 s bring the total to 3.4 s, by
    // which time it must have stopped.
    harness().advance(0.8);
    clearAlerts();
    Image shot = shoot("arena_box_reel_spin_probe.png", {0, 0, 0, 1});
    auto* window = harness().findByName("reelWindow");
    ASSERT_NE(window, nullptr);
    // The open button is measured during the spin and the confirm button only after it, as the one
    // gives way to the other.
    EXPECT_GT(pixelsIn(shot, *reel->openBoxBtn(), drawn), 3000) << "the open button, still shown";
    harness().advance(2.6);
    shot = shoot("arena_box_reel_stopped_probe.png", {0, 0, 0, 1});
    EXPECT_TRUE(reel->openNextBtn()->isVisible());
    EXPECT_GT(pixelsIn(shot, *reel->openNextBtn(), drawn), 3000) << "the confirm button";
    // Searched for after the stop, when the strip must hold the winning entry under this name.
    auto* won = reel->strip()->getChildByName("wonAward");
    ASSERT_NE(won, nullptr);
    EXPECT_GT(pixelsIn(shot, *won, drawn), 5000) << "the won reward in the window";
}

TEST_F(ArenaScreensProbe, TheCrossServerTierPanel)
{
    Json rows = Json::array();
    // Places 1 to 4 get `bg` 0 to 3, servers "Sky 2" to "Sky 5" and strengths from 200000 down to
    // 199997.
    for (int i = 0; i < 4; ++i)
        rows.push_back(rankRow(i + 1, i, "Lancer", {{"sname", "Sky " + std::to_string(i + 2)}, {"t_atk", 200000 - i}}));
    // This panel takes its data when it is created, not through a handler as the screens above do.
    // `select` marks the second tier, whose title is the same as `my_war_title`.
    auto panel = BaseCtrl::create<CrossServerRankCtrl>(
        Size{kWidth, kHeight - 160},
        Json{{"war_lev", Json::array({{{"title", "青铜"}, {"level", 1}}, {{"title", "白银"}, {"level", 2}, {"select", 1}},
                                      {{"title", "黄金"}, {"level", 3}}})},
             {"my_rank", 12}, {"my_war_title", "白银"}, {"list", rows}});
    scene().addChild(panel);
    harness().advance(0.5);
    clearAlerts();
    const Image shot = shoot("arena_cross_tier_panel_probe.png", {0, 0, 0, 1});
    // The bar is dereferenced on the next line, so a missing one has to end the test here.
    ASSERT_NE(panel->segmentBar(), nullptr);
    EXPECT_GT(pixelsIn(shot, *panel->segmentBar(), drawn), 10000) << "the tier bar";
    expectRowsDrawn<CrossServerCtrlCell>(shot, *panel->tableView(), "contentNode");
}

}  // namespace
