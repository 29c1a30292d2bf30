#pragma once

#include "app/skills/families/FamilyRow.h"

#include <memory>

namespace engine {
class Node;
}

// A skill of a family engine played from one row of the family's table: the
// engine's behaviour under the row's class name. The row outlives the skill
// (the tables are static).
template <class Family>
class FamilyMember final : public Family {
public:
    FamilyMember(const std::shared_ptr<engine::Node>& layer, const FamilyRow<Family>& member)
        : Family(layer), m_member(member)
    {
    }
    [[nodiscard]] const char* className() const override { return m_member.className; }
    [[nodiscard]] const typename Family::Row& row() const override { return m_member.row; }

private:
    const FamilyRow<Family>& m_member;
};
