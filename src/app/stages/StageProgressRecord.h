#pragma once

#include "data/Json.h"

#include <optional>
#include <string>
#include <utility>

// What the last stage fight left for the chapter map (NEED_UPDATE_STAGE):
// every field optional.
struct StageProgressRecord {
    bool set = false;                              // a record is there at all
    bool close = false;                            // `close` 1: close the stage modal
    std::optional<Json> starTotal;
    std::optional<std::pair<int, int>> star;       // (`no` from 0, `num`)
    std::optional<int> newNo;                      // `new.no`: the stage just opened, from 0
    bool next = false;                             // `next` present: close the stage modal
    std::optional<std::string> nextStage;          // the chapter just opened
    std::optional<Json> starAward;                 // the boxes' new states

    [[nodiscard]] static StageProgressRecord from(const Json& record);
};
