/*
 * Plain lookups in a room's list row, where a missing `roomId` gives way to `no`.
 */
#include "app/raids/rooms/GuildBossRoomRecord.h"

#include "data/JsonRead.h"

Json GuildBossRoomRecord::roomId(const Json& room)
{
    const Json& id = field(room, "roomId");
    return isAbsent(id) ? field(room, "no") : id;
}

Json GuildBossRoomRecord::roomNo(const Json& room)
{
    return field(room, "room_no");
}
