#pragma once

#include "data/Json.h"

#include <string>

// One row of an activity stage list (the payload `list` of stage_act_sublist).
struct ActStageRecord {
    Json id;                      // sent when the row is opened; as text, its key in act_times
    std::string name;
    int ico = 0;                  // 0: a placeholder face
    int type = 1;
    int sort = 1;                 // row background variant
    bool open = false;            // `open` 1: playable now

    [[nodiscard]] static ActStageRecord from(const Json& row);
};
