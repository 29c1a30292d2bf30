#pragma once

#include "data/Json.h"

#include <optional>

// The device's list of players whose chat lines are blocked, stored as the JSON
// text of {"<uid>": true, ...} under "filterUserMsgKey". The chat hides their
// lines; the activity hall's and the chat's player cards switch them.
class ChatBlockList {
public:
    static constexpr const char* kFilterKey = "filterUserMsgKey";

    // The stored list; nothing when the text is missing, empty, not JSON, or
    // not an object (a stored array or number reads as no list, so the next
    // save writes an object).
    [[nodiscard]] static std::optional<Json> getFilterUesrData();
    // Adds the record's `uid` (as text) and flushes.
    static void saveFilterUser(const Json& record);
    // Takes the record's `uid` off and flushes; nothing without a stored list.
    static void removeFilterUser(const Json& record);
    // Whether a player id (number or text) is on the list.
    [[nodiscard]] static bool isFiltered(const Json& uid);
};
