#pragma once

#include "app/events/boards/TreasureMapEntry.h"
#include "data/Json.h"

#include <vector>

// One stage of the treasure board, as the entry reply and a cleared stage's
// `next_stage` give it. The header fields (`times`, `t_times`, `need_money`,
// `stage_name`) stay in `payload`, read where they are shown.
struct TreasureStageRecord {
    std::vector<TreasureMapEntry> map;             // the last entry is the goal
    int tokenX = 0;                                // `act_duobao`: where the token stands
    int tokenY = 0;
    int stageId = 0;
    Json face = Json::object();                    // the stage's picture; `type` 1 when missing
    Json award = Json::array();                    // the strip's twelve entries (entry reply only)
    Json reset;                                    // the reset text; null when absent
    Json currDay;                                  // sent back with every throw
    Json stageClear;                               // a cleared stage's panel record, or null
    Json payload;

    [[nodiscard]] static TreasureStageRecord read(const Json& payload);
};
