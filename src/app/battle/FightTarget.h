#pragma once

#include "app/battle/EffectPair.h"

#include <string>

// A combatant named by an action's `tag`, an effects step's `tag` or the opening's
// `start`. Entries without a slot id are dropped when the record is read.
struct FightTarget {
    std::string no;
    EffectList ef;
    int hurt = 0;                               // 1: the effects play without hit and recoil
};
