/*
 * Turns a raw chat record into a ChatMessage and decides whose line it is, by comparing ids as
 * text with the `uid` in USER_DATA.
 */
#include "app/chat/ChatMessage.h"

#include "app/chat/ChatPalette.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

ChatMessage ChatMessage::read(const Json& record)
{
    ChatMessage message;
    message.msg = readString(record, "msg");
    message.color = ChatPalette::indexOf(field(record, "color"));
    message.uid = toText(field(record, "uid"));
    message.user = field(record, "user");
    message.system = has(record, "sys");
    message.sys = field(record, "sys");
    return message;
}

bool ChatMessage::isPlayer(const Json& uid)
{
    const std::string text = toText(uid);
    // An empty id belongs to nobody. Without that test, a record with no id would match a player
    // record that has none yet.
    return !text.empty() && text == toText(field(USER_DATA(), "uid"));
}

bool ChatMessage::isOwn() const
{
    return !uid.empty() && uid == toText(field(USER_DATA(), "uid"));
}

Json ChatMessage::senderId(const Json& record)
{
    const Json& user = field(record, "user");
    return has(user, "uid") ? field(user, "uid") : field(record, "uid");
}
