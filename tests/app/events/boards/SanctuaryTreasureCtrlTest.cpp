// The treasure dice board over the demo player's main scene, against the demo
// world's stage 3: the entry, four throws (a walk with banners and a stamp, one
// without a message, one that clears the stage, a refusal), the stage change and
// the variants of the entry.
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/boards/SanctuaryResultCtrl.h"
#include "app/events/boards/TreasureMapEntry.h"
#include "app/frame/MainScene.h"
#include "data/JsonRead.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "app/events/support/TreasureWorld.h"
#include "app/frame/support/SignedClient.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eventtest::TreasureWorld;

// Compares node positions, names and label texts at chosen moments of simulated time to check the
// board's layout and how it applies replies. The fixtures differ in the options given to the app
// at construction, either extra replies laid over the demo world or a frame size, and share the
// same helpers. openBoard() comes first in each board test, since the stamp, token and strip
// checks look at the board it opened. Later steps build on the state left by earlier throws, so
// their order matters.
std::string counter(const std::string& value)
{
    // The prefix comes from the language table, so the tests spell out only the changing part,
    // such as "2/10".
    return langCN("langCN1001506") + value;
}

TEST(TreasureBoard, TilesAreCentredOnTheirGridAndKeyedByColumnThenRow)
{
    const engine::Size screen{750, 1334};
    // Seven columns of 98 take 686, which leaves a margin of 32 on each side of a 750 screen.
    // Column 3, row 5 is thus centred at x = 32 + 294 - 49 = 277 and y = 667 + 300 - 490 = 477;
    // rows count downwards.
    EXPECT_EQ(SanctuaryTreasureCtrl::tilePosition(3, 5, screen), (engine::Vec2{32 + 98 * 3 - 49, 667 + 300 - 98 * 5}));
    EXPECT_EQ(SanctuaryTreasureCtrl::tilePosition(1, 1, screen), (engine::Vec2{81, 869}));
    // On a 1000 wide screen the margin grows to 157, so column 7 is centred at 157 + 686 - 49 =
    // 794.
    EXPECT_EQ(SanctuaryTreasureCtrl::tilePosition(7, 1, {1000, 1000}).x, (1000 - 686) / 2.f + 98 * 7 - 49);
    EXPECT_EQ(TreasureMapEntry::key(3, 5), "35");
    // Coordinates may arrive as text or as numbers, and the key is the same either way.
    EXPECT_EQ(TreasureMapEntry::read({{"x", "7"}, {"y", 2}, {"award", {{"ico", 1}, {"status", 1}}}}).key(), "72");
    EXPECT_TRUE(TreasureMapEntry::read({{"x", 1}, {"y", 1}, {"award", {{"status", "1"}}}}).taken);
    // An award that is a plain text instead of an object counts as no award.
    EXPECT_FALSE(TreasureMapEntry::read({{"x", 1}, {"y", 1}, {"award", "none"}}).hasAward());
}

class Treasure : public TreasureWorld {
protected:
    // Takes the options as a parameter so that the fixtures below can put their own world or
    // window under the same tests' helpers.
    explicit Treasure(AppHarness::Options options = AppHarness::demoWorld()) : TreasureWorld(std::move(options)) {}
};

TEST_F(Treasure, TheEntryShowsTheStageItsTokenStripAndHeader)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    int visible = 0;
    // All 35 grid positions have a tile node, whether or not the map uses them; the sum counts
    // those that are visible.
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 5; ++y)
            visible += board->tile(TreasureMapEntry::key(x, y))->isVisible();
    EXPECT_EQ(visible, 20) << "the tiles the map names, and no other";
    EXPECT_FALSE(board->tile("11")->isVisible());

    engine::Node* award = shown.mapNode()->getChildByName("award55");
    ASSERT_NE(award, nullptr);
    EXPECT_FLOAT_EQ(award->getScale(), 0.8f);
    EXPECT_TRUE(stamped("35"));
    EXPECT_TRUE(stamped("24"));
    EXPECT_FALSE(stamped("55"));

    engine::Node* goal = shown.mapNode()->getChildByName("goalMarker");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->getPosition(), board->tile("54")->getPosition());
    EXPECT_GT(goal->getLocalZOrder(), shown.mapNode()->getChildByName("award54")->getLocalZOrder())
        << "the goal covers the award on its tile";
    const float turned = goal->getChildByName("goalRing")->getRotation();
    app.advance(0.5);
    // Ninety degrees in half a second is half a turn per second; the tolerance of 1 absorbs the
    // frame steps.
    EXPECT_NEAR(goal->getChildByName("goalRing")->getRotation() - turned, 90, 1);

    EXPECT_TRUE(tokenOn("15"));
    EXPECT_FLOAT_EQ(board->token()->getScale(), 0.8f);

    EXPECT_EQ(board->currentStage(), 3);
    EXPECT_EQ(board->stripList().size(), 12u);
    EXPECT_EQ(stripOffset(), 0) << "stage 3 keeps the strip at its start";
    std::vector<engine::Node*> arrows = engine::NodeQuery::findAll(
        *shown.tableView(), [](const engine::Node& node) { return node.getName() == "currentArrow"; });
    EXPECT_EQ(arrows.size(), 1u);
    EXPECT_EQ(engine::NodeQuery::findAll(*shown.tableView(),
                                         [](const engine::Node& node) { return node.getName() == "clearedStamp"; })
                  .size(),
              2u);

    EXPECT_EQ(shown.reset()->dumpText(), "每日0点重置");
    // The starting point for the counters below: the first throw makes it 3/10 and the second
    // 4/10.
    EXPECT_EQ(shown.times()->dumpText(), counter("2/10"));
    EXPECT_EQ(shown.title()->dumpText(), "第三关");
    EXPECT_EQ(shown.moneyValue()->valueLabel->dumpText(), "20");
    EXPECT_NE(shown.faceImg(), nullptr);
    EXPECT_NE(shown.throwBtn()->getChildByName("restingDie"), nullptr);
    EXPECT_TRUE(shown.throwBtn()->isTouchEnabled());

    // A tile's award and a stage's reward open their details, which close on a tap.
    for (engine::Node* face : {award, engine::NodeQuery::findByName(*shown.tableView(), "stripFace")}) {
        ASSERT_NE(face, nullptr);
        tapAndSettle(*face);
        ASSERT_NE(shown.getChildByName("awardDetails"), nullptr);
        // The details have to be gone before the next face is tapped, or they would still lie over
        // the board.
        app.tap(kEmptySpot);
        app.advance(0.2);
        EXPECT_EQ(shown.getChildByName("awardDetails"), nullptr);
    }
}

TEST_F(Treasure, ThrowsWalkTheLineAndShowWhatTheRepliesSay)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    MainScene* frame = main.get();
    // Includes the board itself, so closing it at the end must give one less.
    const size_t modals = frame->modalCount();

    // 1: four tiles with banners, a stamp, money spent and a new title.
    const size_t rowsBefore = bannerRows();
    app.tap(*shown.throwBtn());
    app.advance(0.15);
    EXPECT_FALSE(shown.throwBtn()->isTouchEnabled());
    // The counter changes when the reply is applied, which makes it the mark from which the walk's
    // duration is measured.
    ASSERT_TRUE(app.runUntil([&] { return shown.times()->dumpText() == counter("3/10"); }, eventtest::kBound));
    const auto sent = app.requests().back();
    EXPECT_EQ(sent["path"], "/act/duobao_go");
    EXPECT_EQ(apptest::param(sent, "curr_day"), "20261231");
    EXPECT_EQ(shown.throwBtn()->getChildByName("restingDie"), nullptr);
    EXPECT_NE(app.findByName("spentMoney"), nullptr) << "the cost rises above the button";
    EXPECT_NE(engine::NodeQuery::findByText(*app.findByName("spentMoney"), "20"), nullptr);
    EXPECT_EQ(shown.title()->dumpText(), "第三关") << "the header waits for the walk";
    // Stops a tenth of a second short of the four steps; the 0.2 further down then crosses the
    // end, so both sides of it are checked.
    app.advance(4 * SanctuaryTreasureCtrl::kStepTime - 0.1);
    EXPECT_FALSE(shown.throwBtn()->isTouchEnabled()) << "disabled until the walk ends";
    EXPECT_FALSE(stamped("55"));
    app.advance(0.2);
    EXPECT_TRUE(shown.throwBtn()->isTouchEnabled());
    EXPECT_TRUE(tokenOn("55"));
    EXPECT_FLOAT_EQ(board->token()->getScale(), 0.8f);
    EXPECT_TRUE(stamped("55"));
    EXPECT_EQ(shown.title()->dumpText(), "第三关·宝藏");
    EXPECT_EQ(shown.moneyValue()->valueLabel->dumpText(), "25");
    app.advance(0.3);
    EXPECT_EQ(bannerRows(), rowsBefore + 2);
    ASSERT_NE(shown.resultFace(), nullptr) << "the number thrown stays shown";
    EXPECT_EQ(app.findByName("spentMoney"), nullptr);

    // 2: no message: the counter only, no banners, no stamp even with status 1, no cost.
    const size_t rowsAfterFirst = bannerRows();
    throwDie(2);
    app.advance(0.05);
    EXPECT_EQ(shown.times()->dumpText(), counter("4/10"));
    EXPECT_EQ(app.findByName("spentMoney"), nullptr) << "nothing spent, nothing shown";
    app.advance(2 * SanctuaryTreasureCtrl::kStepTime + 0.5);
    EXPECT_TRUE(tokenOn("75"));
    EXPECT_FALSE(stamped("75"));
    EXPECT_EQ(shown.title()->dumpText(), "第三关·宝藏");
    EXPECT_EQ(shown.moneyValue()->valueLabel->dumpText(), "25");
    // An upper bound, because banners of the first throw may have left meanwhile; what matters is
    // that none was added.
    EXPECT_LE(bannerRows(), rowsAfterFirst);
    EXPECT_TRUE(shown.throwBtn()->isTouchEnabled());

    // 3: the goal clears the stage; the panel opens at z 20 over the board.
    throwDie(3);
    ASSERT_TRUE(app.runUntil([&] { return shown.panelOpen(); }, eventtest::kBound));
    EXPECT_TRUE(tokenOn("54"));
    auto* panel = dynamic_cast<SanctuaryResultCtrl*>(app.findByClass("SanctuaryResultCtrl"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), &shown);
    EXPECT_EQ(panel->getLocalZOrder(), SanctuaryTreasureCtrl::kPanelDepth);
    EXPECT_EQ(panel->titleLabel()->dumpText(), "第三关通关");
    // The tap lands where the close button is, but the panel above takes it, so the modal count
    // must not change.
    tapAndSettle(*shown.closeButton());
    EXPECT_EQ(frame->modalCount(), modals) << "the panel swallows the close button";

    takeStageAward(1, RewardPanel::kReelTime + 0.2);

    // The next stage: the cell of stage 3 cleared, a new board, header and token.
    EXPECT_EQ(board->currentStage(), 4);
    // The list counts from 0, so index 2 is stage 3; status 2 is the cleared state.
    EXPECT_EQ(readInt(board->stripList()[2], "status"), 2);
    EXPECT_EQ(shown.title()->dumpText(), "第四关");
    EXPECT_EQ(shown.times()->dumpText(), counter("0/10"));
    EXPECT_TRUE(tokenOn("15"));
    EXPECT_FALSE(stamped("55")) << "a fresh board";
    EXPECT_EQ(stripOffset(), 0) << "stage 4 keeps the strip at its start";

    // 4: a refusal: the button comes back and the board stays.
    throwDie(4);
    app.advance(0.5);
    // A refused throw has no walk whose end could enable the button again, so the refusal itself
    // has to do it.
    EXPECT_TRUE(shown.throwBtn()->isTouchEnabled());
    EXPECT_TRUE(tokenOn("15"));
    EXPECT_EQ(shown.times()->dumpText(), counter("0/10"));

    // The close button dismisses the board and runs the opener's callback.
    int closed = 0;
    shown.closeCtrlCallback = [&closed](BaseCtrl&) { ++closed; };
    tapAndSettle(*shown.closeButton());
    EXPECT_EQ(frame->modalCount(), modals - 1);
    EXPECT_EQ(closed, 1);
    // Holds even though the fixture has not let go of its own pointer to the board, so it is the
    // dismissal that ends its being live.
    EXPECT_EQ(AppContext::get().live().get<SanctuaryTreasureCtrl>(), nullptr) << "the board is no longer the live one";
}

// Stage 7 scrolls the strip at entry; a stage-clear award without a next stage,
// after a throw, marks the stage cleared and scrolls it to its end.
fakeserver::Json clearingThrow()
{
    // A one-tile walk to column 2, row 5, together with stage_clear, so the panel follows the very
    // first throw. The message has an empty content and no stage name, which is what the title
    // check relies on.
    return {{"routes",
             {{{"path", "/act/duobao_go"},
               {"reply",
                {{"body",
                  {{"ok", 1},
                   {"data",
                    {{"rand_num", 1},
                     {"line", {{{"x", 2}, {"y", 5}}}},
                     {"times", 1},
                     {"t_times", 10},
                     {"msg", {{"content", fakeserver::Json::array()}}},
                     {"stage_clear", {{"button", 2}}}}}}}}}}}}};
}

class LaterStage : public Treasure {
protected:
    // Three replies are laid over the demo world: the entry at stage 7, an award that names no
    // next stage, and the clearing throw.
    LaterStage()
        : Treasure(eventtest::demoWith({eventtest::variant("treasure-stage7.json"),
                                        eventtest::variant("treasure-no-next.json"), clearingThrow()}))
    {
    }
};

TEST_F(LaterStage, StageSevenScrollsTheStripAndAClearWithoutANextStageKeepsTheBoard)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    EXPECT_EQ(stripOffset(), -SanctuaryTreasureCtrl::kStripScroll);
    EXPECT_EQ(shown.title()->dumpText(), "第七关");

    throwDie(1);
    ASSERT_TRUE(app.runUntil([&] { return shown.panelOpen(); }, eventtest::kBound));
    EXPECT_EQ(shown.title()->dumpText(), "") << "a message without a stage name empties the title";
    takeStageAward(1);

    EXPECT_EQ(board->currentStage(), 7);
    EXPECT_EQ(readInt(board->stripList()[6], "status"), 2);
    // The strip was already at this offset from the entry, so marking the stage cleared must not
    // move it further or back.
    EXPECT_EQ(stripOffset(), -SanctuaryTreasureCtrl::kStripScroll);
    EXPECT_TRUE(tokenOn("25")) << "the last board stays";
    EXPECT_TRUE(shown.throwBtn()->isTouchEnabled());
}

// An entry with a cleared stage opens its panel at once, before any throw; left
// without a next stage it marks the stage cleared as after a throw.
class ClearedAtEntry : public Treasure {
protected:
    ClearedAtEntry() : Treasure(eventtest::demoWith({eventtest::variant("treasure-cleared.json")})) {}
};

TEST_F(ClearedAtEntry, ThePanelOpensWithTheBoardAndItsClaimMarksTheStage)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    ASSERT_TRUE(shown.panelOpen());
    // Checked before the claim, so that the offset after it can only come from the claim.
    EXPECT_EQ(stripOffset(), 0);
    auto* panel = dynamic_cast<SanctuaryResultCtrl*>(app.findByClass("SanctuaryResultCtrl"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mode(), SanctuaryResultCtrl::kClaim);
    takeStageAward(1);
    // Index 5 is stage 6, the stage whose panel was open at the entry.
    EXPECT_EQ(readInt(board->stripList()[5], "status"), 2);
    EXPECT_EQ(stripOffset(), -SanctuaryTreasureCtrl::kStripScroll);
}

std::string repeated(const std::string& text, int times)
{
    // The string constructor with a count repeats a single char, which cannot repeat a Chinese
    // text of several bytes per character; a count of 0 gives an empty string.
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A claim at the entry of stage 6 that leads to stage 7, whose name is far longer
// than the title: the strip scrolls after the change. The strip's first reward has a
// title far longer than its face.
fakeserver::Json toStageSeven()
{
    // Takes a copy of the variant's first route and changes only the first reward's title, so the
    // rest of the entry stays as in the other test.
    fakeserver::Json entry = eventtest::variant("treasure-cleared.json")["routes"][0];
    entry["reply"]["body"]["data"]["award"][0]["title"] = std::string(8000, 'S');
    // Two tiles in row 2 with the token starting on the first of them. The stage id is given as
    // text and still has to be read as 7.
    const fakeserver::Json next{{"map", {{{"x", 2}, {"y", 2}}, {{"x", 3}, {"y", 2}}}},
                                {"act_duobao", {{"x", 2}, {"y", 2}}},
                                {"stage_id", "7"},
                                {"stage_name", repeated("第七关", 3000)}};
    return {{"routes",
             {entry,
              {{"path", "/act/stage_clear_award"},
               {"reply", {{"body", {{"ok", 1}, {"data", {{"my_award", {{"type", 9}, {"ico", 1001}}}, {"next_stage", next}}}}}}}}}}};
}

class SixToSeven : public Treasure {
protected:
    SixToSeven() : Treasure(eventtest::demoWith({toStageSeven()})) {}
};

TEST_F(SixToSeven, TheNextStageAboveSixScrollsTheStrip)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    EXPECT_EQ(stripOffset(), 0) << "stage 6 keeps the strip at its start";
    EXPECT_NE(engine::NodeQuery::findByText(shown, std::string(display::kNameChars - 1, 'S') + "\u2026"), nullptr)
        << "the first reward's title is cut to its face";
    takeStageAward(1);
    EXPECT_EQ(board->currentStage(), 7);
    EXPECT_EQ(readInt(board->stripList()[5], "status"), 2);
    EXPECT_EQ(stripOffset(), -SanctuaryTreasureCtrl::kStripScroll);
    EXPECT_TRUE(tokenOn("22"));
    // Sixteen repeats make 48 characters; one more character and the ellipsis bring the title to
    // 50. The cut goes by characters and not by bytes, so no character is split.
    EXPECT_EQ(shown.title()->dumpText(), repeated("第七关", 16) + "第\u2026") << "the name cut to the title";
    // Tile 15 was not named by the new map, which holds only 22 and 32, so it must have been
    // hidden by the change.
    EXPECT_FALSE(board->tile("15")->isVisible()) << "the new stage's tiles only";
}

// A 4:3 window: the board at 0.8, shifted by (60, 100); the background shows its lowest part.
class SquatTreasure : public Treasure {
protected:
    // Static because it runs while the base class is still waiting for its constructor argument,
    // before there is a fixture object to call it on.
    static AppHarness::Options squat()
    {
        AppHarness::Options options = AppHarness::demoWorld();
        options.frameSize = {750, 562.5f};
        return options;
    }
    SquatTreasure() : Treasure(squat()) {}
};

TEST_F(SquatTreasure, TheBoardShrinksAndMoves)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    EXPECT_FLOAT_EQ(shown.mapNode()->getScale(), 0.8f);
    EXPECT_EQ(shown.mapNode()->getPosition(), (engine::Vec2{60, 100}));
    // The visible part is what remains of the window's height: 562.5 - 438 = 124.5.
    EXPECT_NEAR(shown.background()->getContentSize().height, 562.5 - 438, 0.5);
}

TEST_F(Treasure, ATallWindowKeepsTheBoardWhole)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    EXPECT_FLOAT_EQ(shown.mapNode()->getScale(), 1);
    EXPECT_EQ(shown.mapNode()->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(shown.background()->getContentSize().height, 900);
}

// Closing during a throw: the board goes, the walk's end never runs on it.
TEST_F(Treasure, TheCloseButtonWorksDuringAThrow)
{
    SanctuaryTreasureCtrl& shown = openBoard();
    const size_t modals = main->modalCount();
    throwDie(1);
    // The short settle time keeps the close within the walk instead of after it.
    tapAndSettle(*shown.closeButton(), 0.1);
    EXPECT_EQ(main->modalCount(), modals - 1);
    // Drops the test's own reference, which would otherwise keep the dismissed board alive and
    // hide a callback running on a destroyed one. The reference named shown must not be used from
    // here on.
    board.reset();
    // Gives whatever the interrupted walk may have left scheduled the time to run; an error from
    // it would be caught by the check below.
    app.advance(2);
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
