#pragma once

#include <optional>
#include <string>

namespace fightgen {

// Where a slot id stands: its side, its number 1 to 8, its row (each number has
// its own height on the field) and its column (odd numbers front, even back).
struct SlotGeometry {
    bool left = true;
    int number = 0;

    // Nothing for a text that is not "l1" to "l8" or "r1" to "r8".
    [[nodiscard]] static std::optional<SlotGeometry> of(const std::string& no);
    [[nodiscard]] int row() const { return number; }
    [[nodiscard]] int column() const { return number % 2; }
};

}  // namespace fightgen
