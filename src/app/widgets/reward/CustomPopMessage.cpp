/*
 * Reads a popup's JSON into a form its dialog can show, with defaults for a missing title or
 * button.
 */
#include "app/widgets/reward/CustomPopMessage.h"

#include "data/JsonRead.h"

CustomPopMessage CustomPopMessage::fromJson(const Json& message)
{
    CustomPopMessage pick;
    pick.title = RichTextItem::listFromJson(readArray(message, "title"));
    if (pick.title.empty())
        pick.title.push_back(RichTextItem{RichTextItem::kText, std::string(), {}, {}});
    pick.list = readArray(message, "list");
    pick.button = readObject(message, "button");
    if (!pick.button.is_object())
        pick.button = Json::object();
    // An empty caption counts as missing, so a button with "btn_name": "" gets the default too.
    if (readString(pick.button, "btn_name").empty())
        pick.button["btn_name"] = kDefaultCaption;
    return pick;
}
