#pragma once

#include "data/Json.h"

#include <optional>

// One row of the level-up screen's level table (keyed by the level as decimal
// text): the experience bound of that level and the stat previews at it.
struct LevelUpRow {
    std::optional<double> exp;                    // absent in the row
    Json up = Json::array();

    // The row of `level`; none when the table has no such row.
    [[nodiscard]] static std::optional<LevelUpRow> of(const Json& table, int level);
};
