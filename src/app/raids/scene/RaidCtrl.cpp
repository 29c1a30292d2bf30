/*
 * Runs a boss raid screen: builds the scene's nodes, asks for the raid's state and shares each
 * record out among the nodes. State replies and attack pushes meet in updateData(), but pushes
 * first pass through m_pushOrder, which holds one that is ahead of a missing push until that comes
 * or a timer gives up on it. A kill that arrives during the player's own attack waits in
 * m_deferredBossData. Differences between raids come from m_variant and from hooks such as
 * stateParams() and roomBody(). freeCustomData() ends the timers and leaves the room.
 */
#include "app/raids/scene/RaidCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/socket/SocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/raids/scene/BossNode.h"
#include "app/raids/scene/BossSceneNode.h"
#include "app/raids/crowd/FireBallSkillOnWb.h"
#include "app/raids/crowd/KillerRoleNode.h"
#include "app/raids/crowd/LightSkillOnWb.h"
#include "app/raids/crowd/TeamRolesGroup.h"
#include "app/raids/crowd/Top10RolesGroup.h"
#include "app/raids/crowd/UserInfoTips.h"
#include "app/raids/scene/BossStateRecord.h"
#include "app/raids/menus/BottomMenuNode.h"
#include "app/raids/crowd/KillerNode.h"
#include "app/raids/crowd/OtherRolesNode.h"
#include "app/raids/crowd/OtherRolesGroup.h"
#include "app/raids/scene/RaidBanner.h"
#include "app/raids/menus/RaidBottomMenu.h"
#include "app/raids/menus/RaidTopMenu.h"
#include "app/raids/scene/RaidTitle.h"
#include "app/raids/scene/RemoteNode.h"
#include "app/raids/crowd/TeamRolesNode.h"
#include "app/raids/scene/TitleInfoNode.h"
#include "app/raids/crowd/Top10RoleNode.h"
#include "app/raids/menus/TopMenuNode.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/NamedEventListener.h"
#include "engine/events/TouchListener.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDesignWidth = 750;
constexpr engine::Size kBackgroundSize{750, 1334};
constexpr engine::Size kGroundSize{750, 300};
constexpr engine::Size kBackSize{80, 80};
constexpr float kBackMargin = 40;             // the back button's tap area is this much wider and higher
constexpr int kBulletCommentKind = 2;         // boss raids

// The nodes' depths: a higher one draws above a lower one.
constexpr int kBossDepth = 1;
constexpr int kTop10Depth = 11;
constexpr int kTeamDepth = 11;
constexpr int kOthersDepth = 21;
constexpr int kBottomMenuDepth = 31;
constexpr int kTopMenuDepth = 81;
constexpr int kTitleDepth = 51;
constexpr int kKillerDepth = 71;
constexpr int kRemoteDepth = 91;
constexpr int kBackDepth = 100;

// Null when no runtime exists; callers then go without a timer.
engine::Scheduler* globalScheduler()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? &runtime->getScheduler() : nullptr;
}

// Seconds between flushes of the held pushes: `wbb_system_parm`, numeric text
// counting; missing or not a positive number, one second.
float flushInterval()
{
    const auto seconds = asNumber(field(USER_DATA(), "wbb_system_parm"));
    return seconds && *seconds > 0 ? static_cast<float>(*seconds) : 1.0f;
}

}  // namespace

// lastMyAtk names the field of the shared RaidsState that this raid writes, so kinds of raid can
// keep their own attacks apart; the guild raid passes guildLastMyAtk.
RaidCtrl::RaidCtrl(const RaidVariant& variant, Json RaidsState::*lastMyAtk)
    : m_variant(variant), m_lastMyAtk(lastMyAtk)
{
}

const Json& RaidCtrl::lastMyAtk() const
{
    return moduleState<RaidsState>().*m_lastMyAtk;
}

void RaidCtrl::init()
{
    BaseCtrl::init();
    // Set before anything is built, since the background, the back button and the nodes take their
    // places from it.
    if (auto* runtime = engine::Runtime::instance())
        visibleSize = runtime->getVisibleSize();
    setContentSize(visibleSize);

    display::Music(display::MUSIC_PATH_PK1);
    // Goes before the nodes, because it works out m_backgroundScale, from which the positions in
    // the scene are reckoned.
    buildBackground();
    buildBackButton();
    buildNodes();
    // Every attack, the crowd's and the player's, plays these: load them with the scene, and
    // hold them, as screens that close drop whatever no node uses.
    m_attackAssets = FireBallSkillOnWb::preloadAssets();
    m_attackAssets.push_back(LightSkillOnWb::preloadAssets());
    listenForTouches();
    listenForForeground();
    // Asked last, as the reply is drawn straight into the nodes built above.
    requestWorldBossData(stateParams());
}

void RaidCtrl::buildBackground()
{
    background = engine::Sprite::create(m_variant.backgroundImage, kBackgroundSize);
    const float width = background->getContentSize().width;
    // Fits the picture to a width of 750, so one 1500 wide gets 0.5. A picture without a width
    // keeps scale 1 and avoids a division by zero.
    m_backgroundScale = width > 0 ? kDesignWidth / width : 1;
    background->setScale(m_backgroundScale);
    background->setAnchorPoint({0.5f, 0});
    // The shift depends on the scale, so it can be read only after that is set.
    const engine::Vec2 shift = getBackgroundOffPoint();
    background->setPosition(visibleSize.width / 2 + shift.x, shift.y);
    addChild(background, -1);

    auto ground = engine::Sprite::create(kGroundImage, kGroundSize);
    ground->setAnchorPoint({0.5f, 0});
    // The ground keeps to the bottom edge and does not take the background's shift.
    ground->setPosition(visibleSize.width / 2, 0);
    addChild(ground, 0);
}

void RaidCtrl::buildBackButton()
{
    auto picture = engine::Sprite::create(kBackImage, kBackSize);
    // The tap area fills the top-right corner with the picture in its middle: an 80 x 80 picture
    // gets an area of 120 x 120, 20 to spare on each side.
    const engine::Size area{picture->getContentSize().width + kBackMargin,
                            picture->getContentSize().height + kBackMargin};
    auto button = UIButton::create({visibleSize.width - area.width, visibleSize.height - area.height, area.width,
                                    area.height},
                                   [this](UIButton&) { backButtonCallback(); });
    picture->setPosition(area.width / 2, area.height / 2);
    button->addChild(picture);
    button->setName("raidBack");
    addChild(button, kBackDepth);
}

// Creates all the nodes before the first is added. They are used here, and mostly in updateData(),
// without a null test, so a factory must not return null.
void RaidCtrl::buildNodes()
{
    bossNode = createBossNode();
    top10RoleNode = createTop10RoleNode();
    teamRolesNode = createTeamRolesNode();
    otherRolesNode = createOtherRolesNode();
    bottomMenuNode = createBottomMenuNode();
    topMenuNode = createTopMenuNode();
    titleInfoNode = createTitleInfoNode();
    killerNode = createKillerNode();
    remoteNode = createRemoteNode();
    addChild(bossNode->view(), kBossDepth);
    addChild(top10RoleNode->view(), kTop10Depth);
    addChild(teamRolesNode->view(), kTeamDepth);
    addChild(otherRolesNode->view(), kOthersDepth);
    addChild(bottomMenuNode->view(), kBottomMenuDepth);
    addChild(topMenuNode->view(), kTopMenuDepth);
    addChild(titleInfoNode->view(), kTitleDepth);
    addChild(killerNode->view(), kKillerDepth);
    addChild(remoteNode->view(), kRemoteDepth);
}

std::shared_ptr<BossNode> RaidCtrl::createBossNode()
{
    return Node::create<BossSceneNode>(*this);
}

std::shared_ptr<Top10RoleNode> RaidCtrl::createTop10RoleNode()
{
    return Node::create<Top10RolesGroup>(*this);
}

std::shared_ptr<TeamRolesNode> RaidCtrl::createTeamRolesNode()
{
    return Node::create<TeamRolesGroup>(*this);
}

std::shared_ptr<OtherRolesNode> RaidCtrl::createOtherRolesNode()
{
    return Node::create<OtherRolesGroup>(*this);
}

std::shared_ptr<BottomMenuNode> RaidCtrl::createBottomMenuNode()
{
    return Node::create<RaidBottomMenu>(*this);
}

std::shared_ptr<TopMenuNode> RaidCtrl::createTopMenuNode()
{
    return Node::create<RaidTopMenu>(*this);
}

std::shared_ptr<TitleInfoNode> RaidCtrl::createTitleInfoNode()
{
    return Node::create<RaidTitle>(*this);
}

std::shared_ptr<KillerNode> RaidCtrl::createKillerNode()
{
    return Node::create<KillerRoleNode>(*this);
}

std::shared_ptr<RaidRole> RaidCtrl::createRole(const Json& record, std::optional<float> delay, bool withLabels,
                                               RaidRole::Options options)
{
    return Node::create<RaidRole>(record, delay.value_or(RaidRole::randomDelay()), withLabels, options);
}

void RaidCtrl::showUserInfoTips(engine::Vec2 point, const Json& record)
{
    removeChildByName("userInfoTips");
    addChild(Node::create<UserInfoTips>(visibleSize, point, record), kTipsDepth);
}

// Finds the first avatar whose centre is nearer than the touch radius times its scale. Where two
// overlap the lower index wins, and a point exactly on the edge misses.
std::optional<size_t> RaidCtrl::checkBox(const std::vector<RoleTouchEntry>& entries, engine::Vec2 point)
{
    for (size_t key = 0; key < entries.size(); ++key) {
        const RoleTouchEntry& entry = entries[key];
        if (std::hypot(entry.pos.x - point.x, entry.pos.y - point.y) < kTouchRadius * entry.scale)
            return key;
    }
    return std::nullopt;
}

// False means that no bubble was opened, either because the key is past the end or because the
// entry has no player's data.
bool RaidCtrl::selectedIndex(const std::vector<RoleTouchEntry>& entries, size_t key)
{
    if (key >= entries.size() || isAbsent(entries[key].userData))
        return false;
    showUserInfoTips(entries[key].pos, entries[key].userData);
    return true;
}

// Hangs the frame by its top centre from the background's circle point and gives it the
// background's shift, so what is laid out in it stays in place on the picture. A screen that needs
// the shift also gets the frame scaled by K_SCALEVALUE.
void RaidCtrl::placeSceneFrame(engine::Node& frame) const
{
    frame.setContentSize({visibleSize.width, kFrameHeight});
    frame.setAnchorPoint({0.5f, 1});
    frame.setPosition(engine::Vec2{visibleSize.width / 2, K_BACKGROUND_CIRCLE_POINTY * m_backgroundScale} +
                      getBackgroundOffPoint());
    frame.setScale(isNeedOffPoint() ? K_SCALEVALUE : 1);
}

std::shared_ptr<RemoteNode> RaidCtrl::createRemoteNode()
{
    return Node::create<RaidBanner>(*this);
}

void RaidCtrl::listenForTouches()
{
    // Claims every touch, so nothing under the raid reacts; a lifted finger may open an avatar's bubble.
    m_touches = engine::TouchCatcher::attach(*this, [this](const engine::Touch& touch) {
        // Entries are compared in this screen's own coordinates. The crowd is asked first, then
        // the top ten, then the killer, and the first that opens a bubble ends the search.
        const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
        if (otherRolesNode && otherRolesNode->isOpenTips(point))
            return;
        if (top10RoleNode && top10RoleNode->isOpenTips(point))
            return;
        if (killerNode)
            killerNode->isOpenTips(point);
    });
}

void RaidCtrl::listenForForeground()
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime)
        return;
    enterForeground = runtime->getEventDispatcher().addCustomEventListener(
        engine::Runtime::kForegroundEvent,
        engine::weakly(this, [](RaidCtrl& self, const engine::NamedEvent&) {
            // The record on screen may be out of date after a spell in the background, so the
            // state is asked for again, unless the screen has been released meanwhile.
            if (!self.isFreed())
                self.requestWorldBossData(self.stateParams());
        }),
        1);
}

// True when the room between the circle point and the top menu's band is less than the distance
// the boss needs; exactly that distance is enough.
bool RaidCtrl::isNeedOffPoint(float visibleHeight, float backgroundScale)
{
    return visibleHeight - kTopMenuBand - K_BACKGROUND_CIRCLE_POINTY * backgroundScale < K_DISTANCE_TOPMENU_BOSSROLE;
}

// Moves the scene down by what is missing: if 300 were needed and 250 left, y would be -50. It is
// never positive, so the scene is not moved up.
engine::Vec2 RaidCtrl::getBackgroundOffPoint(float visibleHeight, float backgroundScale)
{
    if (!isNeedOffPoint(visibleHeight, backgroundScale))
        return {0, 0};
    const float shortfall =
        visibleHeight - kTopMenuBand - K_DISTANCE_TOPMENU_BOSSROLE - K_BACKGROUND_CIRCLE_POINTY * backgroundScale;
    return {0, std::min(0.0f, shortfall)};
}

bool RaidCtrl::isNeedOffPoint() const
{
    return isNeedOffPoint(visibleSize.height, m_backgroundScale);
}

engine::Vec2 RaidCtrl::getBackgroundOffPoint() const
{
    return getBackgroundOffPoint(visibleSize.height, m_backgroundScale);
}

void RaidCtrl::addSocket()
{
    AppContext::get().socket().addSocketController(this);
}

void RaidCtrl::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void RaidCtrl::useSocket(int type, const Json& body)
{
    // Sent as this screen: the socket forgets the packet once the screen unsubscribes.
    AppContext::get().socket().exeSocketSendFrom(this, type, body);
}

void RaidCtrl::requestWorldBossData(const std::optional<Json>& params, std::function<void()> then)
{
    // No failure callback: a failed state request changes nothing and joins nothing.
    sendRequest(m_variant.stateRequest, engine::weakly(this, [then = std::move(then)](RaidCtrl& self, const Json& record) {
        // The reply can come after the release, and announcing then would join the room again
        // behind the leave packet.
        if (self.isFreed())
            return;
        self.onStateReply(record);
        // Runs after the record has been drawn, so it can rely on the new state.
        if (then)
            then();
    }), params);
}

void RaidCtrl::onStateReply(const Json& record)
{
    updateData(record);
    announce();
}

void RaidCtrl::announce()
{
    // The world raid joins after its first successful state reply, whichever
    // request it answers, so a failed first one does not keep the player out.
    if (m_variant.announcesOnce && m_announced)
        return;
    m_announced = true;
    useSocket(m_variant.announcePacket, roomBody());
}

// A variant that does not leave at this point does so in freeCustomData(), which calls leaveRoom()
// in any case.
void RaidCtrl::backButtonCallback()
{
    if (m_variant.leavesAtBack)
        leaveRoom();
    AppContext::get().frame().popCtrl();
}

void RaidCtrl::leaveRoom()
{
    // Once, whichever way the screen goes: the back button, a tab switch, a
    // closing navigation code or a logout.
    if (m_leftRoom)
        return;
    // Set before onLeftRoom(), so a call that comes back here from that hook sends nothing.
    m_leftRoom = true;
    useSocket(m_variant.leavePacket, roomBody());
    onLeftRoom();
}

void RaidCtrl::socketReceiveCallback(int packetType, const Json& body)
{
    const Json& data = field(body, "data");
    // Attack pushes are passed on as whole frames and before the test for data, because
    // m_pushOrder reads `data` itself and ignores a frame without it.
    if (packetType == m_variant.attackPushPacket) {
        receiveAttackPush(body);
        return;
    }
    if (isAbsent(data))
        return;
    if (packetType == m_variant.roomListPacket)
        otherRolesNode->setData(data);
    else if (packetType == PacketType::PK_PushWBBDanMu)
        AppContext::get().frame().showBarrageMsgWithText(data, kBulletCommentKind);
    else if (packetType == m_variant.playerInPacket)
        otherRolesNode->pushLogin(data);
    else if (packetType == m_variant.playerOutPacket)
        otherRolesNode->pushLogout(data);
}

// Draws what the push sets free and starts the flush timer if the push has to wait. With 10
// applied last and steps of 1, push 12 is held; if 11 comes in time both are drawn in order,
// otherwise a tick draws 12 without it.
void RaidCtrl::receiveAttackPush(const Json& frame)
{
    const auto arrival = m_pushOrder.receive(frame);
    for (const Json& data : arrival.applied)
        applyAttackPush(data);
    // One repeating timer serves all held pushes, and a handle other than 0 means it is already
    // running.
    if (!arrival.held || atk_countdownHandle)
        return;
    if (auto* scheduler = globalScheduler())
        atk_countdownHandle = scheduler->schedule(
            engine::weakly(this, [](RaidCtrl& self, float) { self.flushTick(); }),
            flushInterval());
}

void RaidCtrl::flushTick()
{
    // The timer ends on the first tick that finds nothing held, not when the gap closes. A push
    // held before that tick shares the running timer and may wait less than a full interval.
    if (!m_pushOrder.hasHeld()) {
        if (auto* scheduler = globalScheduler())
            scheduler->unschedule(atk_countdownHandle);
        atk_countdownHandle = 0;
        return;
    }
    // One gap is crossed per tick: with 12 and 15 held and steps of 1, 12 is drawn now and 15 on
    // the next tick.
    for (const Json& data : m_pushOrder.flush())
        applyAttackPush(data);
}

void RaidCtrl::applyAttackPush(const Json& data)
{
    if (!BossStateRecord::hasBoss(data))
        return;                                   // the numbering has moved on all the same
    if (BossStateRecord::hasKiller(data) && isConnecting) {
        // The own attack ends first; its end draws the held record.
        m_deferredBossData = data;
        // The record stays held even when it is drawn here, so drawDeferredBossData() draws it a
        // second time.
        if (m_variant.drawsKillAtOnce)
            updateData(data);
        return;
    }
    // A push drawn now is newer than a held one, which would set the screen back if it were drawn
    // later.
    m_deferredBossData = Json();
    updateData(data);
}

void RaidCtrl::updateData(const Json& record)
{
    if (!record.is_object())
        return;                                   // missing, or not a record at all
    // Replaced whole and not merged: a field this record lacks is gone for readers such as
    // getMyTeamAtkRecordArray().
    m_currentBossData = record;
    // Kept in the module's state as well, where a later record without `my_atk` does not wipe it.
    if (has(record, "my_atk"))
        moduleState<RaidsState>().*m_lastMyAtk = field(record, "my_atk");
    // A record without a state keeps the last known one, so the branches below still choose by it.
    if (auto state = BossStateRecord::stateText(record))
        wbb_state_value = std::move(state);
    // The boss comes first, because setBossStatus() in the finished state works on the figure this
    // call may rebuild.
    bossNode->setData(record);
    // Cleared for every record, so the banner disappears once the raid opens; the two waiting
    // states put it back.
    remoteNode->clearContentNode();
    const std::string state = wbb_state_value.value_or("");
    if (state == BOSS_STATE_NOT) {
        remoteNode->setData(record, 0);
        titleInfoNode->disappearLabeltime();
    } else if (state == BOSS_STATE_WILL) {
        remoteNode->setData(record, 1);
        bottomMenuNode->setData(record);
        titleInfoNode->disappearLabeltime();
    } else if (state == BOSS_STATE_DOING) {
        top10RoleNode->setData(record);
        otherRolesNode->play(record);
        bottomMenuNode->setData(record);
        topMenuNode->setData(record);
        titleInfoNode->appearLabeltime();
    } else if (state == BOSS_STATE_DONE) {
        bossNode->setBossStatus(record);
        top10RoleNode->setData(record);
        bottomMenuNode->setData(record);
        topMenuNode->setData(record);
        killerNode->setData(record);
        titleInfoNode->disappearLabeltime();
    }
    // The title gets the record in any state, even an unknown one for which no branch above ran.
    titleInfoNode->setData(record);
}

void RaidCtrl::requestFinishAlertCallback(const Json& reply, const std::string& /*path*/)
{
    // A popup that sold action points refreshes the counters and the damage panel.
    if (!isAbsent(reply) && bottomMenuNode)
        bottomMenuNode->setData(reply);
}

bool RaidCtrl::isBossFighting() const
{
    // Without a known state the optional is empty and equals no text, so this is false until a
    // record brings one.
    return wbb_state_value == BOSS_STATE_DOING;
}

bool RaidCtrl::isBossDead() const
{
    // A held kill counts as well, so the boss is dead here before the kill has been drawn.
    const Json& record = isAbsent(m_deferredBossData) ? m_currentBossData : m_deferredBossData;
    return BossStateRecord::hasKiller(record);
}

// Takes the first entry of each row, so [[120, 3], [80, 1]] gives [120, 80]. Null means
// `atk_record` was not an array; an empty array means that no row had a first entry.
Json RaidCtrl::getMyTeamAtkRecordArray() const
{
    const Json& rows = field(field(m_currentBossData, "my_atk"), "atk_record");
    if (!rows.is_array())
        return Json();
    Json damage = Json::array();
    for (const Json& row : rows)
        if (const Json& first = element(row, 0); !isAbsent(first))
            damage.push_back(first);
    return damage;
}

Json RaidCtrl::getOthersAtkRecordArray() const
{
    const Json& damage = field(field(m_currentBossData, "atk_user"), "t_atk");
    return isAbsent(damage) ? Json() : damage;
}

// Starts from the state request's parameters, so an attack in a guild room also names the room:
// {no: 7} with type 1 becomes {no: 7, type: 1}. A raid without such parameters sends the type
// alone.
Json RaidCtrl::attackParams(int type) const
{
    Json params = stateParams().value_or(Json::object());
    params["type"] = type;
    return params;
}

void RaidCtrl::drawDeferredBossData()
{
    if (isAbsent(m_deferredBossData))
        return;
    // Moved out and cleared before drawing, so a second call finds nothing and isBossDead() goes
    // back to reading the drawn record.
    const Json held = std::move(m_deferredBossData);
    m_deferredBossData = Json();
    updateData(held);
}

// Entries that are not numbers are skipped, so positions may shift against the list: [10, null,
// 30] gives [10, 30].
std::vector<double> RaidCtrl::damageValues(const Json& list)
{
    std::vector<double> values;
    if (!list.is_array())
        return values;
    for (const Json& value : list)
        if (const auto number = asNumber(value))
            values.push_back(*number);
    return values;
}

// Keeps the roles alive by adding one hold for each, even for a role already held, so every retain
// needs its own release.
void RaidCtrl::roleArrayRetain(const std::vector<std::shared_ptr<engine::Node>>& roles)
{
    m_heldRoles.insert(m_heldRoles.end(), roles.begin(), roles.end());
}

void RaidCtrl::roleArrayRelease(const std::vector<std::shared_ptr<engine::Node>>& roles)
{
    for (const auto& role : roles) {
        const auto found = std::find(m_heldRoles.begin(), m_heldRoles.end(), role);
        // Removes a single hold, so a role retained twice is still held after one release; a role
        // not held is passed over.
        if (found != m_heldRoles.end())
            m_heldRoles.erase(found);
    }
}

// Returns 0 when there is no scheduler, the same value as for no timer. The caller keeps the
// handle and ends the timer through stopTimer().
engine::Scheduler::Handle RaidCtrl::everySecond(std::function<void()> tick)
{
    auto* scheduler = globalScheduler();
    if (!scheduler)
        return 0;
    return scheduler->schedule(
        engine::weakly(this, [tick = std::move(tick)](RaidCtrl& self, float) {
            if (!self.isFreed())
                tick();
        }),
        1);
}

// Takes the handle by reference and sets it to 0 even without a scheduler, so a second call does
// nothing and the owner can see that the timer is gone.
void RaidCtrl::stopTimer(engine::Scheduler::Handle& handle)
{
    if (handle)
        if (auto* scheduler = globalScheduler())
            scheduler->unschedule(handle);
    handle = 0;
}

void RaidCtrl::stopTimers()
{
    // A timer whose handle is missing from this list would not be stopped when the screen is
    // released.
    for (auto* handle : {&atk_countdownHandle, &boss_countdownHandle, &wbb_countdownHandle, &ap_countdownHandle})
        stopTimer(*handle);
}

void RaidCtrl::freeCustomData()
{
    // A repeated release ends here, before it could touch the music or reset the modules again.
    if (isFreed())
        return;
    if (auto* runtime = engine::Runtime::instance(); runtime && enterForeground)
        runtime->getEventDispatcher().removeEventListener(enterForeground);
    enterForeground.reset();
    // The variant chooses whether the timers stop before or after the module reset; either way
    // they have stopped by the time the room is left.
    if (m_variant.stopsTimersBeforeReset)
        stopTimers();
    display::Music(display::MUSIC_PATH_ZHUYE);
    resetModule();
    if (!m_variant.stopsTimersBeforeReset)
        stopTimers();
    leaveRoom();
    m_heldRoles.clear();
    m_attackAssets.clear();   // before the clean-up below, which may then drop them
    BaseCtrl::freeCustomData();
}
