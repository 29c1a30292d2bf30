#pragma once

#include "app/battle/HeroRecord.h"

#include <vector>

// Both teams: the line-up of a result after a skip.
struct FightLineup {
    std::vector<HeroRecord> team_l;
    std::vector<HeroRecord> team_r;
};
