#pragma once

#include "data/Json.h"

// One room of the guild boss room list, as the list reply gives it: `no` (the
// key the pushes name it by), `room_no`, `roomId`, `face`, `card_name`,
// `online_num` and `blood`. These readers give what the raid screen sends.
class GuildBossRoomRecord {
public:
    // The room the raid names in its requests and packets: `roomId`, else `no`.
    [[nodiscard]] static Json roomId(const Json& room);
    [[nodiscard]] static Json roomNo(const Json& room);
};
