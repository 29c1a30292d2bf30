/*
 * Reads support slots from USER_DATA afresh at each call and supplies defaults for absent fields.
 * `list` and `slot` return references, so don't keep them across a change of that data.
 */
#include "app/team/SupportSlot.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayText.h"

const Json& SupportSlot::list()
{
    return readArray(USER_DATA(), "team_support");
}

// Slot 1 is index 0. Numbers below 1 are refused before the cast, which would make a negative one
// huge.
const Json& SupportSlot::slot(int number)
{
    static const Json none;
    const Json& slots = list();
    if (number < 1 || static_cast<size_t>(number) > slots.size())
        return none;
    return slots[static_cast<size_t>(number) - 1];
}

int SupportSlot::status(const Json& slot)
{
    return static_cast<int>(readInt(slot, "status", kActive));
}

// With no limit given, level 30 passes and 29 does not; an absent level always fails.
bool SupportSlot::atSupportLevel()
{
    const Json& level = field(USER_DATA(), "v_level");
    return !isAbsent(level) && toNumber(level) >= toNumber(field(USER_DATA(), "team_support_limit"), kDefaultLimit);
}

std::string SupportSlot::title(const Json& slot)
{
    if (has(slot, "title"))
        return display::nameText(field(slot, "title"));
    return display::subStitute(langCN("langCN1001278"), field(slot, "position"));
}

// Fills in a copy, so the server's record stays as it was.
Json SupportSlot::member(const Json& place)
{
    if (has(place, "type"))
        return place;
    Json shown = place.is_object() ? place : Json::object();
    shown["type"] = kEmptyPlace;
    shown["ico"] = 10;
    return shown;
}

bool SupportSlot::isCard(const Json& member)
{
    return readInt(member, "type") != kEmptyPlace;
}

std::string SupportSlot::note()
{
    return readString(USER_DATA(), "team_support_ps");
}
