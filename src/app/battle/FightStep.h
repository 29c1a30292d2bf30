#pragma once

#include "app/battle/EffectPair.h"
#include "app/battle/FightActor.h"
#include "app/battle/FightTarget.h"

#include <optional>
#include <string>
#include <vector>

// One entry of `process`. Only the fields its kind reads are filled.
struct FightStep {
    static constexpr int kRound = 1, kAction = 2, kEffectsOnOne = 3, kEffectsOnSeveral = 4;

    int t = kRound;
    std::optional<int> round;                   // kind 1
    FightActor actor;                           // kind 2: `do`
    std::vector<FightTarget> tag;               // kinds 2 and 4
    std::optional<std::string> no;              // kind 3
    EffectList ef;                              // kind 3
};
