/*
 * Turns the one-key objects of a record's button list into code and label pairs, keeping a place
 * for each entry it cannot read.
 */
#include "app/guild/members/GuildMemberButton.h"

#include "data/JsonRead.h"

#include <charconv>

namespace {

std::optional<int> wholeNumber(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12a" gives 12 but leaves stop before
    // end, so the result is none.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

GuildMemberButton GuildMemberButton::from(const Json& entry)
{
    GuildMemberButton button;
    if (!entry.is_object() || entry.size() != 1)
        return button;
    const auto item = entry.begin();
    button.code = wholeNumber(item.key());
    button.label = toText(item.value());
    return button;
}

std::vector<GuildMemberButton> GuildMemberButton::listOf(const Json& record)
{
    std::vector<GuildMemberButton> buttons;
    for (const auto& entry : readArray(record, "button"))
        buttons.push_back(from(entry));
    return buttons;
}
