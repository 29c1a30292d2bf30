#pragma once

#include "app/battle/EffectPair.h"

#include <optional>
#include <string>

// The `do` of an action step. A default actor is the empty object.
struct FightActor {
    std::optional<std::string> no;              // absent: the first combatant on the field acts
    int atk = 0;                                // skill id
    int atk_s = 0;                              // 1: a named attack
    EffectList ef;
    bool revolt = false;                        // set unless absent, null or false
};
