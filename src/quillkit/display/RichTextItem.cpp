/*
 * Turns loosely typed JSON into rich-text segments, leaving a field unset when its value cannot be
 * used.
 */
#include "quillkit/display/RichTextItem.h"

#include "data/JsonRead.h"
#include "quillkit/display/DisplayColor.h"

#include <cmath>

RichTextItem RichTextItem::fromJson(const Json& item)
{
    RichTextItem out;
    out.type = readInt(item, "type", kText);
    const Json& content = field(item, "content");
    // A number is taken as text too; a table or flag leaves the content unset.
    if (content.is_string() || content.is_number())
        out.content = toText(content);
    out.color = display::ccColor(field(item, "color"));
    if (const auto size = asNumber(field(item, "size")); size && std::isfinite(*size))
        out.size = static_cast<float>(*size);
    return out;
}

std::vector<RichTextItem> RichTextItem::listFromJson(const Json& items)
{
    std::vector<RichTextItem> out;
    // Anything but an array gives an empty list.
    if (items.is_array())
        for (const Json& item : items)
            out.push_back(fromJson(item));
    return out;
}
