/*
 * Places player figures on the lobby map, walks the own figure to an empty place, and animates
 * arrivals, exits and walks. updateData rebuilds everything from a list, while setPushData and
 * popData apply single changes. Three records have to agree: each entry of m_figures carries the
 * number of the slot that holds its record, and m_free lists the empty slots other than slot 1.
 * Taps go through slotAt to selectedIndex, which calls moveRole or hands the record to the owner's
 * callback. init has to run first, because it creates the nodes that the other methods add to.
 */
#include "app/events/hall/ActivityMapView.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/random/Random.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

#include <cmath>

namespace {

constexpr const char* kAura = "animation/ani_chaojib.plist";
constexpr const char* kEnterEffect = "animation/ani_activity_jinru.plist";
constexpr const char* kExitBack = "animation/ani_activity_chu_down.plist";
constexpr const char* kExitFront = "animation/ani_activity_chu_up.plist";
constexpr const char* kLevelDigits = "uiIcon/numeric_3.png";
// Seconds per step of the random number drawn in addRoleToMap, which delays a figure's first
// breath.
constexpr float kBreathUnit = 0.05f;
constexpr float kBreathTime = 0.5f;
constexpr float kBreathHeight = 0.98f;
constexpr float kArtScale = 1.25f;
// Stands in when the face art reports no size, so the figure still measures 200 x 300 after
// kArtScale and its labels sit above it.
constexpr engine::Size kMissingArt{160, 240};
constexpr float kEnterFrame = 0.1f;
constexpr float kExitFrame = 0.08f;
// Frames of kExitFrame that the front exit effect waits before it starts: 3 x 0.08 = 0.24 seconds.
constexpr int kFrontWaitFrames = 3;
// Figures use orders 10 (slot 52) to 61 (slot 1), so -1 lies behind all of them and 100 in front.
constexpr int kEffectBehind = -1;
constexpr int kEffectFront = 100;

// One line of places that share a height and a scale, with their x positions from left to right.
struct Row {
    float y;
    std::vector<float> xs;
};

// Front to back; a row's scale is 0.65 - 0.012 x (row - 1).
const std::vector<Row> kRows{
    {9, {164, 373, 579}},
    {73, {70, 270, 477, 684}},
    {137, {-40, 172, 372, 577, 770}},
    {196, {74, 275, 471, 670}},
    {256, {-30, 179, 374, 565, 750}},
    {312, {86, 279, 469, 665}},
    {369, {-20, 182, 375, 560, 747}},
    {422, {92, 283, 467, 654}},
    {476, {-10, 189, 373, 558, 739}},
    {526, {102, 282, 465, 647}},
    {575, {0, 196, 375, 555, 738}},
    {623, {111, 288, 464, 641}},
};

// Keeps the effect as far below full size as the slot is below the front row's 0.65. The front row
// gives 1, and the last row, at 0.518, gives 0.868.
float effectScale(float slotScale)
{
    return 1 - (0.65f - slotScale);
}

}  // namespace

const std::vector<LobbySlot>& ActivityMapView::slotTable()
{
    // Built once and then only copied, so the records in here stay empty. Numbers run on across
    // the rows: the first place of the second row is slot 4 at (70, 73) with scale 0.65 - 0.012 =
    // 0.638.
    static const std::vector<LobbySlot> table = [] {
        std::vector<LobbySlot> slots;
        for (size_t r = 0; r < kRows.size(); ++r)
            for (float x : kRows[r].xs)
                slots.push_back({static_cast<int>(slots.size()) + 1, {x, kRows[r].y},
                                 0.65f - 0.012f * static_cast<float>(r), Json()});
        return slots;
    }();
    return table;
}

const std::vector<int>& ActivityMapView::slotOrder()
{
    // A Fisher-Yates shuffle of 2..52: position i swaps with one drawn from [i, 51].
    static const std::vector<int> order = [] {
        std::vector<int> list;
        for (int n = 2; n <= kSlotCount; ++n)
            list.push_back(n);
        for (int i = 1; i <= kSlotCount - 1; ++i) {
            // Both i and j count from 1, hence the - 1 at each list access. In the last round, i =
            // 51, only the element itself is left to draw.
            const int j = static_cast<int>(platform::Random::shared().nativeRand(kSlotCount - 1, i));
            // Keeps the index inside the list. A draw outside the range skips the swap, and the
            // list still holds each number once.
            if (j >= 1 && j <= kSlotCount - 1)
                std::swap(list[static_cast<size_t>(i - 1)], list[static_cast<size_t>(j - 1)]);
        }
        return list;
    }();
    return order;
}

ActivityMapView::ActivityMapView(engine::Size size, OccupiedTap onOccupiedTap) : m_onOccupiedTap(std::move(onOccupiedTap))
{
    setContentSize(size);
}

void ActivityMapView::init()
{
    engine::Node::init();
    resetSlots();
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("contentView");
    m_content->setContentSize(getContentSize());
    addChild(m_content, 0);
    // The after-images get their own layer above the figures, so moveRole can clear them all
    // without touching a figure.
    m_trails = engine::Node::create<engine::Node>();
    m_trails->setName("moAniView");
    m_trails->setContentSize(getContentSize());
    addChild(m_trails, 1);

    if (auto* runtime = engine::Runtime::instance()) {
        auto listener = engine::TouchListener::create();
        // Touches stay available to other listeners. The place is judged by where the finger
        // lifts, in map coordinates, and slotAt's 0 means that nothing was hit.
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [](const engine::Touch&) { return true; };
        listener->onTouchEnded = [this](const engine::Touch& touch) {
            if (const int n = slotAt(convertToNodeSpace(touch.getLocation())))
                selectedIndex(n);
        };
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    }
    // An empty list still puts the own figure on slot 1, provided the user's uid is already known.
    updateData(Json::array());
}

// An empty own uid matches nobody; otherwise records without a uid could pass for the own one
// before the user data is there.
bool ActivityMapView::isOwn(const Json& record)
{
    const Json& own = field(USER_DATA(), "uid");
    return !toText(own).empty() && sameIdAsText(own, field(record, "uid"));
}

// Resets the bookkeeping only. The figures' nodes stay children of m_content, so updateData has to
// remove them right after this. The order is fixed for the run, so each rebuild hands out the same
// places first.
void ActivityMapView::resetSlots()
{
    m_slots = slotTable();
    m_figures.clear();
    const auto& order = slotOrder();
    m_free.assign(order.begin(), order.end());
}

// Looks up by the uid's text form, the key of m_figures. The pointer is not owning and should not
// be kept across popData or updateData, which drop the figure.
LobbyFigure* ActivityMapView::figure(const Json& uid) const
{
    const auto it = m_figures.find(toText(uid));
    return it == m_figures.end() ? nullptr : it->second.get();
}

void ActivityMapView::updateData(const Json& list)
{
    resetSlots();
    m_content->removeAllChildren();
    if (list.is_array()) {
        for (const Json& record : list) {
            if (m_free.empty())
                break;
            // Records without a uid, the own record and repeated players use up no place, because
            // the front number is popped only after a figure was added.
            if (toText(field(record, "uid")).empty() || isOwn(record) || figure(field(record, "uid")))
                continue;
            addRoleToMap(record, m_free.front(), false);
            m_free.pop_front();
        }
    }
    // The own figure comes last and needs no entry in m_free, so it finds slot 1 empty even when
    // 51 others have filled the rest. A rebuild also brings it back to slot 1 from wherever it had
    // walked.
    if (!toText(field(USER_DATA(), "uid")).empty())
        addRoleToMap(USER_DATA(), kOwnSlot, false);
}

void ActivityMapView::setPushData(const Json& record, bool animate)
{
    if (m_free.empty() || toText(field(record, "uid")).empty())
        return;
    // A player already standing here keeps his figure, and the head slot stays free.
    if (figure(field(record, "uid")))
        return;
    // The checks above have to come first: once the number is popped, a refusal in addRoleToMap
    // would lose that place until the next reset.
    const int n = m_free.front();
    m_free.pop_front();
    addRoleToMap(record, n, animate);
}

// Fills the slot, the figure map and the figure's posIndex together, or changes nothing if the
// number, the uid or the slot does not allow it. It leaves m_free alone, so a caller that takes n
// from there has to remove it.
void ActivityMapView::addRoleToMap(const Json& record, int n, bool animate)
{
    const std::string uid = toText(field(record, "uid"));
    if (n < 1 || n > kSlotCount || uid.empty() || m_figures.count(uid))
        return;
    LobbySlot& slot = m_slots[static_cast<size_t>(n - 1)];
    if (!slot.isEmpty())
        return;
    // The draw runs from n to 100, so breathing starts at different moments: on slot 52 after 2.6
    // to 5 seconds, on slot 1 after 0.05 to 5.
    const auto breath = static_cast<float>(platform::Random::shared().nativeRand(100, n));
    auto role = createRole(record, breath * kBreathUnit);
    role->setScale(slot.scale);
    role->setPosition(slot.point.x, slot.point.y + kFigureRise);
    role->posIndex = n;
    // Lower slot numbers stand nearer the front and get a higher order, so they cover the figures
    // behind them.
    m_content->addChild(role, kTopOrder - n);
    slot.userData = record;
    m_figures[uid] = role;
    if (animate)
        playEnter(*role, slot);
}

// The figure stays invisible for the effect's first frame and fades in over the rest. With 8
// frames the effect lasts 0.8 seconds and the fade 0.7. Without the animation the sprite is
// dropped and the figure appears after 0.1 seconds.
void ActivityMapView::playEnter(LobbyFigure& role, const LobbySlot& slot)
{
    auto effect = engine::Sprite::create();
    effect->setName("enterEffect");
    effect->setScale(effectScale(slot.scale));
    effect->setPosition(role.getPosition().x, role.getPosition().y + 8);
    m_content->addChild(effect, kEffectFront);
    auto frames = display::newAnimation(kEnterEffect, kEnterFrame);
    const float length = frames ? static_cast<float>(frames->getFrameCount()) * kEnterFrame : 0;
    if (frames)
        effect->runAction(engine::Sequence::create({frames, engine::RemoveSelf::create()}));
    else
        effect->removeFromParent();
    role.setOpacity(0);
    role.runAction(engine::Sequence::create(
        {engine::Delay::create(kEnterFrame), engine::FadeIn::create(std::max(0.0f, length - kEnterFrame))}));
}

void ActivityMapView::popData(const Json& record, bool animate)
{
    const std::string uid = toText(field(record, "uid"));
    const auto it = uid.empty() ? m_figures.end() : m_figures.find(uid);
    if (it == m_figures.end())
        return;
    // This copy keeps the figure alive after its map entry is erased.
    auto role = it->second;
    m_figures.erase(it);
    if (role->posIndex >= 1 && role->posIndex <= kSlotCount) {
        // The place is released before the exit animation has ended, so a newcomer can take it,
        // and the same player can return, while the old figure is still fading.
        m_slots[static_cast<size_t>(role->posIndex - 1)].userData = Json();
        // Slot 1 stays out of the free list, so arrivals are never given it. Other numbers go to
        // the back, which makes the longest-free place the next one used.
        if (role->posIndex != kOwnSlot)
            m_free.push_back(role->posIndex);
    }
    if (animate)
        playExit(role);
    else
        role->removeFromParent();
}

void ActivityMapView::playExit(const std::shared_ptr<LobbyFigure>& role)
{
    const engine::Vec2 at = role->getPosition();
    const float scale = effectScale(role->getScale());
    auto back = engine::Sprite::create();
    back->setName("exitEffectBack");
    back->setScale(scale);
    back->setPosition(at.x, at.y + 15);
    m_content->addChild(back, kEffectBehind);
    auto front = engine::Sprite::create();
    front->setName("exitEffectFront");
    front->setScale(scale);
    front->setPosition(at.x + 5, at.y + 8);
    m_content->addChild(front, kEffectFront);

    auto down = display::newAnimation(kExitBack, kExitFrame);
    auto up = display::newAnimation(kExitFront, kExitFrame);
    const float downLength = down ? static_cast<float>(down->getFrameCount()) * kExitFrame : 0;
    const float upLength = kFrontWaitFrames * kExitFrame + (up ? static_cast<float>(up->getFrameCount()) * kExitFrame : 0);
    // The figure fades for two frames longer than the rear effect. With 10 frames behind and 12 in
    // front, the rear effect lasts 0.8 seconds, the fade 0.96 and the front effect 0.24 + 0.96 =
    // 1.2, so the figure waits another 0.24 before it is removed.
    const float fade = downLength + 2 * kExitFrame;
    if (down)
        back->runAction(engine::Sequence::create({down, engine::RemoveSelf::create()}));
    else
        back->removeFromParent();
    if (up)
        front->runAction(engine::Sequence::create(
            {engine::Delay::create(kFrontWaitFrames * kExitFrame), up, engine::RemoveSelf::create()}));
    else
        front->removeFromParent();
    // Removed once the fade and both animations have ended.
    const float end = std::max({fade, downLength, upLength});
    role->runAction(engine::Sequence::create(
        {engine::FadeOut::create(fade), engine::Delay::create(end - fade), engine::RemoveSelf::create()}));
}

// The reach shrinks with the row, from 78 in front (120 x 0.65) to about 62 at the back.
// Neighbouring circles overlap, and testing in slot order lets the place nearer the front win.
int ActivityMapView::slotAt(engine::Vec2 mapPoint) const
{
    for (const LobbySlot& slot : m_slots)
        if (std::hypot(mapPoint.x - slot.point.x, mapPoint.y - slot.point.y) < kReach * slot.scale)
            return slot.number;
    return 0;
}

void ActivityMapView::selectedIndex(int n)
{
    if (n < 1 || n > kSlotCount)
        return;
    const LobbySlot& slot = m_slots[static_cast<size_t>(n - 1)];
    if (slot.isEmpty()) {
        moveRole(n);
        return;
    }
    // The record is a reference into m_slots, which later moves and exits overwrite, so a receiver
    // that keeps it needs a copy.
    if (m_onOccupiedTap)
        m_onOccupiedTap(convertToWorldSpace(slot.point), slot.userData);
}

// Moves the own figure to an empty slot, slot 1 included. The books change at once, before the
// walk ends, so no arrival can be given the target meanwhile.
void ActivityMapView::moveRole(int n)
{
    if (n < 1 || n > kSlotCount || !m_slots[static_cast<size_t>(n - 1)].isEmpty())
        return;
    m_trails->removeAllChildren();
    auto it = m_figures.find(toText(field(USER_DATA(), "uid")));
    if (toText(field(USER_DATA(), "uid")).empty() || it == m_figures.end())
        return;
    LobbyFigure& own = *it->second;
    // Going from slot 1 to 20 takes 20 off the list and adds nothing. Going on to 7 takes 7 off
    // and puts 20 at the back. Erasing does nothing when n is 1, which is not listed.
    std::erase(m_free, n);
    const int m = own.posIndex;
    if (m != kOwnSlot)
        m_free.push_back(m);
    own.posIndex = n;
    own.setLocalZOrder(kTopOrder - n);
    LobbySlot& target = m_slots[static_cast<size_t>(n - 1)];
    target.userData = USER_DATA();
    if (m >= 1 && m <= kSlotCount)
        m_slots[static_cast<size_t>(m - 1)].userData = Json();

    const engine::Vec2 goal{target.point.x, target.point.y + kFigureRise};
    // A tap during a walk replaces that walk, which then goes on from the current position;
    // otherwise two moves would pull at the figure. The breathing runs on the art node, so it is
    // not stopped and does not clash with the scaling here.
    own.stopActionByTag(kWalkTag);
    auto walk = engine::Spawn::create({engine::MoveTo::create(kWalkTime, goal), engine::ScaleTo::create(kWalkTime, target.scale)});
    walk->setTag(kWalkTag);
    own.runAction(walk);
    // Each copy starts where the figure stands now and follows the same path 0.018 seconds after
    // the one before, so the last one is gone after 0.144 + 0.3 = 0.444 seconds.
    for (int k = 1; k <= kTrailCount; ++k) {
        auto copy = createRole(own.record, 0, false);
        copy->setName("afterImage");
        copy->setPosition(own.getPosition());
        copy->setScale(own.getScale());
        // Runs from 160 for the first copy to 20 for the eighth. With kTrailCount at 10 or more
        // the value would turn negative and wrap round to a nearly opaque one.
        copy->setOpacity(static_cast<uint8_t>(180 - 20 * k));
        copy->runAction(engine::Sequence::create({
            engine::Delay::create(kTrailGap * static_cast<float>(k)),
            engine::Spawn::create({engine::MoveTo::create(kWalkTime, goal), engine::FadeOut::create(kWalkTime),
                                   engine::ScaleTo::create(kWalkTime, target.scale)}),
            engine::RemoveSelf::create(),
        }));
        m_trails->addChild(copy, kTopOrder - n);
    }
}

// Builds a figure without entering it anywhere; placing and registering it is up to the caller.
// With animate false the figure does not breathe, as the after-images need.
std::shared_ptr<LobbyFigure> ActivityMapView::createRole(const Json& record, float delay, bool animate) const
{
    const Json& face = field(record, "face");
    auto role = engine::Node::create<LobbyFigure>();
    role->setName("lobbyFigure");
    role->record = record;
    auto art = display::createBigFace(face.is_object() ? face : Json::object(), animate);
    engine::Size artSize = art->getContentSize();
    if (artSize.width <= 0 || artSize.height <= 0)
        artSize = kMissingArt;
    const engine::Size size{artSize.width * kArtScale, artSize.height * kArtScale};
    role->setContentSize(size);
    // Figure and art are both anchored at the bottom centre, so scaling and breathing leave the
    // feet in place.
    role->setAnchorPoint({0.5f, 0});
    // Lets the fades on the figure reach its art, labels and badge.
    role->setCascadeOpacityEnabled(true);
    art->setAnchorPoint({0.5f, 0});
    art->setPosition(size.width / 2, 0);
    role->addChild(art, 1);
    role->art = art;

    // The record's own level, not the face's.
    dressFigure(*role, record, field(record, "level"), 85);

    if (animate) {
        // The callback sits in an action that the art itself runs, so a strong pointer to the art
        // would form a cycle. The delay stays outside the endless loop and is waited for only
        // once; each breath then takes one second.
        const auto breathe = engine::weakly(art.get(), [](engine::Node& breathing) {
            breathing.runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::ScaleTo::create(kBreathTime, 1, kBreathHeight),
                engine::ScaleTo::create(kBreathTime, 1, 1),
            })));
        });
        art->runAction(engine::Sequence::create({engine::Delay::create(delay), engine::Call::create(breathe)}));
    }
    return role;
}

// Positions follow the figure's content size, so that has to be set before the call. The aura goes
// to order 0, behind the art at 1, and the labels to 2.
void ActivityMapView::dressFigure(engine::Node& role, const Json& record, const Json& level, float auraHeight)
{
    const Json& face = field(record, "face");
    const engine::Size size = role.getContentSize();
    if (readInt(face, "super") == 1) {
        auto aura = engine::Sprite::create();
        aura->setName("superAura");
        aura->setScale(1.8f);
        aura->setPosition(size.width / 2, auraHeight);
        if (auto frames = display::newAnimation(kAura, 0.1f))
            aura->runAction(engine::RepeatForever::create(frames));
        role.addChild(aura, 0);
    }

    auto name = display::newNickNameLabel(field(record, "nickname"), 30);
    name->setName("roleName");
    name->setColor(isOwn(record) ? gameSys().greenColor : display::nickNameColor(field(face, "sort")));
    if (readInt(record, "war_king") > 0)
        display::setWarKingLabel(record, name.get());
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(size.width / 2, size.height);
    role.addChild(name, 2);

    auto digits = engine::CharMapLabel::create(toText(level), kLevelDigits, 25, 32);
    digits->setName("roleLevel");
    digits->setAnchorPoint({0, 1});
    digits->setPosition(0, size.height);
    role.addChild(digits, 2);
    if (const int vip = readInt(face, "vip"); vip > 0) {
        auto badge = engine::Sprite::create("uiIcon/ico_vip" + std::to_string(vip) + ".png", {60, 30});
        badge->setName("roleVip");
        badge->setAnchorPoint({0, 1});
        // The badge starts 4 units after the level digits, so the digits have to be built first
        // for their width to be known.
        badge->setPosition(digits->getContentSize().width + 4, size.height);
        role.addChild(badge, 2);
    }
}
