/*
 * Checks background music and sound effects by counting the calls that reach the audio backend. A
 * path maps to a track with an id and a file, and for some tracks a number in the user data picks
 * both. Music compares that id with the current one in ToolkitAudio to choose between starting and
 * resuming, unless force is given. The music and sound switches stop calls before they reach the
 * backend.
 */
#include "DisplayFixture.h"

#include "quillkit/display/DisplaySound.h"

namespace {

class DisplaySound : public DisplayFixture {
protected:
    void SetUp() override
    {
        for (const char* file : {"sound/welcome.mp3", "sound/zhuye1.mp3", "sound/zhuye2.mp3", "sound/zhuye3.mp3",
                                 "sound/fightMenu1.mp3", "sound/PK1.mp3", "sound/other.mp3", "sound/dianji.mp3"})
            writeFile(file);
    }
    // The full path is part of the prefix, so starts of other tracks are not counted;
    // calls("playMusic") counts them all.
    [[nodiscard]] int started(const std::string& file) { return audio().callCount("playMusic " + fullPath(file)); }
    [[nodiscard]] int calls(const std::string& prefix) { return audio().callCount(prefix); }
};

TEST_F(DisplaySound, TracksMapToTheirIdsAndNumberedFiles)
{
    // The number may be an integer or a string of digits. It is added to a base for the track: 100
    // + 2 gives 102 for the first, 200 + 3 gives 203 for the second.
    userData()["sound_1"] = 2;
    userData()["sound_2"] = "3";
    const std::vector<std::tuple<const char*, int, std::string>> cases{
        {display::MUSIC_PATH_WELCOME, 1, "sound/welcome.mp3"},
        {display::MUSIC_PATH_ZHUCE, 2, "sound/zhuce.mp3"},
        {display::MUSIC_PATH_ZHUYE, 102, "sound/zhuye2.mp3"},
        {display::MUSIC_PATH_FIGHT_MENU, 203, "sound/fightMenu3.mp3"},
        {display::MUSIC_PATH_PK1, 5, "sound/PK1.mp3"},
        {display::MUSIC_PATH_PK2, 6, "sound/PK2.mp3"},
        {"sound/other.mp3", 0, "sound/other.mp3"},
    };
    for (const auto& [path, id, file] : cases) {
        const MusicTrack track = display::musicTrack(path);
        EXPECT_EQ(track.id, id) << path;
        EXPECT_EQ(track.file, file) << path;
    }
    // The number becomes part of a file name: anything but a whole number reads as 1.
    for (const Json& odd : {Json(nullptr), Json("../x"), Json(2.5), Json::array({2}), Json(true)}) {
        userData()["sound_1"] = odd;
        EXPECT_EQ(display::musicTrack(display::MUSIC_PATH_ZHUYE).file, "sound/zhuye1.mp3") << odd.dump();
    }
}

TEST_F(DisplaySound, MusicRestartsOnlyForANewIdOrWithForce)
{
    userData()["sound_1"] = 2;
    display::Music(display::MUSIC_PATH_ZHUYE, false);
    EXPECT_EQ(started("sound/zhuye2.mp3"), 1) << "a new id starts, looping whatever the argument says";
    EXPECT_EQ(ToolkitAudio::currentMusicId(), 102);

    display::Music(display::MUSIC_PATH_ZHUYE);
    EXPECT_EQ(started("sound/zhuye2.mp3"), 1) << "the same id only resumes";
    // The repeated call above made no resume call because the track was still playing. Only the
    // one after this pause does, which keeps the count at 1.
    display::PauseMusic();
    display::Music(display::MUSIC_PATH_ZHUYE);
    EXPECT_EQ(calls("resumeMusic"), 1);
    EXPECT_EQ(started("sound/zhuye2.mp3"), 1);

    // The path is the same, but the number moves the id from 102 to 103, and that difference
    // starts the new file without force.
    userData()["sound_1"] = 3;                              // the server changes the choice
    display::Music(display::MUSIC_PATH_ZHUYE);
    EXPECT_EQ(started("sound/zhuye3.mp3"), 1);
    EXPECT_EQ(ToolkitAudio::currentMusicId(), 103);

    display::Music(display::MUSIC_PATH_ZHUYE, true, true);
    EXPECT_EQ(started("sound/zhuye3.mp3"), 2) << "force restarts the same track";

    // An empty path starts nothing. The total of 3 is zhuye2 once and zhuye3 twice.
    display::Music("");
    EXPECT_EQ(calls("playMusic"), 3);
}

TEST_F(DisplaySound, AnUnknownTrackRightAfterStartUpNeedsForce)
{
    // A path outside the known tracks gets id 0, which equals the initial id, so the call counts
    // as a repeat. Force skips that comparison.
    display::Music("sound/other.mp3");
    EXPECT_EQ(started("sound/other.mp3"), 0) << "id 0 is the current id at start";
    display::Music("sound/other.mp3", true, true);
    EXPECT_EQ(started("sound/other.mp3"), 1);
}

TEST_F(DisplaySound, WithMusicOffNothingPlaysAndTheIdStays)
{
    // Welcome starts while music is on and sets id 1. With the switch off, neither a new id, nor
    // force, nor the matching id gets through, and the id stays 1.
    display::Music(display::MUSIC_PATH_WELCOME);
    musicOn() = false;
    display::Music(display::MUSIC_PATH_PK1);
    display::Music(display::MUSIC_PATH_PK1, true, true);
    display::Music(display::MUSIC_PATH_WELCOME);
    EXPECT_EQ(started("sound/PK1.mp3"), 0);
    EXPECT_EQ(calls("resumeMusic"), 0);
    EXPECT_EQ(ToolkitAudio::currentMusicId(), 1);

    musicOn() = true;                               // the settings screen turns it on
    // This test sets no sound_1, so the number reads as 1 and zhuye1 is the file that starts.
    display::Music(display::MUSIC_PATH_ZHUYE, true, true);
    EXPECT_EQ(started("sound/zhuye1.mp3"), 1);
    display::UnMusic();
    EXPECT_GE(calls("stopMusic"), 1);
    display::ResumeMusic();
    EXPECT_EQ(calls("resumeMusic"), 0) << "a stopped track stays stopped";
}

TEST_F(DisplaySound, SoundGivesAnIdOnlyWhileSoundIsOn)
{
    // The id is what UnSound needs to stop this one effect. The playSound count stays at 1 below,
    // since the empty path and the switched-off sound both return no id.
    const std::optional<int> id = display::Sound(display::SOUND_PATH_CLICK, true);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(calls("playSound"), 1);
    display::UnSound(id);
    EXPECT_EQ(calls("stopChannel"), 1);

    EXPECT_FALSE(display::Sound("").has_value());
    soundOn() = false;
    EXPECT_FALSE(display::Sound(display::SOUND_PATH_CLICK).has_value());
    EXPECT_EQ(calls("playSound"), 1);
    // An empty id stops nothing, so a caller can pass on the result of Sound without checking it.
    display::UnSound(std::nullopt);
    EXPECT_EQ(calls("stopChannel"), 1);
}

}  // namespace
