#pragma once

#include "data/Json.h"

#include <string>

// One stage of a chapter map, read from the record the map keeps whole and
// hands to the stage modal.
struct StageRecord {
    std::string stageName;        // the plate under the face
    int star = 0;
    int tStar = 0;
    bool show = false;            // `show` 1: open, its face visible
    bool boss = false;            // `boss` 1: the boss slot at scale 1.2
    bool light = false;           // `light` 1: the current stage (plate, glow, newcomer arrow)

    [[nodiscard]] static StageRecord from(const Json& row);
};
