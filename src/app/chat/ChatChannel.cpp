/*
 * Works on channel entries as plain records, so each answer comes from the arguments alone and no
 * state is kept.
 */
#include "app/chat/ChatChannel.h"

#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"

Json ChatChannel::worldOnly()
{
    return Json::array({{{"chat_type", kWorld}, {"title", langCN("langCN10027")}}});
}

int ChatChannel::chatType(const Json& entry)
{
    return readInt(entry, "chat_type");
}

std::size_t ChatChannel::firstSelected(const Json& list, int lastChatType)
{
    if (!list.is_array())
        return 0;
    // Two full passes, so a `priority` of 1 late in the list still beats an earlier entry that
    // merely matches the last chat type.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (readInt(list[i], "priority") == 1)
            return i;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (chatType(list[i]) == lastChatType)
            return i;
    return 0;
}

int ChatChannel::switchKind(int chatType)
{
    if (chatType == kWorld)
        return 1;
    if (chatType == kWorldBoss)
        return 2;
    if (isStage(chatType))
        return 345;
    return 0;
}
