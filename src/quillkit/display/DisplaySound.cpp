#include "quillkit/display/DisplaySound.h"

#include "data/JsonRead.h"
#include "quillkit/Theme.h"
#include "quillkit/display/ToolkitAudio.h"

#include <array>
#include <cmath>

namespace display {

namespace {

// A known track: its constant, its id, and for the numbered ones the stem of
// the file and the player field that numbers it.
struct TrackRow {
    const char* path;
    int id;
    const char* numberedStem;                 // nullptr: plays `path`
    const char* numberField;
};

constexpr std::array kTracks{
    TrackRow{MUSIC_PATH_WELCOME, 1, nullptr, nullptr},
    TrackRow{MUSIC_PATH_ZHUCE, 2, nullptr, nullptr},
    TrackRow{MUSIC_PATH_ZHUYE, 100, "sound/zhuye", "sound_1"},
    TrackRow{MUSIC_PATH_FIGHT_MENU, 200, "sound/fightMenu", "sound_2"},
    TrackRow{MUSIC_PATH_PK1, 5, nullptr, nullptr},
    TrackRow{MUSIC_PATH_PK2, 6, nullptr, nullptr},
};

// The track number of a player field; anything but a whole number reads as 1,
// as the number becomes part of a file name.
int trackNumber(const char* key)
{
    const std::optional<double> value = asNumber(Theme::get().userField(key));
    if (!value || *value != std::trunc(*value) || std::fabs(*value) > 1e6)
        return 1;
    return static_cast<int>(*value);
}

}  // namespace

MusicTrack musicTrack(std::string_view path)
{
    for (const TrackRow& row : kTracks) {
        if (path != row.path)
            continue;
        if (!row.numberedStem)
            return {row.id, row.path};
        const int n = trackNumber(row.numberField);
        return {row.id + n, row.numberedStem + std::to_string(n) + ".mp3"};
    }
    return {0, std::string(path)};
}

std::optional<int> Sound(std::string_view path, bool loop)
{
    if (!Theme::get().soundOn() || path.empty())
        return std::nullopt;
    return ToolkitAudio::engine().playEffect(std::string(path), loop);
}

void UnSound(std::optional<int> id)
{
    if (id)
        ToolkitAudio::engine().stopEffect(*id);
}

void Music(std::string_view path, bool /*loop: music always loops*/, bool force)
{
    if (path.empty())
        return;
    const MusicTrack track = musicTrack(path);
    if (!Theme::get().musicOn())
        return;
    if (track.id != ToolkitAudio::currentMusicId() || force) {
        ToolkitAudio::setCurrentMusicId(track.id);
        ToolkitAudio::engine().stopMusic();
        ToolkitAudio::engine().playMusic(track.file);
    } else {
        ToolkitAudio::engine().resumeMusic();
    }
}

void UnMusic()
{
    ToolkitAudio::engine().stopMusic();
}

void PauseMusic()
{
    ToolkitAudio::engine().pauseMusic();
}

void ResumeMusic()
{
    ToolkitAudio::engine().resumeMusic();
}

}  // namespace display
