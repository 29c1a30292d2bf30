/*
 * Turns a dialogue script into StoryLine values and cuts text into single characters; readScript()
 * applies read() to each element in turn.
 */
#include "app/widgets/story/StoryLine.h"

#include "data/JsonRead.h"
#include "engine/text/Utf8.h"
#include "quillkit/display/DisplayColor.h"

StoryLine StoryLine::read(const Json& line, engine::Color3B fallback)
{
    StoryLine out;
    const Json& content = field(line, "content");
    if (content.is_array())
        for (const Json& segment : content)
            out.content.push_back({readString(segment, "text"), display::ccColor(field(segment, "color")).value_or(fallback)});
    // A speaker that is not an object leaves the optional empty, which StoryView takes as no
    // change on that side.
    if (const Json& left = field(line, "left"); left.is_object())
        out.left = left;
    if (const Json& right = field(line, "right"); right.is_object())
        out.right = right;
    return out;
}

std::vector<StoryLine> StoryLine::readScript(const Json& script, engine::Color3B fallback)
{
    std::vector<StoryLine> lines;
    if (script.is_array())
        for (const Json& line : script)
            lines.push_back(read(line, fallback));
    return lines;
}

std::vector<std::string> StoryLine::splitCharacters(const std::string& text)
{
    std::vector<std::string> characters;
    // Splits by code point, so an accent stored as a separate combining mark becomes an entry of
    // its own.
    for (const char32_t codePoint : engine::Utf8::decode(text))
        characters.push_back(engine::Utf8::encode(std::u32string_view(&codePoint, 1)));
    return characters;
}
