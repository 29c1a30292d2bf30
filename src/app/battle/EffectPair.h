#pragma once

#include "data/Json.h"

#include <string>
#include <string_view>
#include <vector>

// One [key, value] pair of an effect list, as the record holds it. A pair that
// cannot play keeps the reason it will be skipped; the effect vocabulary logs
// that reason when the list plays.
struct EffectPair {
    enum class Problem { None, NotAList, NoKey, NoValue };

    std::string key;                            // text, or a number printed; "" without a key
    Json value;                                 // null without a value
    Problem problem = Problem::None;

    [[nodiscard]] bool playable() const { return problem == Problem::None; }
    // The debug-log line of a pair that is skipped, "" for a playable one.
    [[nodiscard]] std::string_view skipLine() const;
};

using EffectList = std::vector<EffectPair>;
