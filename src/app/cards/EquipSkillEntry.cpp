/*
 * Reads single skill entries out of item records: the selected one, the equality of two, and the
 * picture path of one.
 */
#include "app/cards/EquipSkillEntry.h"

#include "app/widgets/face/FaceFields.h"
#include "data/JsonRead.h"

const Json& EquipSkillEntry::chosen(const Json& item)
{
    static const Json kNone;
    // The index counts from 1, so with three skills 3 gives list[2], while 0 and 4 give the shared
    // null.
    const int index = readInt(item, "selectedSkillIndex", 1);
    const Json& list = readArray(item, "skill");
    if (index < 1 || static_cast<size_t>(index) > list.size())
        return kNone;
    return list[static_cast<size_t>(index) - 1];
}

bool EquipSkillEntry::sameSkill(const Json& a, const Json& b)
{
    return a.is_object() && b.is_object() && field(a, "skill_id") == field(b, "skill_id") &&
           field(a, "skill_value") == field(b, "skill_value");
}

std::string EquipSkillEntry::picture(const Json& entry)
{
    const auto id = FaceFields::id(entry, "ico");
    return id ? "equipSkill/card_10_" + std::to_string(*id) + ".png" : std::string();
}
