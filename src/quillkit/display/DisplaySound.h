#pragma once

#include "quillkit/display/MusicTrack.h"

#include <optional>
#include <string>
#include <string_view>

// Background music by track and sound effects by file, with the player's switches.
namespace display {

// Background tracks, asked for through Music. The home and fight-menu tracks play
// the file numbered by the player fields `sound_1` and `sound_2` (see Theme).
inline constexpr const char* MUSIC_PATH_WELCOME = "sound/welcome.mp3";
inline constexpr const char* MUSIC_PATH_ZHUCE = "sound/zhuce.mp3";
inline constexpr const char* MUSIC_PATH_ZHUYE = "sound/zhuye1.mp3";
inline constexpr const char* MUSIC_PATH_FIGHT_MENU = "sound/fightMenu1.mp3";
inline constexpr const char* MUSIC_PATH_PK1 = "sound/PK1.mp3";
inline constexpr const char* MUSIC_PATH_PK2 = "sound/PK2.mp3";

// Sound effects, played through Sound.
inline constexpr const char* SOUND_PATH_CLICK = "sound/dianji.mp3";
inline constexpr const char* SOUND_PATH_GETCARD = "sound/getCard.mp3";
inline constexpr const char* SOUND_PATH_FIGHTWIN = "sound/fightWin.mp3";
inline constexpr const char* SOUND_PATH_FIGHTLOSE = "sound/fihgtLose.mp3";
inline constexpr const char* SOUND_PATH_LEVELUP = "sound/levelUp.mp3";
inline constexpr const char* SOUND_PATH_LEVELUP1 = "sound/levelUp_1.mp3";
inline constexpr const char* SOUND_PATH_PRINT = "sound/print.mp3";
inline constexpr const char* SOUND_PATH_SHOUJI = "sound/shouji.mp3";
inline constexpr const char* SOUND_PATH_SHOUJI2 = "sound/shouji2.mp3";
inline constexpr const char* SOUND_PATH_SHOUJI3 = "sound/shouji3.mp3";
inline constexpr const char* SOUND_PATH_HXCZ = "sound/huixing.mp3";
inline constexpr const char* SOUND_PATH_SHENGJIAN = "sound/shengjian.mp3";
inline constexpr const char* SOUND_PATH_JIAXUE = "sound/jiaxue.mp3";
inline constexpr const char* SOUND_PATH_JIGUANG = "sound/jiguang.mp3";
inline constexpr const char* SOUND_PATH_PETAL = "sound/petal.mp3";
inline constexpr const char* SOUND_PATH_SHANDIAN = "sound/shandian.mp3";
inline constexpr const char* SOUND_PATH_BINGCI = "sound/bingci.mp3";
inline constexpr const char* SOUND_PATH_ZYZT = "sound/zengyizhuangtai.mp3";
inline constexpr const char* SOUND_PATH_LIANHUA = "sound/lianhua.mp3";
inline constexpr const char* SOUND_PATH_KPYD = "sound/kapaiyidong.mp3";
inline constexpr const char* SOUND_PATH_SHAIZI = "sound/shaizi.mp3";
inline constexpr const char* SOUND_PATH_DONGJIE = "sound/dongjie.mp3";
inline constexpr const char* SOUND_XYZ_SOUND = "sound/xyzwind5.mp3";

// Special-move sounds of the skill animations.
inline constexpr const char* SOUND_PATH_FLAMEBIRD = "sound/flamebird.mp3";
inline constexpr const char* SOUND_PATH_SKYDRAGON = "sound/skydragon.mp3";
inline constexpr const char* SOUND_PATH_SKYBOLT = "sound/skybolt.mp3";
inline constexpr const char* SOUND_PATH_STARBARRAGE = "sound/starbarrage.mp3";
inline constexpr const char* SOUND_PATH_RINGBLADE = "sound/ringblade.mp3";
inline constexpr const char* SOUND_PATH_NEEDLEBARRAGE = "sound/needlebarrage.mp3";
inline constexpr const char* SOUND_PATH_THUNDERSTRIKE = "sound/thunderstrike.mp3";
inline constexpr const char* SOUND_PATH_FROSTBURST = "sound/frostburst.mp3";
inline constexpr const char* SOUND_PATH_BULLCHARGE = "sound/bullcharge.mp3";
inline constexpr const char* SOUND_PATH_STARBURST = "sound/starburst.mp3";

// Skill themes: longer pieces, played as effects through Sound, not as music.
inline constexpr const char* MUSIC_CARNELIAN1 = "sound/carnelian1.mp3";
inline constexpr const char* MUSIC_CARNELIAN2 = "sound/carnelian2.mp3";
inline constexpr const char* MUSIC_MALACHITE1 = "sound/malachite1.mp3";
inline constexpr const char* MUSIC_MALACHITE2 = "sound/malachite2.mp3";
inline constexpr const char* MUSIC_EMERALD1 = "sound/emerald1.mp3";
inline constexpr const char* MUSIC_EMERALD2 = "sound/emerald2.mp3";
inline constexpr const char* MUSIC_SPINEL = "sound/spinel.mp3";
inline constexpr const char* MUSIC_JET = "sound/jet.mp3";
inline constexpr const char* MUSIC_JADE = "sound/jade.mp3";
inline constexpr const char* MUSIC_BERYL1 = "sound/beryl1.mp3";
inline constexpr const char* MUSIC_BERYL2 = "sound/beryl2.mp3";
inline constexpr const char* MUSIC_TOURMALINE = "sound/tourmaline.mp3";
inline constexpr const char* MUSIC_RUBY = "sound/ruby.mp3";
inline constexpr const char* MUSIC_AMBER = "sound/amber.mp3";
inline constexpr const char* MUSIC_SUNSTONE1 = "sound/sunstone1.mp3";
inline constexpr const char* MUSIC_SUNSTONE2 = "sound/sunstone2.mp3";
inline constexpr const char* MUSIC_SUNSTONE3 = "sound/sunstone3.mp3";
inline constexpr const char* MUSIC_SUNSTONE4 = "sound/sunstone4.mp3";
inline constexpr const char* MUSIC_OBSIDIAN = "sound/obsidian.mp3";
inline constexpr const char* MUSIC_PERIDOT = "sound/peridot.mp3";
inline constexpr const char* MUSIC_PEARL = "sound/pearl.mp3";   // the dragon swarm of the nine-projectile rain

// The id and file of a track; the numbered tracks read the player fields at each call.
[[nodiscard]] MusicTrack musicTrack(std::string_view path);

// Plays the effect while sound is on; its id, else nothing.
std::optional<int> Sound(std::string_view path, bool loop = false);
void UnSound(std::optional<int> id);

// Starts the track when its id differs from the current one, or with force, and
// then always looping; the same id only resumes. With music off nothing happens
// and the current id stays.
void Music(std::string_view path, bool loop = true, bool force = false);
void UnMusic();
void PauseMusic();
void ResumeMusic();

}  // namespace display
