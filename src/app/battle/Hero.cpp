/*
 * Settles once, at construction, whether the hp bar is hidden: the caller's flag wins, then the
 * record's own, then shown.
 */
#include "app/battle/Hero.h"

Hero::Hero(HeroRecord record, bool isEnemy, std::optional<bool> bloodHidden)
    : m_record(std::move(record)), m_bloodHidden(bloodHidden.value_or(m_record.blood_hidden.value_or(false))), m_isEnemy(isEnemy)
{
}

Json Hero::getTableObj() const
{
    return {{"type", 1},         {"sort", m_record.sort}, {"level", m_record.level}, {"ico", m_record.ico},
            {"name", m_record.name}, {"star", m_record.star}, {"super", m_record.super}};
}
