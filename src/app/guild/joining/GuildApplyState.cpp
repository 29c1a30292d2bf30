/*
 * Tests for absence before reading a number, so a missing `btn` gives Apply while an unreadable
 * one gives None.
 */
#include "app/guild/joining/GuildApplyState.h"

#include "data/JsonRead.h"

GuildApplyState guildApplyState(const Json& btn)
{
    if (isAbsent(btn))
        return GuildApplyState::Apply;
    const auto value = asNumber(btn);
    if (value == 1.0)
        return GuildApplyState::Apply;
    if (value == 2.0)
        return GuildApplyState::Applied;
    return GuildApplyState::None;
}
