#pragma once

#include "data/Json.h"

#include <string_view>

// What the raids keep beyond one raid screen: the last `my_atk` object each
// variant saw, kept by a later record without one and by the next screen of
// that variant. A raid's own reset leaves it; the logout replaces it.
struct RaidsState {
    static constexpr std::string_view kModule = "RaidCtrl";
    Json worldLastMyAtk;
    Json guildLastMyAtk;
};
