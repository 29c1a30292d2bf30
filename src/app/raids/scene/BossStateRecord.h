#pragma once

#include "data/Json.h"

#include <cstdint>
#include <optional>
#include <string>

// The raid record of the state replies, the attack replies and the attack
// pushes: a plain JSON object whose every field is optional. These readers
// give the few fields the raid controller decides on.
class BossStateRecord {
public:
    // `wbb_state` as text ("2" for 2 and "2"); nothing when the record has none.
    [[nodiscard]] static std::optional<std::string> stateText(const Json& record);
    // A `boss` with a `killer`: the boss is dead.
    [[nodiscard]] static bool hasKiller(const Json& record);
    [[nodiscard]] static bool hasBoss(const Json& record);

    // The running number and the step of an attack push's data; nothing unless
    // both are present and convert to numbers.
    struct AttackNumbers {
        std::int64_t atk_num = 0;
        std::int64_t atk_len = 0;
    };
    [[nodiscard]] static std::optional<AttackNumbers> attackNumbers(const Json& data);
};
