#pragma once

#include "app/widgets/face/CardKindRow.h"

#include <cstdint>
#include <optional>
#include <string>

// The kind codes of server records (role cards, fragments, equipment, stones,
// items, skills, placeholders) and their rows of picture paths and face rules.
class CardKind {
public:
    static constexpr int Role = 1;
    static constexpr int License = 2;
    static constexpr int Equip = 3;
    static constexpr int Stone = 4;
    static constexpr int Item = 9;
    static constexpr int EquipSkill = 10;
    static constexpr int RoleFragment = 11;
    static constexpr int EquipFragment = 13;
    static constexpr int RoleSkill = 20;
    static constexpr int RoleSkillFrame2 = 21;
    static constexpr int EquipPlate = 23;
    static constexpr int Merged = 98;
    static constexpr int Other = 99;
    static constexpr int Placeholder = 100;

    // The kind's row; nullptr for a code outside the table.
    [[nodiscard]] static const CardKindRow* find(int code);
    // The row to draw a face by: a code outside the table draws as a plain kind
    // without pictures (shadow, background and frame by quality only).
    [[nodiscard]] static const CardKindRow& faceRules(int code);

    // Picture paths of a (checked, non-negative) id; nothing for kinds without one.
    [[nodiscard]] static std::optional<std::string> facePath(int code, std::int64_t id);
    [[nodiscard]] static std::optional<std::string> bigPath(int code, std::int64_t id);
};
