/*
 * Keeps a crowd of avatars in step with the players who come and go, and plays the other players'
 * attacks. A player passes from enter through pickSlot to place, which moves a slot index from
 * m_free to m_shown and fills the entry of the same index; remove undoes all three at once while
 * the avatar still fades. An attack runs from play to strikeBack to endAttack through callbacks,
 * each leg on a layer of its own. init must have filled the slot tables before a player enters.
 * The callbacks hold the group weakly, since it can be gone when an effect ends.
 */
#include "app/raids/crowd/OtherRolesGroup.h"

#include "app/raids/crowd/FireBallSkillOnWb.h"
#include "app/raids/crowd/LightSkillOnWb.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/raids/crowd/Top10RoleNode.h"
#include "app/raids/scene/BossNode.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/scene/RaidCtrl.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "platform/random/Random.h"
#include "quillkit/display/DisplayAnimation.h"

#include <algorithm>

using engine::Call;
using engine::Delay;
using engine::Sequence;

namespace {

// Depths inside the crowd: effects and placeholders behind the avatars, the
// avatars by slot (slot 1 in front), the leave's upper effect and the attacks over them.
constexpr int kBehindDepth = -20;
constexpr int kPlaceholderDepth = -10;
constexpr int kFrontDepth = 100;
constexpr int kSkillDepth = 200;

// Slot 0 gets 50 and slot 15 gets 35, so nearer rows cover those behind, and all avatars stay
// between the placeholders at -10 and the upper leave effect at 100.
int avatarDepth(size_t slot)
{
    return 50 - static_cast<int>(slot);
}

std::int64_t randomBetween(std::int64_t low, std::int64_t high)
{
    return platform::Random::shared().getCustomRandByMinMax(low, high);
}

}  // namespace

// A short screen keeps the x of the full table but has its own heights and scales: slots 0 to 2
// stand at y 219 with scale 0.58, slots 3 to 6 at y 283 with 0.568.
std::vector<OtherRolesGroup::Slot> OtherRolesGroup::slotTable(bool shortScreen)
{
    if (!shortScreen)
        return {kSlotTable.begin(), kSlotTable.end()};
    std::vector<Slot> slots;
    for (size_t k = 0; k < kShortSlots; ++k) {
        const bool firstRow = k < 3;
        const float y = firstRow ? 219 : 283;
        const float scale = firstRow ? kShortBase : kShortBase - 0.012f;
        slots.push_back({{kSlotTable[k].point.x, y}, scale});
    }
    return slots;
}

OtherRolesGroup::OtherRolesGroup(RaidCtrl& raid) : m_raid(raid) {}

// m_slots, m_entries and m_free are filled together, index for index. The null Json in an entry
// marks its slot as empty, which place checks before using it.
void OtherRolesGroup::init()
{
    setName("otherRolesNode");
    setContentSize(m_raid.visibleSize);
    const bool shortScreen = m_raid.isNeedOffPoint();
    m_base = shortScreen ? kShortBase : kBase;
    m_avatarScale = shortScreen ? RaidCtrl::K_SCALEVALUE : 1;
    m_slots = slotTable(shortScreen);
    for (size_t k = 0; k < m_slots.size(); ++k) {
        m_entries.push_back({m_slots[k].point, m_slots[k].scale, Json()});
        m_free.push_back(k);
    }
}

std::shared_ptr<RaidRole> OtherRolesGroup::roleOf(const std::string& uid) const
{
    const auto found = m_shown.find(uid);
    return found == m_shown.end() ? nullptr : found->second.role;
}

std::optional<size_t> OtherRolesGroup::slotOf(const std::string& uid) const
{
    const auto found = m_shown.find(uid);
    return found == m_shown.end() ? std::nullopt : std::optional<size_t>(found->second.slot);
}

// Returns a slot index without taking it; place removes it from m_free. With 4, 7 and 9 free, the
// local player gets 4 and anyone else 7 or 9. No value means the player stays out of the crowd.
std::optional<size_t> OtherRolesGroup::pickSlot(const Json& player)
{
    // The first free slot is kept for the local player; anyone else draws from the rest.
    if (BossRoleRecord::isLocalPlayer(player))
        return m_free.empty() ? std::nullopt : std::optional<size_t>(m_free.front());
    // With a single free slot the draw below could give only 1 and would loop without end.
    if (m_free.size() < 2)
        return std::nullopt;
    // p counts from 1, and 1 is the reserved front slot, so the draw repeats until it lands on
    // another. Starting at 1 makes the loop run at least once.
    std::int64_t p = 1;
    while (p == 1)
        p = randomBetween(1, static_cast<std::int64_t>(m_free.size()));
    return m_free[static_cast<size_t>(p - 1)];
}

bool OtherRolesGroup::inTop10(const std::string& uid) const
{
    if (!m_raid.top10RoleNode)
        return false;
    for (const auto& role : m_raid.top10RoleNode->getTop10Array())
        if (role && role->uid() == uid)
            return true;
    return false;
}

// Adds players and removes nobody: one who is shown but missing from a new list stays until a
// logout or the top ten takes the avatar out.
void OtherRolesGroup::setData(const Json& players)
{
    if (!players.is_array())
        return;
    for (const Json& player : players)
        enter(player);
}

void OtherRolesGroup::pushLogin(const Json& player)
{
    enter(player);
}

void OtherRolesGroup::pushLogout(const Json& player)
{
    remove(BossRoleRecord::uid(player));
}

// A record without a uid and a player already shown are passed over, so a repeated login leaves
// the avatar where it stands. A player who gets no slot is dropped, not queued for the next free
// one.
void OtherRolesGroup::enter(const Json& player)
{
    const std::string uid = BossRoleRecord::uid(player);
    if (uid.empty() || m_shown.count(uid))
        return;
    if (m_raid.variant().excludesTop10FromCrowd && inTop10(uid))
        return;
    if (const auto slot = pickSlot(player))
        place(player, *slot);
}

// The slot must come from pickSlot, because the erase below relies on finding it in m_free.
void OtherRolesGroup::place(const Json& player, size_t slot)
{
    RoleTouchEntry& entry = m_entries[slot];
    if (!isAbsent(entry.userData))
        return;
    entry.userData = player;
    const float scale = m_slots[slot].scale * m_avatarScale;
    auto role = m_raid.createRole(player, std::nullopt, true, {.vip = true});
    role->setName("crowdSlot" + std::to_string(slot + 1));
    role->setScale(scale);
    const engine::Vec2 point = m_slots[slot].point;
    // The role stands on its bottom centre while the slot gives the avatar's centre, so it is
    // lowered by half its scaled height: 400 high at scale 0.65 on y 249 puts the feet at 119.
    role->setPosition(point.x, point.y - role->getContentSize().height * scale / 2);
    addChild(role, avatarDepth(slot));
    m_shown[BossRoleRecord::uid(player)] = {role, slot};
    m_free.erase(std::find(m_free.begin(), m_free.end(), slot));

    // The avatar fades in 0.1 s after its entry effect starts, until the effect ends.
    role->setOpacity(0);
    auto frames = display::newAnimation(kEntry, kEntryFrame);
    // Eight frames make an effect of 0.8 s, so the fade takes 0.7 s after the wait of 0.1 s. The
    // clamp keeps an animation without frames from giving a negative time.
    const float fade = std::max(0.0f, static_cast<float>(frames->getFrameCount()) * kEntryFrame - kEntryFrame);
    // The effect shrinks by as much as the slot's scale falls short of the base: 1 - (0.65 -
    // 0.614) gives 0.964 in the last row of a full screen.
    playEffect(kEntry, kEntryFrame, point, 1 - (m_base - m_slots[slot].scale), kBehindDepth, 0);
    role->runAction(Sequence::create({Delay::create(kEntryFrame), engine::FadeIn::create(fade)}));
}

// A uid that is not shown is ignored, so callers need not check first.
void OtherRolesGroup::remove(const std::string& uid)
{
    const auto found = m_shown.find(uid);
    if (found == m_shown.end())
        return;
    // A copy of the pointer, because the erase below drops the map's hold while the avatar still
    // has to fade.
    const std::shared_ptr<RaidRole> role = found->second.role;
    const size_t slot = found->second.slot;
    m_entries[slot].userData = Json();
    // Freed slots go to the back, so the one reserved at the front stays the same as long as the
    // queue is not empty.
    m_free.push_back(slot);
    m_shown.erase(found);

    // The slot is free at once; the avatar goes when the longest of its leave effects ends.
    const engine::Vec2 at = role->centre();
    const float scale = 1 - (m_base - role->getScaleX());
    const size_t down = display::newAnimation(kLeaveDown, kLeaveFrame)->getFrameCount();
    const size_t up = display::newAnimation(kLeaveUp, kLeaveFrame)->getFrameCount();
    playEffect(kLeaveDown, kLeaveFrame, at, scale, kBehindDepth, 0);
    playEffect(kLeaveUp, kLeaveFrame, at, scale, kFrontDepth, kUpDelay);
    // With 10 lower and 12 upper frames the fade takes 0.96 s and the upper effect ends at 0.24 +
    // 0.96 = 1.2 s, so the faded avatar waits another 0.24 s before it is removed. longest is at
    // least fade, so that wait is never negative.
    const float fade = static_cast<float>(down) * kLeaveFrame + 0.16f;
    const float longest = std::max({fade, static_cast<float>(down) * kLeaveFrame,
                                    kUpDelay + static_cast<float>(up) * kLeaveFrame});
    // A fade-in still running would work against the fade-out. Breathing is not touched, as it
    // runs on the figure inside the role.
    role->stopAllActions();
    role->runAction(Sequence::create(
        {engine::FadeOut::create(fade), Delay::create(longest - fade), engine::RemoveSelf::create()}));
}

void OtherRolesGroup::playEffect(const char* plist, float frame, engine::Vec2 at, float scale, int depth, float delay)
{
    auto effect = engine::Sprite::create();
    effect->setName("crowdEffect");
    effect->setPosition(at);
    effect->setScale(scale);
    addChild(effect, depth);
    Sequence::Parts parts;
    if (delay > 0) {
        effect->setVisible(false);
        parts.push_back(Delay::create(delay));
        // The frames start only after the delay, so the sprite is made visible at that moment and
        // not before.
        parts.push_back(Call::create(engine::weakly(effect.get(), [](engine::Sprite& e) { e.setVisible(true); })));
    }
    parts.push_back(display::newAnimation(plist, frame));
    parts.push_back(engine::RemoveSelf::create());
    effect->runAction(Sequence::create(std::move(parts)));
}

// Unlike enter, this does not ask the variant: whoever is in the list leaves the crowd.
void OtherRolesGroup::checkUserInTop10(const std::vector<std::shared_ptr<RaidRole>>& top10)
{
    for (const auto& role : top10)
        if (role)
            remove(role->uid());
}

bool OtherRolesGroup::isOpenTips(engine::Vec2 point)
{
    const auto key = RaidCtrl::checkBox(m_entries, point);
    return key && m_raid.selectedIndex(m_entries, *key);
}

std::shared_ptr<RaidRole> OtherRolesGroup::placeholder(const Json& attacker)
{
    // A player the room never announced: a stand-in card, thrown in from off one side.
    Json record = attacker;
    record["face"] = {{"type", 1}, {"ico", kPlaceholderIco}};
    auto role = m_raid.createRole(record);
    const float width = m_raid.visibleSize.width;
    // On a screen 768 wide, x is drawn from -450 to -100 or from 868 to 1218.
    const float x = randomBetween(1, 2) == 1 ? static_cast<float>(randomBetween(-450, -100))
                                    : static_cast<float>(randomBetween(static_cast<std::int64_t>(width) + 100,
                                                              static_cast<std::int64_t>(width) + 450));
    // Only the height of the drawn slot is used and the slot stays free. The placeholder enters
    // neither m_shown nor m_entries, so a logout cannot find it and endAttack has to remove it.
    const size_t slot = static_cast<size_t>(randomBetween(1, static_cast<std::int64_t>(m_slots.size()))) - 1;
    role->setScale(1);
    role->setPosition(x, m_slots[slot].point.y);
    role->setName("crowdPlaceholder");
    addChild(role, kPlaceholderDepth);
    return role;
}

// Each call makes a new layer, so attacks can overlap. The callback that ends the effect must
// remove it.
std::shared_ptr<engine::Node> OtherRolesGroup::skillLayer()
{
    auto layer = Node::create<Node>();
    layer->setName("crowdSkillLayer");
    layer->setContentSize(m_raid.visibleSize);
    addChild(layer, kSkillDepth);
    return layer;
}

// Looks for the attacker in the crowd, then in the top ten, and falls back to a placeholder. Only
// atk_user is read from the record; the damages come from the raid's own list of the others'
// attacks.
void OtherRolesGroup::play(const Json& record)
{
    const Json& attack = field(record, "atk_user");
    const std::string uid = BossRoleRecord::uid(attack);
    // An attack that arrives while isPlayerHiting is set, or before there is a boss node, is
    // dropped and not played later.
    if (uid.empty() || BossRoleRecord::isLocalPlayer(attack) || m_raid.isPlayerHiting || !m_raid.bossNode)
        return;
    const std::shared_ptr<engine::Node> boss = m_raid.bossNode->getBossRole();
    if (!boss)
        return;

    std::shared_ptr<RaidRole> attacker = roleOf(uid);
    bool top10Attack = false;
    bool isPlaceholder = false;
    if (!attacker && m_raid.top10RoleNode) {
        for (const auto& role : m_raid.top10RoleNode->getTop10Array())
            if (role && role->uid() == uid) {
                attacker = role;
                top10Attack = true;
                break;
            }
    }
    if (!attacker) {
        attacker = placeholder(attack);
        isPlaceholder = true;
    }

    // Each attack plays at once on layers of its own; the avatar is held until it ends.
    m_raid.roleArrayRetain({attacker});
    auto layer = skillLayer();
    auto skill = std::make_shared<FireBallSkillOnWb>(layer);
    const std::weak_ptr<engine::Node> weakLayer = layer;
    const std::weak_ptr<engine::Node> weakSelf = shared_from_this();
    const std::weak_ptr<engine::Node> weakBoss = boss;
    // The avatar is captured strongly, so it outlives a logout during the attack. A boss that has
    // gone meanwhile reaches strikeBack as null. The layer is captured weakly because it runs this
    // call: a strong hold would let the two keep each other alive.
    auto afterFireballs = Call::create([this, weakSelf, weakLayer, weakBoss, attacker, top10Attack, isPlaceholder] {
        const auto l = weakLayer.lock();          // held until the end: this call runs on it
        if (weakSelf.lock())
            strikeBack(weakBoss.lock(), attacker, top10Attack, isPlaceholder);
        if (l)
            l->removeFromParent();
    });
    skill->playOnWB({attacker}, {boss}, afterFireballs, RaidCtrl::damageValues(m_raid.getOthersAtkRecordArray()));
}

// Without a living boss, or with the attacker's top ten row hidden, the strike is skipped, but the
// attack still has to pass through endAttack or the avatar would stay retained.
void OtherRolesGroup::strikeBack(const std::shared_ptr<engine::Node>& boss, const std::shared_ptr<RaidRole>& attacker,
                                 bool top10Attack, bool isPlaceholder)
{
    const bool top10Hidden =
        top10Attack && m_raid.top10RoleNode && !m_raid.top10RoleNode->getTop10RoleNodeVisible();
    if (!boss || m_raid.isBossDead() || top10Hidden) {
        endAttack(attacker, isPlaceholder);
        return;
    }
    // A second layer is needed, as the callback in play removes the first one as soon as this
    // method returns.
    auto layer = skillLayer();
    auto skill = std::make_shared<LightSkillOnWb>(layer);
    const std::weak_ptr<engine::Node> weakLayer = layer;
    const std::weak_ptr<engine::Node> weakSelf = shared_from_this();
    auto afterStrike = Call::create([this, weakSelf, weakLayer, attacker, isPlaceholder] {
        const auto l = weakLayer.lock();
        if (weakSelf.lock())
            endAttack(attacker, isPlaceholder);
        if (l)
            l->removeFromParent();
    });
    skill->playOnWB({boss}, {attacker}, afterStrike, {static_cast<double>(RaidCtrl::K_BOSSATKVALUE)});
}

// Balances the retain made in play, so it must run once per attack. Avatars of the crowd and the
// top ten stay in place; a placeholder has no further use and is taken down.
void OtherRolesGroup::endAttack(const std::shared_ptr<RaidRole>& attacker, bool isPlaceholder)
{
    m_raid.roleArrayRelease({attacker});
    if (isPlaceholder)
        attacker->removeFromParent();
}
