#pragma once

// The state drawn on a row of the stage-map tab; its icon is
// "chImage/ico_tg_state" + the number + ".png".
enum class ChapterRowState : int {
    Open = 1,      // cleared, or a copy that may be played
    Current = 2,   // the current chapter, or the newly opened copy
    Locked = 3,
};
