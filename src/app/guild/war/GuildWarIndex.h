#pragma once

#include "data/Json.h"

#include <string>

// The guild war index: the phase, its time left, the player's guild and its
// standing, read with their defaults. `data` keeps the whole reply.
struct GuildWarIndex {
    static constexpr int kNeverBidding = 9;

    Json data = Json::object();
    int state = 0;
    int downtime = 0;
    std::string step;
    Json myGuild = Json::object();
    Json current = Json::object();
    int rptState = kNeverBidding;
    int showBtn = 0;

    [[nodiscard]] static GuildWarIndex read(const Json& reply);
    // Signed up: bidding (1) or never bidding (9).
    [[nodiscard]] bool signedUp() const { return rptState == 1 || rptState == kNeverBidding; }
};
