#pragma once

#include "data/Json.h"

// What a draft needs and makes, as the draft choice answers: the materials in
// display order, how fast the wheel turns and the equipment that comes out.
struct ForgeDetail {
    Json stuffList = Json::array();               // each with `id`, `need_num`, `i_num` and the face fields
    int requiredStuff = 0;                        // 1: the quick wheel
    Json equipInfo;

    [[nodiscard]] static ForgeDetail fromJson(const Json& detail);
    // Seconds per 120 degrees of the wheel for this detail.
    [[nodiscard]] float wheelSpeed() const { return requiredStuff == 1 ? 0.3f : 0.8f; }
};
