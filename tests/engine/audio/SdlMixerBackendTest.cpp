/*
 * Runs the audio engine on the SDL mixer backend, by default with SDL's dummy audio driver, so
 * loading and playing are exercised without sound hardware. One test builds a WAV file in memory
 * and takes it through an effect and a music cycle. The other goes through the sounds of the
 * build's own art and checks that each plays both ways with nothing logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"

namespace {

// One second of 16-bit mono silence as a WAV file.
std::string silentWav()
{
    const uint32_t rate = 22050, samples = rate;
    std::string wav;
    // WAV numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written as
    // 22 56 00 00.
    const auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i) & 0xff); };
    const auto put16 = [&](uint16_t v) { wav += static_cast<char>(v & 0xff); wav += static_cast<char>(v >> 8); };
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes and 44100 bytes of
    // samples make 44136, in a file of 44144 bytes.
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    // Format 1 is plain PCM, and the 1 after it is the channel count.
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    wav.append(samples * 2, '\0');
    return wav;
}

} // namespace

TEST(AudioSdlMixer, DummyDriverPlaysAndStops)
{
    // Set before the backend is made, so SDL finds it when audio starts. The last argument, 0,
    // keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir dir;
    dir.write("sound/silence.wav", silentWav());
    engine::Files files;
    files.setSearchPaths({dir.path()});
    engine::AudioEngine audio(std::make_unique<engine::SdlMixerBackend>(), files);
    ASSERT_TRUE(audio.isDeviceOpen());

    // Looped, so the one-second sound cannot run out before the check.
    const int id = audio.playEffect("sound/silence.wav", true);
    EXPECT_TRUE(audio.isEffectPlaying(id));
    audio.stopEffect(id);
    EXPECT_FALSE(audio.isEffectPlaying(id));

    audio.playMusic("sound/silence.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    EXPECT_GT(audio.playEffect("sound/absent.mp3"), 0);
}

// The stand-in tracks are WAV data under ".mp3" names: the mixer reads music by its
// content, so every track plays, and every sound loads as an effect too.
TEST(AudioSdlMixer, StandinSoundsPlayByContentWhateverTheirName)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string art = engine::Files::defaultArtPath();
    ASSERT_FALSE(art.empty()) << "the build draws the stand-in art";
    engine::Files files;
    // With no search paths given, the sounds have to be found through the default art folder.
    files.setSearchPaths({});
    engine::AudioEngine audio(std::make_unique<engine::SdlMixerBackend>(), files);
    ASSERT_TRUE(audio.isDeviceOpen());
    std::vector<std::string> complaints;
    audio.setLogger([&](const std::string& message) { complaints.push_back(message); });

    int tracks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(art + "sound")) {
        const std::string name = "sound/" + entry.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_EQ(entry.path().extension(), ".mp3");
        audio.playMusic(name);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.stopMusic();
        const int id = audio.playEffect(name);
        EXPECT_TRUE(audio.isEffectPlaying(id));
        audio.stopEffect(id);
        ++tracks;
    }
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_GT(tracks, 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}
