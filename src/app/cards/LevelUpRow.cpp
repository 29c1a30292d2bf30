/*
 * Turns one level's JSON row into a struct, leaving `exp` unset when the row holds no number for
 * it.
 */
#include "app/cards/LevelUpRow.h"

#include "data/JsonRead.h"

#include <string>

std::optional<LevelUpRow> LevelUpRow::of(const Json& table, int level)
{
    const Json& row = field(table, std::to_string(level));
    if (isAbsent(row))
        return std::nullopt;
    LevelUpRow result;
    if (const auto exp = asNumber(field(row, "exp")))
        result.exp = *exp;
    result.up = readArray(row, "up");
    return result;
}
