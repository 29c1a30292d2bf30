#pragma once

#include "data/Json.h"

#include <string>

// One skill of an item of equipment (an element of its `skill` list): `skill_id`,
// its rolled `skill_value`, the picture number `ico`, `name` and `content`. The
// client marks the entry the player chose with `selectedSkillIndex` (from 1, absent
// means 1), kept on the item record beside its `skill` list.
struct EquipSkillEntry {
    // The chosen entry of an item record; null when its list has no such entry.
    [[nodiscard]] static const Json& chosen(const Json& item);
    // Both `skill_id` and `skill_value` equal: the kept skill, not a new one.
    [[nodiscard]] static bool sameSkill(const Json& a, const Json& b);
    // "equipSkill/card_10_" + ico + ".png"; empty for an id that is not a whole number.
    [[nodiscard]] static std::string picture(const Json& entry);
};
