/*
 * Tests the audio engine over a fake backend that records the calls it gets as text, so a test can
 * check both what the engine answers and what it asked the backend to do. The fixture writes sound
 * files to a temporary folder, and a test calls start() first to build the engine over the fake.
 * From then on effects are followed by the ids that playEffect returns, and music by its playing
 * and paused state. Failures show up as lines in a shared list, filled by the engine's logger.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"

using engine::AudioEngine;
using engine::FakeAudioBackend;

namespace {

struct AudioEngineFake : ::testing::Test {
    TempDir dir;
    engine::Files files;
    // Not owned: it points to the backend that audio holds, so it is valid from start() until
    // audio is destroyed.
    FakeAudioBackend* fake = nullptr;
    // Declared after files, so it is destroyed before the file lookup it was built with.
    std::unique_ptr<AudioEngine> audio;
    std::vector<std::string> logged;

    void SetUp() override
    {
        dir.write("res/sound/dianji.mp3");
        dir.write("res/sound/shouji.mp3");
        dir.write("res/sound/print.mp3");
        dir.write("res/sound/welcome.mp3");
        dir.write("res/sound/broken.mp3");
        // Sounds are named relative to res, so sound/dianji.mp3 resolves to res/sound/dianji.mp3
        // in the temporary folder.
        files.setSearchPaths({dir / "res"});
    }

    // Kept apart from SetUp because a test chooses here whether opening the device fails.
    void start(bool failOpen = false)
    {
        auto backend = std::make_unique<FakeAudioBackend>();
        // The raw pointer is taken before the move below, which leaves backend empty.
        fake = backend.get();
        // Both switches are set before the engine receives the backend, so they are in place
        // however early it opens the device or loads a sound.
        fake->failOpen = failOpen;
        fake->undecodable = {dir / "res/sound/broken.mp3"};
        audio = std::make_unique<AudioEngine>(std::move(backend), files);
        audio->setLogger([this](const std::string& line) { logged.push_back(line); });
    }
};

} // namespace

TEST_F(AudioEngineFake, OpensAtLeast32Channels)
{
    start();
    ASSERT_TRUE(audio->isDeviceOpen());
    EXPECT_GE(fake->channelCount(), 32);
    std::set<int> ids;
    // Nothing finishes a channel during this loop, so all 32 effects have to sound at once. The
    // set drops duplicates and reaches 32 only if no id was given twice.
    for (int i = 0; i < 32; ++i)
        ids.insert(audio->playEffect("sound/shouji.mp3"));
    EXPECT_EQ(ids.size(), 32u);
    for (int id : ids)
        EXPECT_TRUE(audio->isEffectPlaying(id)) << id;
}

TEST_F(AudioEngineFake, LoadsEachSoundOnce)
{
    start();
    for (int i = 0; i < 3; ++i) {
        audio->playEffect("sound/dianji.mp3");
        audio->playEffect("sound/shouji.mp3");
    }
    // Two paths are played three times each: 2 loads, because a loaded sound is kept, but 3 * 2 =
    // 6 plays.
    EXPECT_EQ(fake->callCount("loadSound"), 2);
    EXPECT_EQ(fake->callCount("playSound"), 6);
}

TEST_F(AudioEngineFake, IdOfAFinishedSoundStopsNothingElse)
{
    start();
    const int first = audio->playEffect("sound/dianji.mp3");
    fake->finishChannel(0);                                   // the click ends; its channel is free again
    // This lands on channel 0, which the first effect has just left. The ids must differ although
    // the channel is the same, or the old id would reach the new sound.
    const int second = audio->playEffect("sound/print.mp3", true);
    ASSERT_NE(first, second);
    ASSERT_TRUE(audio->isEffectPlaying(second));
    EXPECT_FALSE(audio->isEffectPlaying(first));

    audio->stopEffect(first);
    // The count takes in stops of whichever channel: the stale id must not stop channel 0, where
    // the second effect is now sounding.
    EXPECT_EQ(fake->callCount("stopChannel"), 0);
    EXPECT_TRUE(audio->isEffectPlaying(second));

    audio->stopEffect(second);
    EXPECT_EQ(fake->callCount("stopChannel 0"), 1);
    EXPECT_FALSE(audio->isEffectPlaying(second));
    EXPECT_EQ(fake->calls.back(), "stopChannel 0");
    audio->stopEffect(second);                                // stopping twice does nothing more
    audio->stopEffect(0);
    audio->stopEffect(-5);
    EXPECT_EQ(fake->callCount("stopChannel"), 1);
}

TEST_F(AudioEngineFake, StopAllStopsEveryEffect)
{
    start();
    const int a = audio->playEffect("sound/print.mp3", true);
    const int b = audio->playEffect("sound/shouji.mp3");
    audio->stopAllEffects();
    // One backend call is expected for the two effects together.
    EXPECT_EQ(fake->callCount("stopAllChannels"), 1);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_FALSE(audio->isEffectPlaying(b));
    const int c = audio->playEffect("sound/shouji.mp3");       // channels are reused afterwards
    // The old id must have been forgotten: its channel may belong to c by now.
    audio->stopEffect(a);
    EXPECT_TRUE(audio->isEffectPlaying(c));
}

TEST_F(AudioEngineFake, MissingOrBrokenFilesLogOnceAndStillGiveIds)
{
    start();
    std::set<int> ids;
    for (int i = 0; i < 3; ++i) {
        ids.insert(audio->playEffect("sound/none.mp3"));
        ids.insert(audio->playEffect("sound/broken.mp3"));
        audio->playMusic("sound/nomusic.mp3");
    }
    // Three passes with two effects each give 6 distinct ids although nothing sounds, and 0 is not
    // among them.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids.count(0), 0u);
    EXPECT_EQ(logged.size(), 3u);                             // one line per path
    EXPECT_FALSE(audio->isMusicPlaying());
    // The missing effect does not get as far as loadSound, so the one call is for broken.mp3.
    EXPECT_EQ(fake->callCount("loadSound"), 1);               // the broken file is not retried either
    EXPECT_EQ(fake->callCount("playSound"), 0);
}

TEST_F(AudioEngineFake, ResumeWhilePlayingDoesNothing)
{
    start();
    audio->playMusic("sound/welcome.mp3");
    ASSERT_TRUE(audio->isMusicPlaying());
    // The backend gets the full resolved path, not the name the caller passed.
    EXPECT_EQ(fake->callCount("playMusic " + (dir / "res/sound/welcome.mp3")), 1);

    audio->resumeMusic();
    EXPECT_EQ(fake->callCount("resumeMusic"), 0);
    EXPECT_EQ(fake->callCount("playMusic"), 1);               // no restart either

    audio->pauseMusic();
    audio->pauseMusic();
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    audio->resumeMusic();
    // The second pause and the second resume find nothing to change, so neither is passed on to
    // the backend.
    EXPECT_EQ(fake->callCount("pauseMusic"), 1);
    EXPECT_EQ(fake->callCount("resumeMusic"), 1);
    EXPECT_TRUE(audio->isMusicPlaying());

    audio->stopMusic();
    audio->resumeMusic();                                     // a stopped track stays stopped
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(fake->callCount("resumeMusic"), 1);
}

TEST_F(AudioEngineFake, WithoutADeviceStillAnswersEveryCall)
{
    start(true);
    EXPECT_FALSE(audio->isDeviceOpen());
    const int looping = audio->playEffect("sound/print.mp3", true);
    const int other = audio->playEffect("sound/print.mp3");
    EXPECT_GT(looping, 0);
    EXPECT_NE(looping, other);
    audio->stopEffect(looping);
    audio->stopAllEffects();
    audio->playMusic("sound/welcome.mp3");
    // The engine keeps this state itself: music counts as playing until stopMusic, although the
    // playMusic count below stays 0.
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    audio->resumeMusic();
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(fake->callCount("playSound"), 0);
    EXPECT_EQ(fake->callCount("playMusic"), 0);
}
