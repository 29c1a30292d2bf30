#pragma once

#include "data/Json.h"

// What the right side of a guild list row shows, from the row's `btn`: the
// apply button (also when `btn` is absent), the applied stamp, or nothing.
enum class GuildApplyState { None = 0, Apply = 1, Applied = 2 };

// Absent counts as the button; 0 and any value but 1 and 2 show nothing.
[[nodiscard]] GuildApplyState guildApplyState(const Json& btn);
