// The fight result boards, the sweep board and the lineup popup drawn by the GL
// renderer with the build's stand-in art.
#include "ContrastProbe.h"
#include "ScreenProbe.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/lineup/EnemyFormationCtrl.h"
#include "app/battle/result/FightResultView.h"
#include "app/battle/result/FightSweepView.h"
#include "app/core/AppScene.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "engine/core/Layer.h"
#include "engine/label/Label.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

using namespace engine;

namespace {

// Measures colour by the gap between the strongest and weakest channel: (230, 180, 40) gives 190
// and is saturated, while any pure grey gives 0 however bright it is.
bool saturated(Color4B c)
{
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
}

// Not the opposite of saturated: a gap from 12 to 60 is neither, which keeps faint tints out of
// both checks.
bool greyish(Color4B c)
{
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 12;
}

// The shots here are cleared to black. The low limit of 4 lets dark panels and greyed pictures
// count as drawn.
bool drawn(Color4B c)
{
    return c.r > 4 || c.g > 4 || c.b > 4;
}

// A bounding box is given in the parent's space, so it is the parent's transform that brings it to
// the screen. The node must therefore have a parent; the same holds for leastSpread and area.
Color4B centreOf(const Image& shot, const Node& node)
{
    const Rect box = node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
    return pixelFromBottom(shot, static_cast<int>(box.midX()), static_cast<int>(box.midY()));
}

// The least brightness spread over the texts of the labels under `node` (255 without one).
int leastSpread(const Image& shot, const Node& node)
{
    // 255 is the largest spread a byte can show, so it never lowers the minimum. Empty labels are
    // skipped, as they have no text to measure and would pull the result down.
    int least = 255;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
        const Rect box = node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
        least = contrastprobe::spreadIn(shot, {box.minX(), box.minY(), box.size.width, box.size.height});
    }
    // The worst label in the tree decides, so one unreadable text fails a whole row.
    for (const auto& child : node.getChildren())
        least = std::min(least, leastSpread(shot, *child));
    return least;
}

// The size is taken after the parent's transform, so a scaled node is measured as it appears. The
// tests ask for a share of this area rather than a fixed number, which keeps them valid when a
// picture's size changes.
int area(const Node& node)
{
    const Rect box = node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
    return static_cast<int>(box.size.width * box.size.height);
}

// Shared by the win and the sweep board, which are both expected to make one row for each of these
// three entries.
const Json kMoney = Json::array({{{"name", "Gold"}, {"type", 1}, {"num", 1200}},
                                 {{"name", "Gems"}, {"type", 2}, {"num", 30}},
                                 {{"name", "Experience"}, {"type", 9}, {"num", 450}}});

class ResultBoardsProbe : public ScreenProbe {
protected:
    // The board in the running scene, as the fight scene adds it.
    std::shared_ptr<FightResultView> board(const Json& fight)
    {
        auto view = BaseCtrl::create<FightResultView>(FightRecordParser().parse(fight), true);
        scene().addChild(view);
        return view;
    }
};

TEST_F(ResultBoardsProbe, TheWinBoardShowsThreeLitStarsAndTheMoneyRows)
{
    // The star value of 3 is what should light all three stars in the row; a grey star would have
    // almost no gap between its channels and fail the saturated check.
    auto view = board({{"info", {{"stage", 2}}},
                       {"result", {{"win", 1}, {"star", 3}, {"t_star", 1}, {"title", "Stage cleared"},
                                   {"level", "Lv 12"}, {"exp_begin", 20}, {"exp_end", 70}, {"money", kMoney}}}});
    // Time for the board's opening to play before its stars and rows are read.
    harness().advance(1.0);
    const Image shot = shoot("result_win_probe.png", {0, 0, 0, 1});
    auto* row = view->content()->getChildByName("starRow");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildren().size(), 3u);
    for (const auto& star : row->getChildren())
        EXPECT_TRUE(saturated(centreOf(shot, *star))) << "every star is lit";
    ASSERT_EQ(view->moneyRows().size(), 3u);
    for (const auto& money : view->moneyRows()) {
        // The caption has to stay the row's first child, since it is picked by position and not by
        // name.
        const Node& name = *money->getChildren().front();
        // The range takes a dark red-brown such as (120, 50, 20) and leaves out the yellow of the
        // title, whose green is above 200.
        EXPECT_GT(pixelsIn(shot, name, [](Color4B c) { return c.r > 80 && c.r < 170 && c.g < 80 && c.b < 40; }), 15)
            << "the caption in its red-brown";
        // The colour count above shows that the caption is there; this check shows that each text,
        // the amount included, differs enough from what lies behind it.
        EXPECT_GE(leastSpread(shot, *money), 60) << "the caption and the amount stand out from the panel";
    }
    EXPECT_GT(pixelsIn(shot, *view->title(), [](Color4B c) { return c.r > 200 && c.g > 200 && c.b < 80; }), 20)
        << "the yellow title";
}

TEST_F(ResultBoardsProbe, TheLevelUpBoardShowsItsRows)
{
    // The rows come from this global and not from the fight, whose result names just a level. It
    // has to be filled before the board is created and runs.
    LEVEL_UP() = {{"info", "New skills unlocked"},
                  {"data", Json::array({{{"title", "Level"}, {"old", 11}, {"new", 12}},
                                        {{"title", "Stamina"}, {"old", 60}, {"new", 62}}})}};
    auto view = board({{"result", {{"win", 1}, {"level", "Lv 12"}, {"exp_end", 100}}}});
    // Longer than the win board's wait, because the level-up board has to be up as well before it
    // is looked for.
    harness().advance(2.5);
    ASSERT_NE(view->levelUpBoard(), nullptr);
    const Image shot = shoot("result_levelup_probe.png", {0, 0, 0, 1});
    EXPECT_GT(pixelsIn(shot, *view->levelUpBoard(), drawn), area(*view->levelUpBoard()) / 2);
    for (const char* text : {"Level", "Stamina", "New skills unlocked"}) {
        auto* label = harness().findByText(text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_GT(pixelsIn(shot, *label, [](Color4B c) { return saturated(c); }), 10) << text << " is drawn";
    }
}

TEST_F(ResultBoardsProbe, TheLoseBoardShowsItsButtonsInGrey)
{
    const Json title = Json::array({{{"type", 0}, {"content", "Train your cards"}}});
    // The result has no win entry, and that is what makes this the losing board. The two buttons
    // differ in their action, and the second has no url.
    auto view = board({{"result", {{"title", "Defeated"},
                                   {"button", Json::array({{{"title", title}, {"action", 2}, {"url", 47}},
                                                           {{"title", title}, {"action", 1}}})}}}});
    harness().advance(0.6);
    const Image shot = shoot("result_lose_probe.png", {0, 0, 0, 1});
    ASSERT_EQ(view->suggestionButtons().size(), 2u);
    for (const auto& button : view->suggestionButtons()) {
        // Checked together with the next line: a button that was not drawn at all would also have
        // no saturated pixel, so the picture's presence is proved first.
        EXPECT_GT(pixelsIn(shot, *button, drawn), area(*button) / 2) << "the button picture";
        EXPECT_EQ(pixelsIn(shot, *button, saturated), 0) << "the board is drawn in grey";
    }
    EXPECT_TRUE(greyish(centreOf(shot, *view->content())));
}

TEST_F(ResultBoardsProbe, TheSweepBoardShowsItsRowsAndItsStrip)
{
    const Json reply{{"result", {{"money", kMoney}, {"level", "Lv 12"}, {"exp_begin", 10}, {"exp_end", 60}}},
                     {"award", Json::array({{{"type", 3}, {"ico", 101}, {"name", "Sword"}, {"sort", 3}},
                                            {{"type", 4}, {"ico", 201}, {"name", "Ruby"}, {"sort", 2}},
                                            {{"type", 1}, {"ico", 312}, {"name", "Knight"}, {"sort", 4}}})}};
    auto sweep = Node::create<FightSweepView>(reply, Size{kWidth, kHeight});
    // Presented through the frame service instead of being added to the scene by the test, unlike
    // the result boards above.
    AppContext::get().frame().presenModelViewCtrl(sweep);
    harness().advance(1.2);
    const Image shot = shoot("sweep_probe.png", {0, 0, 0, 1});
    ASSERT_EQ(sweep->moneyRows().size(), 3u);
    ASSERT_EQ(sweep->firstCells().size(), 3u);
    for (const auto& cell : sweep->firstCells()) {
        // The award's face is found by its tag, 2, so the cell must keep that tag on it.
        auto* item = cell->getChildByTag(2);
        ASSERT_NE(item, nullptr);
        // A third of the area is enough here, a lower share than the half asked of plain panels
        // and buttons.
        EXPECT_GT(pixelsIn(shot, *item, drawn), area(*item) / 3) << "an award face";
    }
    for (const char* text : {"Gold", "Gems", "Experience"}) {
        auto* label = harness().findByText(text);
        ASSERT_NE(label, nullptr) << text;
        // The captions are yellow on this board, where the win board draws the same three in
        // red-brown.
        EXPECT_GT(pixelsIn(shot, *label, [](Color4B c) { return c.r > 200 && c.g > 200 && c.b < 80; }), 10) << text;
    }
}

TEST_F(ResultBoardsProbe, TheLineupPopupShowsTheProfileAndTwoCardsARow)
{
    auto popup = BaseCtrl::create<EnemyFormationCtrl>(Size{kWidth, kHeight - 110}, Json{{"uid", 7}, {"bg", 1}});
    scene().addChild(popup);
    // Equipment and stones are objects keyed by a number written as text, not arrays. The second
    // card has neither, so the row mixes a full card with a bare one.
    Json cardA{{"type", 1}, {"ico", 312}, {"name", "Flame Knight"}, {"sort", 4}, {"star", 5}, {"level", 60},
               {"blood", 18200}, {"patk", 2400}, {"super", 1},
               {"equip", {{"1", {{"type", 3}, {"ico", 101}, {"name", "Sword"}, {"sort", 3}}}}},
               {"stone", {{"2", {{"type", 4}, {"ico", 201}, {"name", "Ruby"}, {"sort", 2}}}}}};
    Json cardB{{"type", 1}, {"ico", 205}, {"name", "Forest Archer"}, {"sort", 2}, {"star", 3}, {"level", 52}};
    // The reply is handed straight to the handler, so no request has to be answered. Three cards
    // at two a row need two table cells, and the first must hold cardA and cardB.
    popup->onUserInfo({{"user_info", {{"nickname", "Rook"}, {"gname", "Night Watch"}, {"sname", "S2 Ember"},
                                      {"arena_rank", 0}, {"t_atk", 48210}, {"info", "Shields up"},
                                      {"face", {{"type", 1}, {"ico", 312}, {"sort", 4}}}}},
                       {"team_list", Json::array({cardA, cardB, cardB})}});
    harness().advance(0.5);
    const Image shot = shoot("lineup_probe.png", {0, 0, 0, 1});
    auto* cell = popup->table()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    for (const char* text : {"Flame Knight", "Forest Archer"}) {
        // Searched inside the first cell and not the whole screen, because Forest Archer is in the
        // list twice and the second one belongs to the next row.
        auto* name = NodeQuery::findByText(*cell, text);
        ASSERT_NE(name, nullptr) << text;
        EXPECT_GT(pixelsIn(shot, *name, saturated), 10) << text << " in its quality colour";
    }
    auto* guild = popup->profile()->getChildByName("guildPlate");
    ASSERT_NE(guild, nullptr);
    EXPECT_GT(pixelsIn(shot, *guild, drawn), area(*guild) / 2);
    // The plate for an unranked player, expected because arena_rank is 0 in the reply.
    auto* unranked = popup->profile()->getChildByName("noRank");
    ASSERT_NE(unranked, nullptr);
    EXPECT_GT(pixelsIn(shot, *unranked, drawn), area(*unranked) / 2);
}

}  // namespace
