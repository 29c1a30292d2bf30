#pragma once

#include <string>

// The player's bullet-comment switches, one boolean per kind in the key-value
// store under "DANMU_CLOSESTATE_KEY<kind>": true hides that kind. Kind 1 gates
// pushed world and guild lines, 2 boss remarks, 345 a stage's stored comments.
// Read afresh for every comment; every write is flushed.
class BulletCommentSwitches {
public:
    static constexpr const char* kKeyPrefix = "DANMU_CLOSESTATE_KEY";

    [[nodiscard]] static bool danmuIsclose(int kind);
    static void setDanmuCloseState(int kind, bool off);
    // The caption of a kind's check box.
    [[nodiscard]] static std::string caption(int kind);
};
