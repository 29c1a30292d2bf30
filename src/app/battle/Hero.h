#pragma once

#include "app/battle/HeroRecord.h"
#include "data/Json.h"

#include <optional>
#include <string>

// The combatant model: its record with the model's defaults, whether its hp bar
// is hidden, and whether it fights for the right team.
class Hero {
public:
    // bloodHidden: what the scene derives from hidden_l / hidden_r; without it, the record's own flag.
    Hero(HeroRecord record, bool isEnemy, std::optional<bool> bloodHidden = {});

    [[nodiscard]] const HeroRecord& record() const { return m_record; }
    [[nodiscard]] std::string getNo() const { return m_record.no.value_or(std::string()); }
    [[nodiscard]] const std::string& getNickName() const { return m_record.name; }
    [[nodiscard]] int getLevel() const { return m_record.level; }
    [[nodiscard]] int getIco() const { return m_record.ico; }
    [[nodiscard]] int getSkin() const { return m_record.skin; }
    [[nodiscard]] int getStar() const { return m_record.star; }
    [[nodiscard]] int getSort() const { return m_record.sort; }
    [[nodiscard]] int getSuperValue() const { return m_record.super; }
    [[nodiscard]] int getRage() const { return m_record.rage; }
    [[nodiscard]] int getFX() const { return m_record.fx; }
    [[nodiscard]] double getScale() const { return m_record.scale; }
    [[nodiscard]] const Json& getSkill() const { return m_record.skill; }
    [[nodiscard]] const std::string& getAtkName() const { return m_record.attack_name; }
    [[nodiscard]] int getAttackSort() const { return m_record.attack_sort; }
    [[nodiscard]] bool bloodIsHidden() const { return m_bloodHidden; }
    [[nodiscard]] bool isEnemy() const { return m_isEnemy; }

    // The card-face record of the tips panel.
    [[nodiscard]] Json getTableObj() const;

private:
    HeroRecord m_record;
    bool m_bloodHidden;
    bool m_isEnemy;
};
