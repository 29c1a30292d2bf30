#pragma once

#include "data/Json.h"

// The records a raid screen keeps at module level, one set per variant and
// shared by every screen of that variant; null is none.
struct RaidModuleState {
    Json currentBossData;    // the last record drawn
    Json deferredBossData;   // a kill push held back during the player's own attack
    Json lastMyAtk;          // the last `my_atk` seen; a record without one keeps it
};
