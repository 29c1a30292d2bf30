#pragma once

#include "app/battle/FightInfo.h"
#include "app/battle/FightResult.h"
#include "app/battle/FightStep.h"
#include "app/battle/FightTarget.h"
#include "app/battle/HeroRecord.h"

#include <vector>

// A fight as the server computed it, read once from the reply's `fight`
// (FightRecordParser); playback reads only this.
struct FightRecord {
    FightInfo info;
    std::vector<HeroRecord> team_l;
    std::vector<HeroRecord> team_r;
    std::vector<FightTarget> start;
    std::vector<FightStep> process;
    FightResult result;
};
