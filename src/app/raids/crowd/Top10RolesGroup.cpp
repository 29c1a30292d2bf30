/*
 * Turns the raid's top damage rows into at most ten placed avatars, with a touch entry beside each
 * one. setData fills m_roles and m_entries side by side, isOpenTips searches those entries, and
 * the two fades switch the visibility of the whole group. init has to run before setData, because
 * the avatars hang from the frame it makes.
 */
#include "app/raids/crowd/Top10RolesGroup.h"

#include "app/raids/crowd/OtherRolesNode.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/scene/RaidCtrl.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

Top10RolesGroup::Top10RolesGroup(RaidCtrl& raid) : m_raid(raid) {}

void Top10RolesGroup::init()
{
    setName("top10RoleNode");
    setContentSize(m_raid.visibleSize);
    // Opacity has to pass through both the group and its frame, or a fade run on the group would
    // not reach the avatars.
    setCascadeOpacityEnabled(true);
    m_frame = Node::create<Node>();
    m_frame->setName("top10Frame");
    m_frame->setCascadeOpacityEnabled(true);
    m_raid.placeSceneFrame(*m_frame);
    addChild(m_frame);
}

void Top10RolesGroup::setData(const Json& record)
{
    const Json& rows = field(record, "top_record");
    if (!rows.is_array())
        return;
    const size_t count = std::min(kPlaces, rows.size());
    for (size_t k = 0; k < count; ++k) {
        const Json& row = rows[k];
        const std::string uid = BossRoleRecord::uid(row);
        if (uid.empty())
            continue;
        // A place counts as unchanged when the avatar at the same index has the row's uid.
        if (k < m_roles.size() && m_roles[k]->uid() == uid) {
            m_roles[k]->updateAtk(toText(field(row, "t_atk")));
            continue;
        }
        auto role = m_raid.createRole(row, std::nullopt, true,
                                      {.vip = true, .hurt = true, .killer = false, .index = static_cast<int>(k + 1)});
        // Row 0 is place 1: with k = 3 the avatar gets index 4 and stands at {100, 25}.
        role->setPosition(kPlaceTable[k]);
        role->setScale(kRoleScale);
        m_frame->addChild(role);
        // The frame's own space differs from the raid's, in which touches arrive, so the centre is
        // converted through world space.
        const RoleTouchEntry entry{m_raid.convertToNodeSpace(m_frame->convertToWorldSpace(role->centre())), kRoleScale, row};
        if (k < m_roles.size()) {
            m_roles[k]->removeFromParent();
            m_roles[k] = role;
            m_entries[k] = entry;
        } else {
            m_roles.push_back(role);
            m_entries.push_back(entry);
        }
    }
    if (m_raid.variant().excludesTop10FromCrowd && m_raid.otherRolesNode)
        m_raid.otherRolesNode->checkUserInTop10(m_roles);
}

bool Top10RolesGroup::isOpenTips(engine::Vec2 point)
{
    // A miss leaves the key empty and answers false without asking selectedIndex.
    const auto key = RaidCtrl::checkBox(m_entries, point);
    return key && m_raid.selectedIndex(m_entries, *key);
}

void Top10RolesGroup::hideTop10Roles(std::function<void()> done)
{
    // Drops a fade still under way, and with it the done callback that fade would have run.
    stopAllActions();
    runAction(engine::Sequence::create({engine::FadeOut::create(kFade), engine::Call::create([this, done] {
                                            setVisible(false);
                                            if (done)
                                                done();
                                        })}));
}

void Top10RolesGroup::showTop10Roles(std::function<void()> done)
{
    // The fade runs while the group is hidden, so it shows at full opacity.
    stopAllActions();
    runAction(engine::Sequence::create({engine::FadeIn::create(kFade), engine::Call::create([this, done] {
                                            setVisible(true);
                                            if (done)
                                                done();
                                        })}));
}

// The flag changes at the end of a fade, so this stays true all through a fade out.
bool Top10RolesGroup::getTop10RoleNodeVisible()
{
    return isVisible();
}
