/*
 * Checks the hint badges of a face card by setting their states, letting game time pass in the
 * harness and reading back positions, rotations and opacity. SetUp attaches one face to a running
 * scene, because its badges move only as that scene's time advances. The expected values depend on
 * the time added up over the successive advance calls of a test, so changing one of them shifts
 * the animation checks after it.
 */
#include <gtest/gtest.h>

#include "app/core/support/TestApp.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "harness/EngineHarness.h"

namespace {

// A face in a running scene, so its badges move as game time passes.
class FaceHints : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_harness.runEmptyScene();
        face = display::createFace({{"type", 3}, {"ico", 2}, {"sort", 1}, {"plus", true}});
        m_harness.scene()->addChild(face);
    }

    void advance(double seconds) { m_harness.advance(seconds); }

    apptest::TestApp m_app;
    EngineHarness m_harness;
    std::shared_ptr<FaceCard> face;
};

}  // namespace

// State 0 must not build a badge just to hide it: the child count stays the same and the four
// members stay empty.
TEST_F(FaceHints, HidingAHintNeverShownChangesNothing)
{
    const size_t layers = face->getChildrenCount();
    face->setBetterState(0);
    face->setEvolState(0);
    face->setUPViewState(0);
    EXPECT_EQ(face->getChildrenCount(), layers);
    EXPECT_FALSE(face->betterIcon || face->upEvolView || face->upStateView || face->ableUseEquip);
}

TEST_F(FaceHints, BadgesMoveForeverWhileShownAndStopWhenHidden)
{
    face->setBetterState(1);
    face->setEvolState(1);
    face->setUPViewState(1);
    EXPECT_EQ(face->betterIcon->getPosition(), (engine::Vec2{132 - 32, 30}));
    EXPECT_EQ(face->upStateView->getAnchorPoint(), (engine::Vec2{1, 0}));
    EXPECT_EQ(face->upStateView->getPosition(), (engine::Vec2{132 - 10, 15}));

    advance(0.4);
    EXPECT_NEAR(face->upStateView->getRotation(), -20, 0.5) << "rocks at double speed";
    advance(0.2);
    EXPECT_NEAR(face->upEvolView->getPositionY(), 22 + 8, 0.3) << "risen after 0.6 s";
    advance(0.4);
    EXPECT_NEAR(face->betterIcon->getRotation(), 120, 1) << "turns 120 degrees a second";
    // The bob repeats every 1.2 s, so it is at the top at 0.6 s, at 0.6 + 1.2 = 1.8 s and at 0.6 +
    // 11 * 1.2 = 13.8 s.
    advance(0.8);
    EXPECT_NEAR(face->upEvolView->getPositionY(), 22 + 8, 0.3) << "up again at 1.8 s";
    advance(12);
    EXPECT_NEAR(face->upEvolView->getPositionY(), 22 + 8, 0.3) << "still bobbing: up again at 13.8 s";

    face->setBetterState(0);
    face->setEvolState(0);
    face->setUPViewState(0);
    // Read after hiding and compared a second later; at 120 degrees a second, a turn still running
    // would show clearly.
    const float turned = face->betterIcon->getRotation();
    const float rocked = face->upStateView->getRotation();
    advance(1);
    EXPECT_FALSE(face->betterIcon->isVisible() || face->upEvolView->isVisible() || face->upStateView->isVisible());
    EXPECT_FLOAT_EQ(face->betterIcon->getRotation(), turned);
    EXPECT_FLOAT_EQ(face->upStateView->getRotation(), rocked);

    face->setEvolState(1);
    EXPECT_EQ(face->upEvolView->getPosition(), (engine::Vec2{132 - 22, 22})) << "shown again from its place";
}

TEST_F(FaceHints, PlusStateFadesThePlusBadgeAndZeroHidesTheBuiltOneToo)
{
    auto built = face->plusView;
    ASSERT_TRUE(built);
    face->setPlusViewState(1);
    EXPECT_EQ(face->plusView, built) << "the same badge as the record's plus";
    ASSERT_TRUE(face->ableUseEquip);
    advance(1);
    EXPECT_LE(face->plusView->getOpacity(), 5);
    advance(1);
    EXPECT_GE(face->plusView->getOpacity(), 250);
    // The clock reaches 3.5 s here, 1 s into the second 2.5 s cycle, where the badge is faded out
    // as it was at 1 s.
    advance(0.5 + 1);
    EXPECT_LE(face->plusView->getOpacity(), 5) << "a 2.5 s cycle, forever";

    face->setPlusViewState(0);
    EXPECT_FALSE(face->plusView->isVisible());
    EXPECT_FALSE(face->ableUseEquip->isVisible());
}
