/*
 * Picks one of two tracks; unknown kinds need no handling.
 */
#include "app/widgets/reward/RewardMusic.h"

#include "quillkit/display/DisplaySound.h"

void restoreRewardMusic(int musicKind)
{
    display::Music(musicKind == 1 ? display::MUSIC_PATH_FIGHT_MENU : display::MUSIC_PATH_ZHUYE);
}
