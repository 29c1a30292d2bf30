/*
 * Checks which picture a frame animation shows at a given time, when it counts as done, and what
 * it leaves on the sprite. The fixture cuts four frames from one texture and gives the sprite a
 * separate original frame, and the helper shown() turns the displayed frame into a number the
 * tests can compare. Most tests drive the action by hand: startWithTarget comes first, then step
 * with chosen times, so no scene or clock is involved. The last test builds its frames from an
 * atlas written to disk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Animate.h"
#include "engine/sprites/ResourceFixture.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// Four frames of one texture, the third twice as long: they start at 0, 0.1, 0.2 and
// 0.4 s, and a round lasts 0.5 s.
class FrameAnimation : public ::testing::Test, protected ResourceFixture {
protected:
    void SetUp() override
    {
        const auto texture = renderer().createTexture(Image(40, 10));
        for (int i = 0; i < 4; ++i)
            frames.push_back(SpriteFrame::create(texture, {10.f * static_cast<float>(i), 0, 10, 10}));
        // It starts at the same corner as the first frame but is 5 x 5 instead of 10 x 10, so the
        // two can be told apart.
        original = SpriteFrame::create(texture, {0, 0, 5, 5});
        sprite->setSpriteFrame(original);
    }

    [[nodiscard]] std::shared_ptr<Animation> animation(unsigned loops = 1) const
    {
        // The numbers beside the frames are lengths in units of 0.1 s: 1 + 1 + 2 + 1 units make a
        // round of 0.5 s.
        return Animation::create({{frames[0], 1}, {frames[1], 1}, {frames[2], 2}, {frames[3], 1}}, 0.1f, loops);
    }
    // Gives the index of the displayed frame, -1 for the sprite's original and -2 for anything
    // else, so a wrong picture is not confused with an untouched sprite.
    [[nodiscard]] int shown() const
    {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i].get()))
                return static_cast<int>(i);
        return sprite->isFrameDisplayed(original.get()) ? -1 : -2;
    }

    std::vector<std::shared_ptr<SpriteFrame>> frames;
    std::shared_ptr<SpriteFrame> original;
    std::shared_ptr<Sprite> sprite = Sprite::create();
};

} // namespace

TEST_F(FrameAnimation, ReportsItsFrameCountAndLengthWhenBuilt)
{
    const auto once = animation();
    EXPECT_EQ(once->getFrameCount(), 4u);
    EXPECT_FLOAT_EQ(once->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(animation(3)->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(Animate::create(animation(3))->getDuration(), 1.5f);
    EXPECT_EQ(Animate::create(animation())->getFrameCount(), 4u);
}

TEST_F(FrameAnimation, ShowsTheFrameOfTheElapsedTimeAndSkipsFramesOnLongSteps)
{
    struct Step {
        float dt;
        int frame;
        bool done;
    };
    // Two rounds. The 0.3 s step goes from the second frame straight to the fourth.
    const std::vector<Step> steps = {
        {0.f, 0, false},  {0.05f, 0, false}, {0.05f, 1, false}, {0.3f, 3, false},
        {0.15f, 0, false}, {0.25f, 2, false}, {0.05f, 2, false}, {0.05f, 3, false}, {0.1f, 3, true},
    };
    auto animate = Animate::create(animation(2));
    animate->startWithTarget(sprite.get());
    float time = 0;
    for (const Step& step : steps) {
        time += step.dt;
        animate->step(step.dt);
        EXPECT_EQ(shown(), step.frame) << "at " << time << " s";
        EXPECT_EQ(animate->isDone(), step.done) << "at " << time << " s";
    }
}

TEST_F(FrameAnimation, OneStepPastTheEndShowsTheLastFrame)
{
    auto animate = Animate::create(animation());
    animate->startWithTarget(sprite.get());
    // Far more time than the 0.5 s round has, and the surplus must neither wrap nor run past the
    // frame list.
    animate->step(7.f);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(animate->isDone());
}

TEST_F(FrameAnimation, KeepsTheLastFrameUnlessAskedToRestoreTheOriginal)
{
    struct Case {
        bool restore;
        float played;
        int after;
    };
    // The frame for 0.25 s is the third, which covers 0.2 to 0.4 s.
    const Case cases[] = {
        {false, 0.5f, 3},   // finished: the last frame stays (the default)
        {false, 0.25f, 2},  // stopped early: the frame of that moment stays
        {true, 0.5f, -1},   // finished: the sprite's own frame is back
        {true, 0.25f, -1},  // stopped early, too
    };
    for (const Case& c : cases) {
        // The sprite is shared by the cases, and an earlier one leaves an animation frame on it.
        // The original must be back before the action starts, or that leftover would be what gets
        // restored.
        sprite->setSpriteFrame(original);
        auto anim = animation();
        anim->setRestoreOriginalFrame(c.restore);
        auto animate = Animate::create(anim);
        animate->startWithTarget(sprite.get());
        animate->step(c.played);
        // The result is read only after the stop, for finished and interrupted runs alike.
        animate->stop();
        EXPECT_EQ(shown(), c.after) << "restore " << c.restore << ", played " << c.played;
    }
}

TEST_F(FrameAnimation, LoopingForEverNeverFinishesAndWrapsItsTime)
{
    auto animate = Animate::create(animation(Animation::kForever));
    animate->startWithTarget(sprite.get());
    // Twenty steps are twenty whole rounds, so the next 0.25 s must land on the third frame as in
    // a first round.
    for (int i = 0; i < 20; ++i)
        animate->step(0.5f);
    animate->step(0.25f);
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(animate->isDone());
}

TEST_F(FrameAnimation, PlaysOnTimeInsideASequence)
{
    bool called = false;
    auto sequence = Sequence::create({Animate::create(animation()), Call::create([&] { called = true; })});
    sequence->startWithTarget(sprite.get());
    // 0.45 s is within the last frame, which starts at 0.4 s. The next 0.05 s complete the round,
    // and the call must follow in that same step.
    sequence->step(0.45f);
    EXPECT_EQ(shown(), 3);
    EXPECT_FALSE(called);
    sequence->step(0.05f);
    EXPECT_TRUE(called);
}

TEST_F(FrameAnimation, AtlasFramesPlayInByteOrderOfTheirNames)
{
    // The atlas names its texture without a folder, and the image is written next to the plist in
    // fx.
    writeImage("fx/run.png", 30, 10);
    writeText("fx/run.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
<key>run2</key><dict><key>frame</key><string>{{10,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
<key>run10</key><dict><key>frame</key><string>{{20,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
<key>run1</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>run.png</string></dict></dict></plist>)");
    const auto anim = Animation::createWithAtlas("fx/run.plist", 0.04f);
    ASSERT_EQ(anim->getFrameCount(), 3u);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.12f);
    // The names differ first at "10" against "2", where the byte 1 sorts before 2. This is neither
    // the numeric order nor the order in the plist, which lists run2 first.
    const std::vector<float> xs = {0, 20, 10};   // run1, run10, run2
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(anim->getFrames()[i].spriteFrame->getRect().origin.x, xs[i]) << i;

    // A missing atlas still gives a usable animation, only without frames, and playing it must
    // finish rather than index into an empty list.
    const auto missing = Animation::createWithAtlas("fx/none.plist", 0.1f);
    EXPECT_EQ(missing->getFrameCount(), 0u);
    auto animate = Animate::create(missing);
    animate->startWithTarget(sprite.get());
    animate->step(0.1f);
    EXPECT_TRUE(animate->isDone());
    EXPECT_EQ(shown(), -1) << "an empty animation leaves the sprite alone";
}
