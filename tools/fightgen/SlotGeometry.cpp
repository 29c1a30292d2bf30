/*
 * Reads side and number from a slot id's two characters: "r3" is right, 3.
 */
#include "SlotGeometry.h"

namespace fightgen {

std::optional<SlotGeometry> SlotGeometry::of(const std::string& no)
{
    if (no.size() != 2 || (no[0] != 'l' && no[0] != 'r') || no[1] < '1' || no[1] > '8')
        return std::nullopt;
    return SlotGeometry{no[0] == 'l', no[1] - '0'};
}

}  // namespace fightgen
