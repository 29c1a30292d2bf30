/*
 * Reads the team array out of the global user data and answers questions about its slots,
 * numbering them from 1 while the array counts from 0.
 */
#include "app/team/TeamSlot.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

#include <algorithm>

const Json& TeamSlot::team()
{
    return readArray(USER_DATA(), "team");
}

const Json& TeamSlot::slot(int number)
{
    // Static, so the reference returned for a number out of range stays valid after the call.
    static const Json none;
    const Json& slots = team();
    if (number < 1 || static_cast<size_t>(number) > slots.size())
        return none;
    return slots[static_cast<size_t>(number) - 1];
}

int TeamSlot::status(const Json& slot)
{
    return static_cast<int>(readInt(slot, "status", kFilled));
}

std::string TeamSlot::bidKey(const Json& slot)
{
    const std::string bid = readString(slot, "bid");
    return bid.empty() ? "null" : bid;
}

std::vector<int> TeamSlot::pageSlots(const Json& team)
{
    std::vector<int> slots;
    if (!team.is_array())
        return slots;
    // Entries past the eighth are ignored. Statuses 0, 2, 1 give pages {1, 3}.
    for (size_t i = 0; i < team.size() && i < kSlotCount; ++i)
        if (status(team[i]) != kLocked)
            slots.push_back(static_cast<int>(i) + 1);
    return slots;
}

std::string TeamSlot::levelText(const Json& slot)
{
    // A player cap of 60 and a card cap of 40 show as "level/40".
    const auto cap = std::min(readInt(USER_DATA(), "level_max", 0), readInt(slot, "level_max", 0));
    return std::to_string(readInt(slot, "level", 0)) + "/" + std::to_string(cap);
}
