/*
 * Shows the killer's avatar at a fixed place: setData builds it through the raid and records the
 * matching touch entry, which isOpenTips then tests.
 */
#include "app/raids/crowd/KillerRoleNode.h"

#include "app/raids/crowd/RaidRole.h"
#include "app/raids/scene/RaidCtrl.h"
#include "data/JsonRead.h"

KillerRoleNode::KillerRoleNode(RaidCtrl& raid) : m_raid(raid) {}

void KillerRoleNode::init()
{
    setName("killerNode");
    setContentSize(m_raid.visibleSize);
}

void KillerRoleNode::setData(const Json& record)
{
    const Json& killer = field(field(record, "boss"), "killer");
    // A record that names no killer leaves the present avatar and its entry standing.
    if (!killer.is_object())
        return;
    if (m_role)
        m_role->removeFromParent();
    const bool shortScreen = m_raid.isNeedOffPoint();
    m_role = m_raid.createRole(killer, std::nullopt, true, {.vip = true, .hurt = false, .killer = true, .index = 0});
    // Only y follows the background: at scale 1.2 it is 432, while x stays 110.
    m_role->setPosition(engine::Vec2{kPlace.x, kPlace.y * m_raid.backgroundScale()} +
                        (shortScreen ? m_raid.getBackgroundOffPoint() : engine::Vec2{}));
    const float scale = shortScreen ? kRoleScale * RaidCtrl::K_SCALEVALUE : kRoleScale;
    m_role->setScale(scale);
    addChild(m_role);
    m_entries = {{m_role->centre(), scale, killer}};
}

bool KillerRoleNode::isOpenTips(engine::Vec2 point)
{
    const auto key = RaidCtrl::checkBox(m_entries, point);
    // The raid is asked only when an entry was hit.
    return key && m_raid.selectedIndex(m_entries, *key);
}
