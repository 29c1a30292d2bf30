// The arena drawn by the GL renderer with the build's stand-in art: the ladder
// with its cooldown band and rows of every tier, the power and exam boards, and
// the reward tiers.
#include "ScreenProbe.h"
#include "app/arena/ArenaAwardRuleCtrl.h"
#include "app/arena/ArenaCell.h"
#include "app/arena/ArenaCtrl.h"
#include "app/arena/ArenaRankCell.h"
#include "app/arena/ArenaRankCtrl.h"
#include "app/arena/RankingCtrl.h"
#include "app/core/BaseCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

bool drawn(Color4B c) { return c.r > 30 || c.g > 30 || c.b > 30; }

Json ladderRow(int no, int bg, int btn, int face)
{
    return {{"no", no}, {"uid", 100 + no}, {"nickname", "Player " + std::to_string(no)}, {"sort", no % 4 + 1},
            {"face", face}, {"bg", bg}, {"t_atk", 120000 - no * 1000}, {"btn", btn}, {"v_level", 50 + no},
            {"star", no % 4}};
}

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
        LangCN::instance().loadText(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Drops the pipeline's alerts of the requests that no server answers here.
    void clearAlerts()
    {
        for (const char* name : {"AlertView", "PopMessageView"})
            for (auto* alert = harness().findByClass(name); alert; alert = harness().findByClass(name))
                alert->removeFromParent();
    }
    // Each tier's row in sight drew its background.
    template <class Cell>
    void expectRowsDrawn(const Image& shot, TableView& table, const char* content)
    {
        int rows = 0;
        for (size_t idx : table.visibleCellIndices()) {
            auto* cell = dynamic_cast<Cell*>(table.cellAtIndex(idx));
            ASSERT_NE(cell, nullptr);
            auto* background = cell->getChildByName(content)->getChildByName("rowBackground");
            ASSERT_NE(background, nullptr);
            const Rect box = background->getParent()->getNodeToWorldTransform().apply(background->getBoundingBox());
            if (box.minY() < 0 || box.maxY() > kHeight)
                continue;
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
    arena->onIndex({{"list", Json::array({ladderRow(1, 3, 0, 305), ladderRow(2, 2, 1, 307), ladderRow(3, 1, 2, 308),
                                          ladderRow(8, 0, 1, 0), ladderRow(9, 7, 2, 312)})},
                    {"my_rank", 8}, {"notice", "Season ends in 3 days"}, {"notice2", "Challenges left: 5"},
                    {"lock_time", 61}});
    arena->tableView()->setContentOffset(arena->tableView()->minContainerOffset());
    harness().advance(1.2);
    clearAlerts();
    const Image shot = shoot("arena_ladder_probe.png", {0, 0, 0, 1});
    ASSERT_TRUE(arena->alphaLayer()->isVisible());
    EXPECT_GT(pixelsIn(shot, *arena->bandButton(), drawn), 2000) << "the band's reset button";
    expectRowsDrawn<ArenaCell>(shot, *arena->tableView(), "rowContent");
}

TEST_F(ArenaScreensProbe, ThePowerAndExamBoards)
{
    auto ranking = BaseCtrl::create<RankingCtrl>(Size{kWidth, kHeight}, 1);
    scene().addChild(ranking);
    harness().advance(0.2);
    ranking->onBoard(1, {{"my_rank", 12},
                         {"list", Json::array({rankRow(1, 3, "Azure", {{"t_atk", 182000}}),
                                               rankRow(2, 2, "Crimson", {{"t_atk", 171000}}),
                                               rankRow(3, 1, "Jade", {{"t_atk", 165000}}),
                                               rankRow(0, 0, "Pine", {{"t_atk", 90000}})})}});
    harness().advance(0.5);
    clearAlerts();
    Image shot = shoot("arena_power_board_probe.png", {0, 0, 0, 1});
    auto* panel = dynamic_cast<ArenaRankCtrl*>(ranking->contentNode()->getChildren().at(0).get());
    ASSERT_NE(panel, nullptr);
    expectRowsDrawn<ArenaRankCell>(shot, *panel->tableView(), "contentNode");

    ranking->selectedIndex(2);
    ranking->onBoard(2, {{"my_rank", "0"}, {"my_score", 88},
                         {"list", Json::array({rankRow(1, 3, "Sage", {{"score", 980}}),
                                               rankRow(2, 2, "River", {{"score", 940}}),
                                               rankRow("0", 0, "Reed", {{"score", 500}})})}});
    harness().advance(0.5);
    clearAlerts();
    shot = shoot("arena_exam_board_probe.png", {0, 0, 0, 1});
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
    for (int i = 1; i <= 6; ++i)
        awards.push_back({{"type", 6}, {"ico", i % 3 + 1}, {"sort", i % 4 + 1}, {"name", "Reward " + std::to_string(i)},
                          {"num", i * 100}});
    rules->onList({{"list", Json::array({{{"title", "Place 1"}, {"award", awards}},
                                         {{"title", "Places 2 to 10"}, {"award", Json::array({awards[0], awards[1]})}},
                                         {{"title", "Places 11 to 100"}}})},
                   {"notice", "Rewards are sent by mail at 22:00."}});
    harness().advance(0.5);
    clearAlerts();
    const Image shot = shoot("arena_reward_tiers_probe.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(shot, *rules->tableView(), drawn), 100000) << "the rows and their faces";
    EXPECT_GT(pixelsIn(shot, *rules->footLabel(), drawn), 100) << "the notice";
}

}  // namespace
