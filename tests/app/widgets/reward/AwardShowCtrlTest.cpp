/*
 * Checks the award reveal: where the big role cards are placed, how small items are split off into
 * a strip, and what a tap does in each phase. A tap during the reveal puts everything in place at
 * once, and a tap after it has finished closes it. The layout is a static calculation tested by
 * itself, and a screen test then compares the cards on show with its result. Closing a modal
 * reveal takes it off the frame's stack, while a reveal in a scene of its own goes back to the
 * scene beneath or on to the drawing.
 */
#include "app/core/AppScene.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/reward/DrawingView.h"
#include "app/widgets/reward/support/RewardWorld.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "app/core/state/AppGlobals.h"
#include "quillkit/display/DisplayScreen.h"

#include <cmath>

using rewardtest::RewardWorld;

namespace {

class AwardShowTest : public RewardWorld {
protected:
    // A reveal of `small` items and `big` role cards, interleaved, presented as a modal view.
    std::shared_ptr<AwardShowCtrl> present(size_t small, size_t big)
    {
        Json list = Json::array();
        // entries(9, ...) yields items for the strip and entries(1, ...) yields role cards; mixing
        // them shows that the reveal separates them itself, whatever their place in the list.
        const Json items = entries(9, small);
        const Json cards = entries(1, big);
        for (size_t i = 0; i < std::max(small, big); ++i) {
            if (i < small)
                list.push_back(items[i]);
            if (i < big)
                list.push_back(cards[i]);
        }
        auto reveal = BaseCtrl::create<AwardShowCtrl>(list);
        frame->presenModelViewCtrl(reveal);
        return reveal;
    }
};

}  // namespace

TEST(AwardShowLayout, PlacesCardsByCountAsTheLayoutTableSays)
{
    const engine::Size screen{750, 1334};
    struct Case {
        size_t count;
        size_t placed;
        float scale;
        engine::Vec2 first;
        engine::Vec2 last;
    };
    // Grids are centred 70 units below the middle of the screen: (1334 - 140) / 2 = 597 instead of
    // 667.
    const float gridMid = (1334 - 140) / 2.f;
    // From four cards on, four columns stand 183.8 apart, starting at x = 375 - 367.6 + 12.8 +
    // 85.5 = 105.7. With 13 cards the last is alone in the fourth row, back at that x and 864
    // below the first. No more than 13 are placed, so 14 ends at the same spot.
    const Case cases[] = {
        {0, 0, 0, {}, {}},
        {1, 1, 1, {375, 667}, {375, 667}},
        {2, 2, 1, {187.5f, 667}, {562.5f, 667}},
        {3, 3, 0.8f, {125, 667}, {625, 667}},
        {4, 4, 0.57f, {375 - 367.6f + 12.8f + 85.5f, gridMid}, {375 - 367.6f + 12.8f + 85.5f + 3 * 183.8f, gridMid}},
        {13, 13, 0.57f, {375 - 367.6f + 98.3f, gridMid + 432}, {375 - 367.6f + 98.3f, gridMid - 432}},
        {14, 13, 0.57f, {375 - 367.6f + 98.3f, gridMid + 432}, {375 - 367.6f + 98.3f, gridMid - 432}},
    };
    for (const Case& c : cases) {
        const auto spots = AwardShowCtrl::bigCardLayout(c.count, screen, 0);
        ASSERT_EQ(spots.size(), c.placed) << c.count;
        // front() and back() need at least one spot, and a count of 0 gives none.
        if (spots.empty())
            continue;
        EXPECT_FLOAT_EQ(spots.front().scale, c.scale) << c.count;
        EXPECT_NEAR(spots.front().centre.x, c.first.x, 0.01) << c.count;
        EXPECT_NEAR(spots.front().centre.y, c.first.y, 0.01) << c.count;
        EXPECT_NEAR(spots.back().centre.x, c.last.x, 0.01) << c.count;
        EXPECT_NEAR(spots.back().centre.y, c.last.y, 0.01) << c.count;
    }
    // The strip's second row lowers every card.
    EXPECT_FLOAT_EQ(AwardShowCtrl::bigCardLayout(1, screen, -140).front().centre.y, 527);
}

TEST_F(AwardShowTest, SplitsSmallEntriesIntoTheStripAndLowersCardsFromTheSixth)
{
    const engine::Size screen{display::width(), display::height()};
    for (const size_t small : {0u, 5u, 6u, 12u}) {
        for (const size_t big : {1u, 5u, 13u}) {
            auto reveal = present(small, big);
            // The tap comes only 0.1 s in, since a tap on a finished reveal would close it.
            m_harness.advance(0.1);
            tapAndSettle(engine::Vec2{10, 10});            // skip: everything in place at once
            ASSERT_TRUE(reveal->aniFinish());
            EXPECT_EQ(reveal->smallFaces().size(), small);
            EXPECT_EQ(reveal->number(), small >= 6 ? 2 : 1) << small;
            // The sixth small item starts a second strip row, which lowers the cards by 140.
            const auto spots = AwardShowCtrl::bigCardLayout(big, screen, small >= 6 ? -140 : 0);
            ASSERT_EQ(reveal->bigCards().size(), spots.size());
            for (size_t i = 0; i < spots.size(); ++i) {
                EXPECT_FLOAT_EQ(reveal->bigCards()[i]->getScaleX(), spots[i].scale);
                EXPECT_NEAR(reveal->bigCards()[i]->getPositionY(), spots[i].centre.y, 0.01);
            }
            frame->dismissAllModelViewCtrl();
        }
    }
}

TEST_F(AwardShowTest, BigCardsCarryTheOutlinedNameInTheirQualityColour)
{
    auto reveal = present(0, 3);
    tapAndSettle(engine::Vec2{10, 10});                   // every card in place
    ASSERT_EQ(reveal->bigCards().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* name = dynamic_cast<engine::Label*>(reveal->bigCards()[i]->getChildByName("bigCardName"));
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->getString(), "e" + std::to_string(i));
        EXPECT_FLOAT_EQ(name->getFontSize(), 36);
        EXPECT_EQ(name->getOutlineWidth(), 2) << "the name form of players and cards";
        EXPECT_FLOAT_EQ(name->getLetterSpacing(), -2);
        EXPECT_EQ(name->getColor(), gameSys().blueColor) << "sort 2";
    }
}

TEST_F(AwardShowTest, FirstTapSkipsTheRevealAndTheSecondClosesTheModal)
{
    auto reveal = present(7, 4);
    m_harness.advance(0.3);                               // faces still appearing, no card yet
    EXPECT_TRUE(reveal->bigCards().empty());
    tapAndSettle(engine::Vec2{10, 10});
    EXPECT_EQ(reveal->tapCount(), 1);
    EXPECT_TRUE(reveal->aniFinish());
    EXPECT_EQ(reveal->bigCards().size(), 4u);
    for (const auto& face : reveal->smallFaces())
        EXPECT_TRUE(face->isVisible());
    // A step of the skipped reveal still waiting to run would add cards to the four already
    // placed.
    m_harness.advance(5);                                 // nothing of the old reveal runs on
    EXPECT_EQ(reveal->bigCards().size(), 4u);
    EXPECT_EQ(frame->modalCount(), 1u);
    tapAndSettle(engine::Vec2{10, 10});
    EXPECT_EQ(frame->modalCount(), 0u);
}

TEST_F(AwardShowTest, AFinishedRevealClosesOnTheFirstTap)
{
    auto reveal = present(2, 3);
    // 1.1 s is enough for two small items and three cards to appear without a tap.
    m_harness.advance(0.4 + 0.6 + 0.1);
    EXPECT_TRUE(reveal->aniFinish());
    tapAndSettle(engine::Vec2{10, 10});
    EXPECT_EQ(frame->modalCount(), 0u);
}

TEST_F(AwardShowTest, OwnSceneClosesToTheDrawingOrBackToTheSceneBeneath)
{
    for (const bool withDrawing : {false, true}) {
        m_harness.runEmptyScene();
        // The scene to return to, read before the reveal's scene is pushed over it.
        engine::Scene* beneath = m_harness.scene();
        const Json drawing = withDrawing ? Json{{"face", {{"type", 1}, {"ico", 3}}}, {"list", Json::object()}} : Json();
        auto reveal = BaseCtrl::create<AwardShowCtrl>(entries(1, 2), true, drawing, 1);
        m_harness.runtime().pushScene(createScene(reveal));
        // The first tap skips the reveal and the second closes it, which either pops the scene or
        // shows the drawing.
        tapAndSettle(engine::Vec2{10, 10});
        tapAndSettle(engine::Vec2{10, 10});
        if (!withDrawing) {
            EXPECT_EQ(m_harness.scene(), beneath);
            continue;
        }
        ASSERT_NE(m_harness.findByClass("DrawingView"), nullptr);
        tapAndSettle(engine::Vec2{10, 10});                // the drawing, after a fight, pops to the main scene
        EXPECT_EQ(m_harness.scene(), beneath);
    }
}
