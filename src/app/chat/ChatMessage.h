#pragma once

#include "data/Json.h"

#include <string>

// One chat line or bullet comment, read once from a history reply, a push or
// the client's own send. Player ids are compared as text, so 100001 and
// "100001" name the same player.
struct ChatMessage {
    std::string msg;
    int color = 1;                                // a palette index, 1 to 20
    std::string uid;                              // the comment's sender id, as text ("" when none)
    Json user;                                    // the sender record, or null
    bool system = false;                          // `sys` present
    Json sys;                                     // the system line's action record

    [[nodiscard]] static ChatMessage read(const Json& record);
    // Whether `uid` names the player of USER_DATA.
    [[nodiscard]] static bool isPlayer(const Json& uid);
    [[nodiscard]] bool isOwn() const;
    // The sender's id: `user.uid`, else `uid`.
    [[nodiscard]] static Json senderId(const Json& record);
};
