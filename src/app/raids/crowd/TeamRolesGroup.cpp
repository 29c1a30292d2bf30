/*
 * Lays out the player's own team in a widening formation, shows and hides it, and plays its attack
 * and the boss's answer. init reads the team once and creates the roles transparent, so
 * showTeamRoles has to run before they can be seen. Show and hide run one sequence on the group
 * and call done when the slowest role has finished. The two skill methods play on layers added to
 * the raid itself, and their finishing calls invoke done and then remove the layer.
 */
#include "app/raids/crowd/TeamRolesGroup.h"

#include "app/core/state/AppGlobals.h"
#include "app/raids/crowd/FireBallSkillOnWb.h"
#include "app/raids/crowd/LightSkillOnWb.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/raids/menus/TopMenuNode.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/scene/RaidCtrl.h"
#include "data/JsonRead.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"

#include <algorithm>
#include <array>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;

namespace {

constexpr const char* kEntry = "animation/ani_activity_jinru.plist";
// Indexed by pair, 0 to 4, which covers ten cards when their number is even and nine when it is
// odd. The steps grow, so the outer pairs climb more steeply.
constexpr std::array<float, 5> kRises{0, 1, 2.2f, 3.7f, 5.4f};   // in steps of r, by pair

// The cards of the team, in slot order; empty slots are passed over.
std::vector<Json> teamCards()
{
    std::vector<Json> cards;
    const Json& team = field(USER_DATA(), "team");
    // The team may be an array or an object, as the loop visits the values of either. Anything
    // else gives an empty team.
    if (!team.is_array() && !team.is_object())
        return cards;
    for (const Json& slot : team)
        if (readInt(slot, "type") == 1 && cards.size() < TeamRolesGroup::kMostCards)
            cards.push_back(slot);
    return cards;
}

// Changes the opacity in one jump, without a fade; the weak binding keeps the action from holding
// the node.
std::shared_ptr<engine::FiniteTimeAction> opacityStep(engine::Node& node, uint8_t opacity)
{
    return Call::create(engine::weakly(&node, [opacity](engine::Node& n) { n.setOpacity(opacity); }));
}

}  // namespace

TeamRolesGroup::TeamRolesGroup(RaidCtrl& raid) : m_raid(raid) {}

// The x values count from the middle of the frame, and smaller teams stand wider apart. Cards go
// right, then left, and each pair further out stands higher. Four cards on a full screen have d
// 180 and r 50: x is 90, -90, 270, -270, and the last two stand 50 higher. Three cards have d 225:
// the first stands at 0, the others at 225 and -225, 50 higher.
std::vector<engine::Vec2> TeamRolesGroup::places(size_t n, bool shortScreen)
{
    float d = shortScreen ? 108 : 90;
    float r = 25;
    if (n <= 3) {
        d *= 2.5f;
        r *= 2;
    } else if (n == 4) {
        d *= 2;
        r *= 2;
    } else if (n == 5) {
        d *= 1.5f;
        r *= 1.5f;
    } else if (n == 6) {
        d *= 1.3f;
        r *= 1.3f;
    }
    std::vector<engine::Vec2> result;
    const size_t count = std::min(n, kMostCards);
    for (size_t k = 1; k <= count; ++k) {
        if (n % 2 == 0) {
            const size_t pair = (k - 1) / 2;
            const float side = k % 2 == 1 ? 1.0f : -1.0f;
            result.push_back({side * (static_cast<float>(pair) + 0.5f) * d, kBaseY + kRises[pair] * r});
        } else {
            // With an odd number the first card is pair 0 on its own in the middle, so the sides
            // are counted from the second card.
            const size_t pair = k / 2;
            const float side = k % 2 == 0 ? 1.0f : -1.0f;
            result.push_back({k == 1 ? 0 : side * static_cast<float>(pair) * d, kBaseY + kRises[pair] * r});
        }
    }
    return result;
}

void TeamRolesGroup::init()
{
    setName("teamRolesNode");
    setContentSize(m_raid.visibleSize);
    m_frame = Node::create<Node>();
    m_frame->setName("teamFrame");
    m_raid.placeSceneFrame(*m_frame);
    addChild(m_frame);
    // Every card of the team, the k-th on place k, also after an empty slot.
    const std::vector<Json> cards = teamCards();
    const std::vector<engine::Vec2> spots = places(cards.size(), m_raid.isNeedOffPoint());
    const float middle = m_frame->getContentSize().width / 2;
    for (size_t k = 0; k < cards.size(); ++k) {
        auto role = m_raid.createRole(BossRoleRecord::fromTeamCard(cards[k]));
        role->setPosition(middle + spots[k].x, spots[k].y);
        role->setScale(kRoleScale);
        // Transparent from the start, so the team does not flash up before its entry effect.
        role->setOpacity(0);
        m_frame->addChild(role, -static_cast<int>(k));   // the first in front
        m_roles.push_back(role);
    }
}

std::vector<std::shared_ptr<engine::Node>> TeamRolesGroup::roleNodes() const
{
    return {m_roles.begin(), m_roles.end()};
}

// Can be called again after a hide: each role drops its running actions and starts from opacity 0.
// done may be empty.
void TeamRolesGroup::showTeamRoles(std::function<void()> done)
{
    Spawn::Parts parts;
    for (const auto& role : m_roles) {
        role->stopAllActions();
        role->setOpacity(0);
        auto entry = engine::Sprite::create();
        entry->setName("teamEntry");
        entry->setScale(kEntryScale);
        entry->setPosition(role->centre());
        // The depth puts the effect behind all roles, whose depths run down from 0 by one for each
        // card.
        m_frame->addChild(entry, -100);
        auto frames = display::newAnimation(kEntry, kEntryFrame);
        // The role waits one frame and fades in over the rest, so both end together; the clamp
        // covers an animation without frames.
        const float fade = std::max(0.0f, static_cast<float>(frames->getFrameCount()) * kEntryFrame - kEntryFrame);
        parts.push_back(ActOn::create(entry, Sequence::create({frames, engine::RemoveSelf::create()})));
        parts.push_back(ActOn::create(role, Sequence::create({Delay::create(kEntryFrame), engine::FadeIn::create(fade)})));
    }
    runAction(Sequence::create({Spawn::create(std::move(parts)), Call::create([done] {
                                    if (done)
                                        done();
                                })}));
}

// Either way the roles end at opacity 0 but stay in the group, ready for the next show.
void TeamRolesGroup::hideTeamRoles(std::function<void()> done, bool fadeOnly)
{
    Spawn::Parts parts;
    for (const auto& role : m_roles) {
        role->stopAllActions();
        if (fadeOnly) {
            parts.push_back(ActOn::create(role, engine::FadeOut::create(kFade)));
            continue;
        }
        Sequence::Parts blinks;
        // The opacity goes 0, 255, 0, 255, 0, each held for kBlink. The number of steps must stay
        // odd, or the role would end up visible.
        for (int step = 0; step < 5; ++step) {
            blinks.push_back(opacityStep(*role, step % 2 == 0 ? 0 : 255));
            blinks.push_back(Delay::create(kBlink));
        }
        parts.push_back(Sequence::create(std::move(blinks)));
    }
    runAction(Sequence::create({Spawn::create(std::move(parts)), Call::create([done] {
                                    if (done)
                                        done();
                                })}));
}

// The layer is a child of the raid and not of this group, so it does not go away with the group.
// The finishing call has to remove it.
std::shared_ptr<engine::Node> TeamRolesGroup::skillLayer()
{
    auto layer = Node::create<Node>();
    layer->setName("raidSkillLayer");
    layer->setContentSize(m_raid.visibleSize);
    m_raid.addChild(layer, kSkillDepth);
    return layer;
}

// A missing boss leaves the target list empty instead of putting a null in it.
void TeamRolesGroup::createRoleSkillNode(const std::shared_ptr<engine::Node>& boss, const std::vector<double>& damages,
                                         std::function<void()> done)
{
    auto layer = skillLayer();
    auto skill = std::make_shared<FireBallSkillOnWb>(layer);
    const std::weak_ptr<engine::Node> weakLayer = layer;
    const std::weak_ptr<engine::Node> weakSelf = shared_from_this();
    auto finish = Call::create([weakLayer, weakSelf, this, done] {
        const auto l = weakLayer.lock();          // held until the end: this call runs on it
        // this is used only while the group still exists. done does not depend on that and is
        // called in any case, so whoever waits for the attack goes on.
        if (weakSelf.lock() && m_raid.topMenuNode)
            m_raid.topMenuNode->setAtkData(m_raid.lastMyAtk());
        if (done)
            done();
        if (l)
            l->removeFromParent();
    });
    std::vector<std::shared_ptr<engine::Node>> targets;
    if (boss)
        targets.push_back(boss);
    skill->playOnWB(roleNodes(), targets, finish, damages);
}

// The callback does not use the group, so it needs no weak hold on it. The boss is the only
// attacker, the whole team is the target, and one fixed damage value is passed for the strike.
void TeamRolesGroup::createBossSkillNode(const std::shared_ptr<engine::Node>& boss, std::function<void()> done)
{
    auto layer = skillLayer();
    auto skill = std::make_shared<LightSkillOnWb>(layer);
    const std::weak_ptr<engine::Node> weakLayer = layer;
    auto finish = Call::create([weakLayer, done] {
        const auto l = weakLayer.lock();          // held until the end: this call runs on it
        if (done)
            done();
        if (l)
            l->removeFromParent();
    });
    std::vector<std::shared_ptr<engine::Node>> attackers;
    if (boss)
        attackers.push_back(boss);
    skill->playOnWB(attackers, roleNodes(), finish, {static_cast<double>(RaidCtrl::K_BOSSATKVALUE)});
}
