#pragma once

#include "data/Json.h"

// One row of four forge drafts, as the draft list and the drawing reward give it:
// its tier, its title and the drafts (`ico` the draft id, `status` 0 locked,
// 1 newly unlocked, any other value available).
struct DraftRow {
    int sort = 1;                                 // numbers and digit texts alike; 1 when absent
    Json title;
    Json list = Json::array();

    [[nodiscard]] static DraftRow fromJson(const Json& row);
};
