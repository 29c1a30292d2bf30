#pragma once

#include "app/battle/FightLineup.h"

#include <optional>

// The fields of a fight's outcome that the fight scene reads.
struct FightResult {
    std::optional<FightLineup> team;
    std::optional<int> round;
};
