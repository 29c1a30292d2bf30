#pragma once

#include "data/Json.h"

#include <string>

// The data of a sweep reply as the sweep board reads it; the stage screens read
// `skip_fight` and `sweep` themselves.
struct SweepReply {
    Json money = Json::array();                 // MoneyValue entries with `name`
    std::string level;
    int exp_begin = 0;                          // percent
    int exp_end = 0;
    Json award = Json::array();                 // CardRecord entries of the strip
    Json award_draft;                           // null: no drawing screen

    // Any reply: missing or mistyped fields take the defaults above.
    [[nodiscard]] static SweepReply fromJson(const Json& data);
};
