#pragma once

#include "data/Json.h"

#include <cstddef>

// One entry of a channel list ({chat_type, title, priority, subtype}): the tab
// of the chat panel and, as it stands, the parameters of its history request.
// Lists are plain records, held by every live chat layer as one shared object.
class ChatChannel {
public:
    static constexpr int kWorld = 1;
    static constexpr int kWorldBoss = 2;
    static constexpr int kGuild = 7;
    static constexpr int kGuildSystem = 8;        // a system push of the guild: taken as 7

    // The list offered when no screen has handed one over: world alone.
    [[nodiscard]] static Json worldOnly();
    [[nodiscard]] static int chatType(const Json& entry);
    [[nodiscard]] static bool isStage(int chatType) { return chatType >= 3 && chatType <= 5; }
    // The tab selected when the panel opens: the first with `priority` 1, else
    // the first of `lastChatType`, else the first. 0 for an empty list.
    [[nodiscard]] static std::size_t firstSelected(const Json& list, int lastChatType);
    // The bullet-comment switch kind of a channel (1, 2 or 345); 0 when it has none.
    [[nodiscard]] static int switchKind(int chatType);
};
