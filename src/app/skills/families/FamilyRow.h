#pragma once

#include <span>
#include <string_view>

// One member of a skill family: the class name it plays under and its row of constants.
template <class Family>
struct FamilyRow {
    const char* className;
    typename Family::Row row;
};

// A family's members, in the order the registry adds them.
template <class Family>
using FamilyTable = std::span<const FamilyRow<Family>>;

// The row the table gives the named class; none when it lists none.
template <class Family>
[[nodiscard]] const typename Family::Row* findRow(FamilyTable<Family> table, std::string_view className)
{
    for (const FamilyRow<Family>& member : table)
        if (className == member.className)
            return &member.row;
    return nullptr;
}
