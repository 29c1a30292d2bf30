#pragma once

#include "data/Json.h"

#include <optional>
#include <string>

// One guild on the guild war map (a challenger, the war king or an empty place),
// read with its defaults; `setType` and `war_state` are written by the map.
struct GuildWarGuild {
    static constexpr int kChallenger = 1;
    static constexpr int kEmpty = 2;
    static constexpr int kKing = 3;

    Json gid;
    std::string guildName;
    Json face = Json::object();
    float scale = 0.4f;
    std::string title;
    int moneyType = 3;
    std::string vMoney3 = "0";
    std::optional<int> atkStatus;
    int setType = kChallenger;
    int warState = 0;

    [[nodiscard]] static GuildWarGuild read(const Json& record);
    [[nodiscard]] bool sameGuild(const Json& otherGid) const;
};
