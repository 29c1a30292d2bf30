// The event reward panels over a host screen, against the demo world's replies:
// the exploration board's box reel and dice, and the treasure board's claim.
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/boards/DiceRoll.h"
#include "app/events/boards/IeGetAwardCtrl.h"
#include "app/events/boards/SanctuaryResultCtrl.h"
#include "data/JsonRead.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "app/events/support/EventWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using eventtest::EventWorld;

// World coordinates let nodes under different parents be compared, such as the face shown before
// the press and the award inside the sliding reel.
engine::Vec2 worldCentre(const engine::Node& node)
{
    const auto box = node.getWorldBoundingBox();
    return {box.midX(), box.midY()};
}

// Panels are opened as children of the host screen, so a parent equal to host() means open and a
// null parent means closed. What a panel hands back goes through `record` into `handedBack`.
class RewardPanels : public EventWorld {
protected:
    // Derived fixtures pass other options here to change the server's answers while keeping the
    // same helpers.
    explicit RewardPanels(AppHarness::Options options = AppHarness::demoWorld()) : EventWorld(std::move(options)) {}

    // The returned shared pointer keeps the panel alive after it leaves the host, so tests can
    // still read its parent once it has closed. The short advance lets it settle before the first
    // tap.
    template <class Panel, class... Args>
    std::shared_ptr<Panel> openPanel(Args&&... args)
    {
        auto panel = BaseCtrl::create<Panel>(std::forward<Args>(args)...);
        host().addChild(panel, 10);
        app.advance(0.1);
        return panel;
    }
    // The wait that brings a roll to its end: after it the result line is shown and the panel is
    // closable.
    [[nodiscard]] static double rollTime() { return 3 * DiceRoll::playTime(); }

    // Grows over all panels of one test; a test that opens several clears it between them.
    std::vector<Json> handedBack;
    std::function<void(const Json&)> record = [this](const Json& value) { handedBack.push_back(value); };
};

TEST(RewardReel, SlidesThreeCopiesAndTheOwnAwardIntoTheWindow)
{
    // Each award adds three copies of 120, so 360 to the slide: 3 x 360 + 118 = 1198. Without
    // awards only the 118 is left.
    EXPECT_FLOAT_EQ(RewardPanel::reelSlide(3), 1198);
    EXPECT_FLOAT_EQ(RewardPanel::reelSlide(0), 118);
    // copy k starts 3k x 120 above the origin; the own award, index 9, at 360 x 3 + 188
    EXPECT_FLOAT_EQ(RewardPanel::reelLift(0), 188);
    // Index 4 is the second award of the second copy: 360 for the copy before it, 188 for the base
    // and 120 for the one award below it, 668 in all.
    EXPECT_FLOAT_EQ(RewardPanel::reelLift(4), 3 * 120 + 188 + 120);
    EXPECT_FLOAT_EQ(RewardPanel::reelLift(9), 360 * 3 + 188);
    // 1268 - 1198 = 70. Lift and slide both grow by 360 for each award, so the own award rests at
    // the same height however many awards the reply has.
    EXPECT_FLOAT_EQ(RewardPanel::reelLift(9) - RewardPanel::reelSlide(3), RewardPanel::kRestLift);
}

TEST(DiceFaces, TakeWholeNumbersOnly)
{
    EXPECT_EQ(DiceRoll::faceImage(6), "register/dice6.png");
    EXPECT_EQ(DiceRoll::faceImage("3"), "register/dice3.png");
    // A fraction, text that is no number, a negative number, null and an object each give an empty
    // name, so none of them ends up inside an image path.
    for (const Json& bad : {Json(2.5), Json("../x"), Json(-1), Json(), Json::object()})
        EXPECT_EQ(DiceRoll::faceImage(bad), "") << bad.dump();
}

TEST_F(RewardPanels, TheBoxReelRestsOnTheOwnAwardAndHandsBackTheKeys)
{
    auto panel = openPanel<IeGetAwardCtrl>(Json{{"panelType", 1}, {"data", {{"id", 5001}, {"sort", 3}}}}, record);
    ASSERT_NE(panel->firstFace(), nullptr);
    // Measured before the press, because this is the spot where the own award has to come to rest.
    const engine::Vec2 firstPlace = worldCentre(*panel->firstFace());
    EXPECT_EQ(panel->titleLabel()->dumpText(), langCN("langCN1001095"));

    app.tap(kEmptySpot);                            // taps beside the button do nothing
    app.advance(0.2);
    EXPECT_EQ(panel->getParent(), &host());
    EXPECT_EQ(requestsTo("/act/tanxian_rand_box"), 0u);

    app.tap(*panel->actionButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_rand_box", 1));
    EXPECT_FALSE(panel->actionButton()->isTouchEnabled()) << "the press disables the button";
    ASSERT_NE(panel->reel(), nullptr);
    // 3 x 3 + 1 = 10.
    EXPECT_EQ(panel->reel()->getChildrenCount(), 10u) << "three copies of three awards and the own award";
    const float start = RewardPanel::kWindow.height / 2 - RewardPanel::kRestLift;   // where the reel is built

    app.advance(RewardPanel::kReelTime + 0.2);
    // The reel moves down by reelSlide(3), so its start less its present height is the full slide.
    EXPECT_NEAR(start - panel->reel()->getPositionY(), 1198, 0.01);
    const engine::Vec2 rest = worldCentre(*panel->myAward());
    EXPECT_NEAR(rest.x, firstPlace.x, 0.5);
    EXPECT_NEAR(rest.y, firstPlace.y, 0.5);
    EXPECT_FALSE(panel->actionButton()->isVisible());
    ASSERT_NE(panel->nextButton(), nullptr);
    EXPECT_EQ(panel->nextButton()->getChildByName("nextArrow"), nullptr);
    EXPECT_EQ(bannerRows(), 1u) << "the first banner row of the reply";

    // The own award opens its details, as on the treasure panel.
    tapAndSettle(*panel->myAward());
    ASSERT_NE(panel->getChildByName("awardDetails"), nullptr);
    // This tap takes away the details only. The panel stays open, as the next button is still
    // needed below.
    tapAndSettle(*panel->board());
    EXPECT_EQ(panel->getChildByName("awardDetails"), nullptr) << "the details close on a tap";

    tapAndSettle(*panel->nextButton());
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0], (Json::array({{{"type", 1}, {"num", 2}}, {{"type", 2}, {"num", 0}}, {{"type", 3}, {"num", 1}}})));
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(RewardPanels, AReplyWithoutAwardsGivesAReelOfTheOwnAwardAlone)
{
    auto panel = openPanel<SanctuaryResultCtrl>(Json::object(), record);
    // Called directly, without a press or a request. With no awards the own award has index 3 x 0
    // = 0, so it sits at the first lift.
    panel->createAwardList({{"my_award", {{"type", 9}, {"ico", 1102}, {"sort", 3}}}});
    ASSERT_EQ(panel->reel()->getChildrenCount(), 1u);
    EXPECT_EQ(panel->reel()->getChildren()[0].get(), panel->myAward());
    EXPECT_FLOAT_EQ(panel->myAward()->getPositionY(), RewardPanel::kFirstLift);
}

// The demo world's dice roll 5, then 6.
TEST_F(RewardPanels, TheDiceRollOnceAndCloseOnATapHandingBackAWinningRoll)
{
    const Json fight{{"panelType", 2}, {"desc", {{"title", "挑战骰子"}, {"content", "掷出6点即可通关"}}}};
    struct Case {
        int num;
        engine::Color3B colour;
        bool handed;
    };
    const GameSys& sys = gameSys();
    // The order matters: the server's replies come one after the other, so the losing 5 has to be
    // rolled before the winning 6.
    for (const Case& c : {Case{5, sys.greenColor, false}, Case{6, sys.yellowColor, true}}) {
        SCOPED_TRACE(c.num);
        handedBack.clear();
        auto panel = openPanel<IeGetAwardCtrl>(fight, record);
        EXPECT_EQ(panel->titleLabel()->dumpText(), "挑战骰子");
        ASSERT_NE(panel->buttonDie(), nullptr);

        app.tap(kEmptySpot);                        // before the roll
        app.advance(0.2);
        EXPECT_EQ(panel->getParent(), &host());
        app.tap(*panel->actionButton());
        // The request count runs on over both cases: 5 - 4 = 1 for the first roll, 6 - 4 = 2 for
        // the second.
        ASSERT_TRUE(waitForRequests("/act/tanxian_go", static_cast<size_t>(c.num - 4)));
        EXPECT_EQ(panel->buttonDie(), nullptr) << "the die leaves the button while it rolls";
        app.tap(kEmptySpot);                        // while it rolls
        app.advance(0.2);
        EXPECT_EQ(panel->getParent(), &host());
        EXPECT_FALSE(panel->closable());

        // Taken while the die still rolls, so that only rows added by the result count as the
        // toast.
        const size_t rowsBefore = bannerRows();
        app.advance(rollTime());
        EXPECT_TRUE(panel->closable());
        EXPECT_EQ(panel->resultLine()->getColor(), c.colour);
        EXPECT_GT(panel->resultLine()->getNumberOfRunningActions(), 0u) << "the result blinks";
        EXPECT_NE(panel->buttonDie(), nullptr);
        EXPECT_TRUE(panel->actionButton()->isDisplayedGrey() || panel->actionButton()->isGrey());
        EXPECT_FALSE(panel->actionButton()->isTouchEnabled());
        EXPECT_EQ(app.findByClass("AlertView") != nullptr, c.handed) << "the popup of a win";
        EXPECT_EQ(bannerRows() > rowsBefore, c.handed) << "the toast of a win";
        if (engine::Node* alert = app.findByClass("AlertView")) {
            // The popup of a win is taken away by hand and the global alert flag cleared with it,
            // so that the closing tap below meets the panel without a dialog over it.
            alert->removeFromParent();
            ALERT_SHOW() = false;
        }

        tapAndSettle(*panel->actionButton());       // the greyed button closes like any other spot
        EXPECT_EQ(panel->getParent(), nullptr);
        // A 5 closes the panel without calling back; only the 6 hands its reply on.
        ASSERT_EQ(handedBack.size(), c.handed ? 1u : 0u);
        if (c.handed) {
            EXPECT_EQ(readInt(handedBack[0], "num"), 6);
        }
    }
}

// The dice panel in a world where the roll's request is refused.
class RefusedDice : public RewardPanels {
protected:
    RefusedDice() : RewardPanels(eventtest::demoWith({eventtest::refusal("/act/tanxian_go")})) {}
};

TEST_F(RefusedDice, AFailureEnablesTheButtonAndATapCloses)
{
    auto panel = openPanel<IeGetAwardCtrl>(Json{{"panelType", 2}}, record);
    app.tap(*panel->actionButton());
    ASSERT_TRUE(waitForRequests("/act/tanxian_go", 1));
    app.advance(0.5);
    EXPECT_TRUE(panel->actionButton()->isTouchEnabled());
    // A refusal leaves both ways open: the button can be pressed again, or a tap anywhere closes
    // the panel with nothing handed back.
    EXPECT_TRUE(panel->closable());
    app.tap(kEmptySpot);
    app.advance(0.2);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(handedBack.empty());
}

// The claim: all banner rows 0.2 s apart, onRevealed at once, and the next button
// by `finish`; a panel without onRevealed runs to its end all the same.
class Claims : public RewardPanels {
protected:
    Claims() : RewardPanels(eventtest::demoWith({eventtest::variant("treasure-cleared.json")})) {}
};

TEST_F(Claims, TheLastStageEndsOnAYellowButtonWithoutAnArrow)
{
    auto panel = openPanel<SanctuaryResultCtrl>(Json{{"button", 2}}, record);   // no onRevealed
    EXPECT_EQ(panel->titleLabel()->dumpText(), langCN("langCN1001150"));
    EXPECT_TRUE(drawsStyle(*panel->actionButton(), gameSys().btnBigLongYellow));
    const size_t rowsBefore = bannerRows();
    app.tap(*panel->actionButton());
    ASSERT_TRUE(waitForRequests("/act/stage_clear_award", 1));
    // Checked with no further advance: the claim swaps its buttons as soon as the answer is in,
    // with no reel to wait for.
    EXPECT_FALSE(panel->actionButton()->isVisible());
    ASSERT_NE(panel->nextButton(), nullptr);
    EXPECT_TRUE(drawsStyle(*panel->nextButton(), gameSys().btnBigLongYellow));
    EXPECT_EQ(panel->nextButton()->getChildByName("nextArrow"), nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*panel->nextButton(), langCN("langCN1001014")), nullptr);
    // Long enough for the second row, due 0.2 s after the first.
    app.advance(0.3);
    EXPECT_EQ(bannerRows(), rowsBefore + 2) << "both rows, 0.2 s apart";

    tapAndSettle(*panel->nextButton());
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(readInt(handedBack[0], "finish"), 1);
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(RewardPanels, AClaimBeforeTheLastStageGoesOnWithAGreenArrowButton)
{
    int revealed = 0;
    auto panel = openPanel<SanctuaryResultCtrl>(Json{{"button", 2}, {"title", "第三关通关"}}, record,
                                                [&revealed] { ++revealed; });
    EXPECT_EQ(panel->titleLabel()->dumpText(), "第三关通关");
    app.tap(*panel->actionButton());
    ASSERT_TRUE(waitForRequests("/act/stage_clear_award", 1));
    // Once, and already at the answer: it doesn't wait for the next button or for the panel to
    // close.
    EXPECT_EQ(revealed, 1);
    ASSERT_NE(panel->nextButton(), nullptr);
    EXPECT_TRUE(drawsStyle(*panel->nextButton(), gameSys().btnBigLongGreen));
    EXPECT_NE(panel->nextButton()->getChildByName("nextArrow"), nullptr);
    app.tap(kEmptySpot);                            // taps beside the buttons do nothing
    app.advance(0.2);
    EXPECT_EQ(panel->getParent(), &host());
    tapAndSettle(*panel->nextButton());
    ASSERT_EQ(handedBack.size(), 1u);
    // The reply of a stage before the last carries the next stage as an object, and the panel
    // hands it on for the board to use.
    EXPECT_TRUE(field(handedBack[0], "next_stage").is_object());
}

// The treasure panel in a world where the claim's request is refused.
class RefusedClaim : public RewardPanels {
protected:
    RefusedClaim() : RewardPanels(eventtest::demoWith({eventtest::refusal("/act/stage_clear_award")})) {}
};

TEST_F(RefusedClaim, AFailedRequestEnablesTheButtonAgainAndTheBoxReelStaysOpen)
{
    int revealed = 0;
    auto panel = openPanel<SanctuaryResultCtrl>(Json::object(), record, [&revealed] { ++revealed; });
    app.tap(*panel->actionButton());
    ASSERT_TRUE(waitForRequests("/act/stage_clear_award", 1));
    app.advance(0.5);
    EXPECT_TRUE(panel->actionButton()->isTouchEnabled());
    EXPECT_EQ(panel->nextButton(), nullptr);
    app.tap(kEmptySpot);
    app.advance(0.2);
    // Unlike the dice panel after a refusal, this one can't be closed by a tap beside its button;
    // pressing the button again is the way on.
    EXPECT_EQ(panel->getParent(), &host()) << "a treasure panel takes no tap anywhere";
    EXPECT_EQ(revealed, 0);
}

}  // namespace
