/*
 * Checks how flying comments are dealt out to lanes, how long they take to cross and when a queued
 * one may start. Single comments go through showMsgWithText, which adds to a wait kept per lane,
 * while showMsgArray plays a batch without touching those waits. The overlay runs in a bare engine
 * runtime stepped by hand at 60 frames a second, so times are exact to a frame. The waits are read
 * through a static call and belong to no single overlay, so module state is replaced around each
 * run.
 */
#include "app/chat/BarrageOverlay.h"
#include "app/core/AppScene.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/TestApp.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One overlay of a given screen height on the null renderer, in a running scene.
class BarrageOverlayTest : public ::testing::Test {
protected:
    // Can be called again within a test to change the height. The old overlay reference is dropped
    // before the runtime it ran in is replaced, and the zero step lets the new scene start without
    // any time passing.
    void open(float height)
    {
        gameState().modules().replace("BarrageCtrl");
        overlay.reset();
        runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(), engine::Size{750, height});
        overlay = engine::Node::create<BarrageOverlay>(engine::Size{750, height});
        auto scene = engine::Node::create<engine::Scene>();
        scene->addChild(overlay);
        runtime->runWithScene(scene);
        runtime->step(0);
    }
    void TearDown() override
    {
        gameState().modules().replace("BarrageCtrl");
        overlay.reset();
        runtime.reset();
    }
    void advance(double seconds)
    {
        // Rounded rather than cut off, since a product such as 6.9 * 60 may fall just below 414
        // and lose a frame.
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames)
            runtime->step(1.0f / 60);
    }
    [[nodiscard]] size_t comments() const { return overlay->getChildrenCount(); }

    // Declared first, so it is built before the runtime and overlay and destroyed after them.
    apptest::TestApp app;
    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<BarrageOverlay> overlay;
};

TEST_F(BarrageOverlayTest, LanesFollowTheScreenHeight)
{
    struct Case {
        float height;
        int lanes;
    };
    // The cases fit one lane for each full 40 above a height of 700, and at least one: 1334 gives
    // 634 / 40, so 15, and 739 gives 1. The centres below are 40 apart as well, from 58 to 618
    // below the top over 14 steps.
    for (const Case c : {Case{1334, 15}, Case{739, 1}, Case{780, 2}, Case{700, 1}, Case{600, 1}}) {
        open(c.height);
        EXPECT_EQ(overlay->laneCount(), c.lanes) << c.height;
    }
    open(1334);
    EXPECT_FLOAT_EQ(overlay->laneCentre(1), 1334 - 58);
    EXPECT_FLOAT_EQ(overlay->laneCentre(15), 1334 - 618);
    std::vector<int> lanes;
    for (int i = 0; i < 16; ++i)
        lanes.push_back(overlay->createMsgAction({{"msg", "x"}}).lane);
    EXPECT_EQ(lanes[14], 15);
    EXPECT_EQ(lanes[15], 1) << "the sixteenth comment starts again at the top";
}

TEST_F(BarrageOverlayTest, ASeededDrawKeepsTheCrossingTimeInItsLanesRange)
{
    open(1334);
    platform::Random::shared().seed(7);
    for (int round = 0; round < 20; ++round)
        for (int lane = 1; lane <= 15; ++lane) {
            const auto comment = overlay->createMsgAction({{"msg", "x"}});
            ASSERT_EQ(comment.lane, lane);
            // Lane 1 may take 6 to 10 s, lane 5 exactly 10, and lane 15 from 10 to 20.
            const int low = 5 + std::min(5, lane), high = 5 + std::max(5, lane);
            EXPECT_GE(comment.duration, low) << lane;
            EXPECT_LE(comment.duration, high) << lane;
        }
}

TEST_F(BarrageOverlayTest, AQueuedCommentWaitsForTheOneBeforeItInItsLane)
{
    open(739);   // one lane: every comment queues behind the last
    // Lane 1 draws d from 5 + [1, 5]; seed until the first comment takes 8 s.
    for (std::uint32_t seed = 1;; ++seed) {
        platform::Random::shared().seed(seed);
        if (5 + platform::Random::shared().nativeRand(5, 1) == 8) {
            // The check above used up the draw. Seeding again rewinds the generator, so the
            // overlay draws the same number and the first comment takes 8 s.
            platform::Random::shared().seed(seed);
            break;
        }
    }
    overlay->showMsgWithText({{"msg", "first"}});
    EXPECT_DOUBLE_EQ(BarrageOverlay::laneWait(1), 8);
    advance(1.0);
    EXPECT_DOUBLE_EQ(BarrageOverlay::laneWait(1), 7) << "one timer tick";
    overlay->showMsgWithText({{"msg", "second"}});
    auto* second = overlay->getChildren().back().get();
    const float start = second->getPositionX();
    // The second comment was queued at 1 s with 7 s to wait, so it is due at 8 s. This stops at
    // 7.9 s and the next step at 8.2 s, one on each side.
    advance(6.9);
    EXPECT_FLOAT_EQ(second->getPositionX(), start) << "still waiting off the right edge";
    advance(0.3);
    EXPECT_LT(second->getPositionX(), start) << "it starts as the first leaves";
    EXPECT_EQ(comments(), 1u) << "the first has crossed and gone";
    EXPECT_DOUBLE_EQ(BarrageOverlay::laneWait(1), 0) << "a crossed comment clears its lane's wait";
    // Lane 1 takes at most 10 s and the second comment is already moving, so 11 s sees it out.
    advance(11);
    EXPECT_EQ(comments(), 0u);
}

TEST_F(BarrageOverlayTest, TheWaitsPauseWhileTheOverlayIsOffTheRunningScene)
{
    open(739);
    overlay->showMsgWithText({{"msg", "x"}});
    const double wait = BarrageOverlay::laneWait(1);
    runtime->pushScene(engine::Node::create<engine::Scene>());
    advance(3);
    EXPECT_DOUBLE_EQ(BarrageOverlay::laneWait(1), wait) << "a pushed scene stops the timer";
    EXPECT_EQ(comments(), 1u);
    runtime->popScene();
    // Two one-second ticks, with a little over so that frame rounding cannot miss the second. The
    // 3 s under the pushed scene must not count.
    advance(2.05);
    EXPECT_DOUBLE_EQ(BarrageOverlay::laneWait(1), wait - 2);
}

TEST_F(BarrageOverlayTest, ABatchFillsTheLanesFromTheCurrentOneAndPlaysOnlyItsOwn)
{
    open(1334);
    // Fifteen comments from lane 5 wrap round once: index 10 gets lane 15, index 11 lane 1 and
    // index 14 lane 4.
    overlay->setRandIndex(5);
    std::vector<Json> batch;
    for (int i = 0; i < 15; ++i)
        batch.push_back({{"msg", "m" + std::to_string(i)}});
    overlay->showMsgArray(batch);
    ASSERT_EQ(comments(), 15u);
    std::vector<float> ys, xs;
    for (const auto& child : overlay->getChildren()) {
        ys.push_back(child->getPositionY());
        xs.push_back(child->getPositionX());
    }
    EXPECT_FLOAT_EQ(ys.front(), overlay->laneCentre(5));
    EXPECT_FLOAT_EQ(ys[10], overlay->laneCentre(15));
    EXPECT_FLOAT_EQ(ys[11], overlay->laneCentre(1));
    EXPECT_FLOAT_EQ(ys.back(), overlay->laneCentre(4));
    for (int lane = 1; lane <= 15; ++lane)
        EXPECT_DOUBLE_EQ(BarrageOverlay::laneWait(lane), 0) << "a batch leaves the waits alone";
    advance(0.5);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_LT(overlay->getChildren()[i]->getPositionX(), xs[i]) << "every lane starts at once";

    // A second batch of two into lane 5: the second waits for the first of its own batch only.
    overlay->setRandIndex(5);
    // Here a and b are separate batches of one, both sent to lane 5. b starts at once although a
    // is already in that lane.
    overlay->showMsgArray(Json::array({{{"msg", "a"}}}));
    auto* a = overlay->getChildren().back().get();
    overlay->setRandIndex(5);
    overlay->showMsgArray(Json::array({{{"msg", "b"}}}));
    auto* b = overlay->getChildren().back().get();
    const float aStart = a->getPositionX(), bStart = b->getPositionX();
    advance(0.5);
    EXPECT_LT(a->getPositionX(), aStart);
    EXPECT_LT(b->getPositionX(), bStart) << "a new batch starts at once whatever the last left";
    // The slowest lane takes at most 20 s, so 25 s clears them all.
    advance(25);
    EXPECT_EQ(comments(), 0u) << "every comment crosses and goes";
}

TEST_F(BarrageOverlayTest, OwnAndSystemCommentsCarryTheirMarks)
{
    open(1334);
    USER_DATA()["uid"] = "100001";
    struct Case {
        Json message;
        bool bar, backing;
    };
    // The player's uid is stored as text, yet the number 100001 matches it. An empty sys object is
    // enough for the system marks, and a comment can carry both kinds.
    const std::vector<Case> cases{
        {{{"msg", "mine"}, {"uid", 100001}}, true, false},
        {{{"msg", "notice"}, {"sys", Json::object()}}, false, true},
        {{{"msg", "other"}, {"uid", 5}}, false, false},
        {{{"uid", 100001}, {"sys", Json::object()}}, true, true},   // no text still flies, with both
    };
    for (const Case& c : cases) {
        auto comment = overlay->createMsgAction(c.message);
        EXPECT_EQ(comment.holder->getChildByName("ownBar") != nullptr, c.bar) << c.message;
        EXPECT_EQ(comment.holder->getChildByName("sysBacking") != nullptr, c.backing) << c.message;
        EXPECT_EQ(comment.holder->getChildByName("sysHorn") != nullptr, c.backing) << c.message;
    }
}

}  // namespace
