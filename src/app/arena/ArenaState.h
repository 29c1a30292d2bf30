#pragma once

#include "data/Json.h"

#include <string_view>

// What an arena ladder keeps beyond its screen: the last ladder reply and its rows.
struct ArenaLadder {
    Json reply = Json::object();
    Json rows = Json::array();
};

// The server arena's ladder.
struct ArenaState : ArenaLadder {
    static constexpr std::string_view kModule = "ArenaCtrl";
};

// The cross-server arena's ladder, with the tips of its opening reply and the
// box list its bottom bar was last drawn from.
struct CosmosArenaState : ArenaLadder {
    static constexpr std::string_view kModule = "CosmosArenaCtrl";
    Json tips;
    Json boxes = Json::array();
};
