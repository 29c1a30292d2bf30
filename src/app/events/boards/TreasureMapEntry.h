#pragma once

#include "data/Json.h"

#include <string>

// One tile of the treasure board that a stage names: column `x` (1 to 7 from the
// left), row `y` (1 to 5 from the top) and the optional award face lying on it.
struct TreasureMapEntry {
    int x = 0;
    int y = 0;
    Json award;                                    // a face record, or null
    bool taken = false;                            // the award's `status` is 1

    [[nodiscard]] static TreasureMapEntry read(const Json& entry);
    // The tile key: the decimal column followed by the decimal row ("35").
    [[nodiscard]] static std::string key(int x, int y) { return std::to_string(x) + std::to_string(y); }
    [[nodiscard]] std::string key() const { return key(x, y); }
    [[nodiscard]] bool hasAward() const { return award.is_object(); }
};
