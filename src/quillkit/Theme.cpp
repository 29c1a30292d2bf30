/*
 * Keeps the one theme in a function-local static that get() exposes read-only and install()
 * overwrites by move; each hook accessor calls its hook when one is set and returns a default
 * otherwise.
 */
#include "quillkit/Theme.h"

#include <utility>

namespace {

Theme& current()
{
    static Theme theme;
    return theme;
}

}  // namespace

const Theme& Theme::get()
{
    return current();
}

void Theme::install(Theme theme)
{
    current() = std::move(theme);   // the same object: references to it stay good
}

std::string Theme::text(std::string_view id) const
{
    return textOf ? textOf(id) : std::string();
}

bool Theme::soundOn() const
{
    return soundSwitch ? soundSwitch() : true;
}

bool Theme::musicOn() const
{
    return musicSwitch ? musicSwitch() : true;
}

Json Theme::userField(std::string_view key) const
{
    return userFieldOf ? userFieldOf(key) : Json();
}
