#pragma once

#include "data/Json.h"

#include <string>

// One guild of the guild list as a row draws it: every text the row shows,
// empty when the server left it out.
struct GuildListRow {
    std::string level;
    std::string guildName;
    std::string ownerName;
    std::string members;          // "num/total_num", either side empty when missing
    std::string power;
    std::string slogan;
    Json face;                    // the emblem record
    Json btn;                     // the apply state as the server sent it

    [[nodiscard]] static GuildListRow from(const Json& row);
};
