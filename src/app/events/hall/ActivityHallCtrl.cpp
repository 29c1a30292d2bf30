/*
 * Runs the activity hall: a map of players, a pedestal of up to five ranked figures and entries to
 * the ranking and arena screens. init builds the nodes first and then asks for data twice: the
 * room reply goes to onRoom, which places the entries and draws the pedestal, while socket packets
 * go to socketReceiveCallback, which feeds the map. Taps on the map or on a figure meet in
 * showUserInfoTips, which keeps one tip at a time. m_room holds the last room reply, so the tabs
 * switch lists without another request.
 */
#include "app/events/hall/ActivityHallCtrl.h"

#include "app/chat/ChatBlockList.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/KeptFightAlert.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/PacketType.h"
#include "app/core/socket/SocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/hall/ActivityMapView.h"
#include "app/widgets/TabArea.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kBackground = "uiStage/hddt_bg.png";
constexpr const char* kFloor = "uiStage/ac_zw_bg.png";
constexpr const char* kRankingIcon = "uiHome/ico_act_8.png";
constexpr const char* kArenaPicture = "chImage/btn_jjc.png";
constexpr const char* kCosmosPicture = "chImage/btn_jjc2.png";
constexpr const char* kBadge = "uiHome/ico_new_msg.png";
constexpr const char* kTabMarker = "uiHome/clicknext.png";
constexpr const char* kPower = "chImage/zhan.png";
constexpr const char* kTipPicture = "uiStage/xq_dt.png";
constexpr const char* kTipLine = "uiHome/tip_fight_line.png";
constexpr float kFloorDrop = 60;
constexpr float kTabScale = 0.6f;
constexpr float kTabGap = 100;
constexpr float kTabRise = 280;
constexpr int kMapZ = 1;
constexpr int kPedestalZ = 2;
constexpr int kMenuZ = 3;
constexpr int kTipZ = 10;
constexpr float kChallengeDrop = 72;

// The tall size class's height on the 750 x 1334 design screen. The hall's upper group
// (the top-list tabs and the pedestal) keeps the distance from the screen's top it has
// there, so on a shorter screen it moves down with the top edge instead of leaving it.
constexpr float kDesignHeight = 1338;

// On a shorter screen the centre drops by half the missing height but the top edge by all of it,
// so the other half is subtracted here. With height 1138 and rise 280 the result is 569 + 280 -
// 100 = 749, which is 389 below the top, just as 949 is on a 1338 screen. On a taller screen
// std::max yields 0 and the item keeps its distance from the centre instead.
float upperY(engine::Size size, float riseFromCentre)
{
    return size.height / 2 + riseFromCentre - std::max(0.0f, kDesignHeight - size.height) / 2;
}

// The pedestal places, from the strip's centre and bottom.
constexpr engine::Vec2 kPlaces[]{{0, 250}, {-140, 225}, {140, 225}, {-260, 180}, {260, 180}};

// While the player's own uid is empty no record counts as their own, whatever uid the record
// carries.
bool isOwnRecord(const Json& record)
{
    const Json& own = field(USER_DATA(), "uid");
    return !toText(own).empty() && sameIdAsText(own, field(record, "uid"));
}

// Being the player's own record wins over the face's sort, so the player's name is green at any
// sort.
engine::Color3B nameColor(const Json& record)
{
    return isOwnRecord(record) ? gameSys().greenColor : display::nickNameColor(field(field(record, "face"), "sort"));
}

int fightTimes(const Json& table)
{
    return readInt(table, "fight_times");
}

}  // namespace

ActivityHallCtrl::ActivityHallCtrl(engine::Size size)
{
    MSG_NEW_POSITION() = Json();   // an alert left from before the hall opened is dropped
    setContentSize(size);
    // The hall's background and its touch guard reach over the main top bar's place, so
    // the bar would lie unseen under it and its taps would be swallowed: it is hidden.
    isHeadVisible = false;
}

std::span<const char* const> ActivityHallCtrl::resetModules()
{
    // The array must stay static: the returned span only points at it and would dangle over a
    // local one.
    static constexpr const char* kModules[]{"RankingCtrl",   "SanctuaryTreasureCtrl", "ArenaCtrl",    "EnemyFormationCtrl",
                                            "ExamAnswerView", "ActivityMapView",      "WordBossCtrl", "ActivityHallView"};
    return kModules;
}

void ActivityHallCtrl::init()
{
    BaseCtrl::init();
    const engine::Size size = getContentSize();
    setTouchOneByOne();
    setBackgroundImage(kBackground, true);
    auto floor = engine::Sprite::create(kFloor, {750, 300});
    floor->setName("hallFloor");
    floor->setAnchorPoint({0.5f, 0});
    // With the anchor on its bottom edge, the floor picture starts 60 units below the hall's own
    // bottom.
    floor->setPosition(size.width / 2, -kFloorDrop);
    addChild(floor, 0);

    creatMenuButtonNode();

    m_map = engine::Node::create<ActivityMapView>(
        engine::Size{size.width, kMapHeight}, [this](engine::Vec2 point, const Json& record) {
            // A map tap that reports no record opens no tip.
            if (!isAbsent(record))
                showUserInfoTips(point, record);
        });
    m_map->setAnchorPoint({0.5f, 0});
    m_map->setPosition(size.width / 2, kMapBottom);
    addChild(m_map, kMapZ);

    // Both requests come after the nodes exist. onRoom dereferences the entries and tabs made by
    // creatMenuButtonNode, and socketReceiveCallback drops any packet that arrives while m_map is
    // null, so a lobby reply ahead of the map would be lost.
    sendRequest("room", &ActivityHallCtrl::onRoom);
    useSocket(PacketType::PK_ClientLobby);
}

void ActivityHallCtrl::creatMenuButtonNode()
{
    const engine::Size size = getContentSize();
    UIButtonOptions options;
    options.swallowTouches = true;
    auto ranking = UIButton::newButton(kRankingIcon, [this](UIButton&) { onEntryTap(kRankingTag); }, options, {100, 100});
    ranking->setName("rankingEntry");
    ranking->setTag(kRankingTag);
    // The hall is of the tall size, whose top lies above the screen's edge.
    ranking->setPosition(size.width - 70, TabArea::visibleTop(size) - 70);
    addChild(ranking, kMenuZ);

    m_upButton = createEntry(kArenaPicture, kArenaTag, "arena");
    m_upButton1 = createEntry(kCosmosPicture, kCosmosTag, "war_arena");
    // The number passed is the tab's identity: selectTopList shows top_list for 1 and top_war_list
    // for 2.
    m_serButton1 = createTopUserButton(langCN("langCN1001015"), 1);
    m_serButton2 = createTopUserButton(langCN("langCN1001016"), 2);
    m_serButton1->setPosition(size.width / 2 - kTabGap, upperY(size, kTabRise));
    m_serButton2->setPosition(size.width / 2 + kTabGap, upperY(size, kTabRise));
}

std::shared_ptr<UIButton> ActivityHallCtrl::createEntry(const std::string& picture, int tag, const char* table)
{
    UIButtonOptions options;
    options.swallowTouches = true;
    auto entry = UIButton::newButton(picture, [this, tag](UIButton&) { onEntryTap(tag); }, options, {200, 120});
    entry->setName(tag == kArenaTag ? "arenaEntry" : "cosmosEntry");
    entry->setTag(tag);
    // The entry has no position yet; onRoom places it and only then shows it.
    entry->setVisible(false);
    const engine::Size size = entry->getContentSize();

    auto badge = engine::Sprite::create(kBadge, {36, 36});
    badge->setName("badge");
    badge->setPosition(size.width - 15, size.height - 15);
    auto number = display::newLabel(Json(""), 20);
    number->setName("badgeNumber");
    number->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    badge->addChild(number);
    entry->addChild(badge, 2);

    auto clock = display::newOutlinedLabel(Json(""), gameSys().fontSize24, gameSys().greenColor, 1);
    clock->setName("clock");
    clock->setPosition(size.width / 2, 15);
    entry->addChild(clock, 2);

    // Badge and clock follow the player's table each second while the entry runs.
    std::weak_ptr<engine::Sprite> weakBadge = badge;
    std::weak_ptr<engine::Label> weakNumber = number;
    std::weak_ptr<engine::Label> weakClock = clock;
    const std::string key = table;
    // The entry's schedule holds this closure and the entry owns the three nodes, so it captures
    // them weakly and gives up once one is gone. The player's table is looked up anew on each
    // tick, which lets the badge follow changes made elsewhere; the badge hides when no fights are
    // left.
    auto refresh = [weakBadge, weakNumber, weakClock, key](float) {
        auto shownBadge = weakBadge.lock();
        auto shownNumber = weakNumber.lock();
        auto shownClock = weakClock.lock();
        if (!shownBadge || !shownNumber || !shownClock)
            return;
        const Json& record = field(USER_DATA(), key);
        const int times = fightTimes(record);
        shownBadge->setVisible(times > 0);
        shownNumber->setString(std::to_string(times));
        shownClock->setString(clockText(record));
    };
    // The first run is made by hand, otherwise badge and clock would show their unset state until
    // the first tick a second later.
    refresh(0);
    entry->schedule(refresh, 1);
    addChild(entry, kMenuZ);
    return entry;
}

// Formats lock_time as minutes and seconds, or as nothing when no fights are left or the lock has
// run out. A lock of 125 gives "02:05"; minutes do not roll over into hours, so 3725 gives
// "62:05".
std::string ActivityHallCtrl::clockText(const Json& table)
{
    const auto lock = asInt64(field(table, "lock_time")).value_or(0);
    if (fightTimes(table) <= 0 || lock <= 0)
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(lock / 60), static_cast<long long>(lock % 60));
    return text;
}

// Picks the digit sheet for a place: 1 has its own, 2 and 3 share one, and the rest use the third.
// A place that is not a number becomes 0 and so also takes the third.
std::string ActivityHallCtrl::rankFont(const Json& no)
{
    const int place = static_cast<int>(asInt64(no).value_or(0));
    if (place == 1)
        return "uiIcon/ranknum_1.png";
    if (place == 2 || place == 3)
        return "uiIcon/ranknum_2.png";
    return "uiIcon/ranknum_3.png";
}

std::shared_ptr<engine::Node> ActivityHallCtrl::createTopUserButton(const std::string& label, int tab)
{
    // The marker is made before the button because its scaled size becomes the button's tap area:
    // a marker of 200 x 80 at scale 0.6 gives 120 x 48.
    auto marker = engine::Sprite::create(kTabMarker, {200, 80});
    const engine::Size markerSize = marker->getContentSize();
    const engine::Size size{markerSize.width * kTabScale, markerSize.height * kTabScale};
    UIButtonOptions options;
    options.swallowTouches = true;
    auto button = UIButton::create({0, 0, size.width, size.height}, [this, tab](UIButton&) { selectTopList(tab); }, options);
    button->setName(tab == 1 ? "topTab1" : "topTab2");
    button->setTag(tab);
    button->setAnchorPoint({0.5f, 0.5f});
    marker->setName("marker");
    marker->setScale(kTabScale);
    marker->setPosition(size.width / 2, size.height / 2);
    button->addChild(marker);
    auto text = display::newLabel(Json(label), gameSys().fontSize24);
    text->setName("tabLabel");
    text->setPosition(size.width / 2, size.height / 2);
    button->addChild(text, 1);
    // Tabs stay hidden unless onRoom finds war_btn at 1, since without it there is no second list
    // to switch to.
    button->setVisible(false);
    addChild(button, kMenuZ);
    return button;
}

void ActivityHallCtrl::setTabMarked(engine::Node& tab, bool marked)
{
    if (auto* marker = tab.getChildByName("marker"))
        marker->setVisible(marked);
    if (auto* text = tab.getChildByName("tabLabel"))
        text->setColor(marked ? gameSys().yellowColor : gameSys().whiteColor);
}

// Marks exactly one of the two tabs and redraws the pedestal from the kept room reply. Both tabs
// must already exist, as they are dereferenced unchecked.
void ActivityHallCtrl::selectTopList(int tab)
{
    setTabMarked(*m_serButton1, tab == 1);
    setTabMarked(*m_serButton2, tab == 2);
    drawPedestal(field(m_room, tab == 1 ? "top_list" : "top_war_list"));
}

void ActivityHallCtrl::onEntryTap(int tag)
{
    auto& screens = AppContext::get().screens();
    const engine::Size visible = display::size();
    // The new screen gets the visible display size rather than the hall's own content size, and a
    // tag that matches none of the three pushes nothing.
    if (tag == kRankingTag)
        AppContext::get().frame().pushCtrl(screens.create(screen::RankingCtrl, {visible, Json(1)}));
    else if (tag == kArenaTag)
        AppContext::get().frame().pushCtrl(screens.create(screen::ArenaCtrl, {visible, Json()}));
    else if (tag == kCosmosTag)
        AppContext::get().frame().pushCtrl(screens.create(screen::CosmosArenaCtrl, {visible, Json()}));
}

void ActivityHallCtrl::onRoom(const Json& room)
{
    m_room = room;
    // A reply that is not an object is replaced by an empty one: the pedestal is then drawn
    // without figures, and the arena entry still appears in its lone place.
    if (!m_room.is_object())
        m_room = Json::object();
    // The first list is drawn even when the tabs stay hidden, so the pedestal does not depend on
    // war_btn.
    selectTopList(1);
    const engine::Size size = getContentSize();
    if (readInt(m_room, "war_btn") == 1) {
        // Half the distance between the two centres. One entry width plus kEntryGap apart, the
        // buttons leave exactly kEntryGap between their edges and stay symmetric about the middle.
        const float half = (m_upButton->getContentSize().width + kEntryGap) / 2;
        m_upButton->setPosition(size.width / 2 - half, size.height / 2);
        m_upButton1->setPosition(size.width / 2 + half, size.height / 2);
        m_upButton1->setVisible(true);
        m_serButton1->setVisible(true);
        m_serButton2->setVisible(true);
    } else {
        m_upButton->setPosition(size.width / 2, size.height / 2 + kLoneEntryRise);
    }
    m_upButton->setVisible(true);
}

// Rebuilds the whole strip on each call instead of updating figures in place. Anything but an
// array leaves an empty strip, and entries past the fifth are ignored because kPlaces has five
// places.
void ActivityHallCtrl::drawPedestal(const Json& list)
{
    if (m_pedestal)
        m_pedestal->removeFromParent();
    const engine::Size size = getContentSize();
    m_pedestal = engine::Node::create<engine::Node>();
    m_pedestal->setName("pedestal");
    m_pedestal->setContentSize({size.width, kStripHeight});
    // upperY gives the strip's top edge, while the node is placed by its bottom, hence the height
    // taken off.
    m_pedestal->setPosition(0, upperY(size, kStripTopRise) - kStripHeight);
    addChild(m_pedestal, kPedestalZ);
    if (!list.is_array())
        return;
    for (size_t i = 0; i < list.size() && i < std::size(kPlaces); ++i) {
        auto role = createRole(list[i]);
        role->setAnchorPoint({0.5f, 1});
        role->setTag(static_cast<int>(i) + 1);   // its position
        role->setScale(kPedestalScale);
        role->setPosition(size.width / 2 + kPlaces[i].x, kPlaces[i].y);
        // Earlier places are drawn in front: the first figure gets depth 5 and the fifth gets 1,
        // so where neighbours overlap the better place covers the other.
        m_pedestal->addChild(role, static_cast<int>(std::size(kPlaces) - i));
    }
}

std::shared_ptr<engine::Node> ActivityHallCtrl::createRole(const Json& record)
{
    const Json& face = field(record, "face");
    auto role = engine::Node::create<engine::Node>();
    role->setName("pedestalFigure");
    auto art = display::createBigFace(face.is_object() ? face : Json::object(), true);
    engine::Size size = art->getContentSize();
    // Art that reports no size would give the figure an empty tap area and pile its labels on one
    // point, so a fixed box of 160 x 240 stands in.
    if (size.width <= 0 || size.height <= 0)
        size = {160, 240};
    role->setContentSize(size);
    art->setAnchorPoint({0.5f, 0});
    art->setPosition(size.width / 2, 0);
    role->addChild(art, 1);
    ActivityMapView::dressFigure(*role, record, field(face, "level"), size.height / 2);
    auto rank = engine::CharMapLabel::create(toText(field(record, "no")), rankFont(field(record, "no")), 48, 64);
    rank->setName("roleRank");
    // The label's top left corner meets the figure's top right corner, so the number stands beside
    // the figure, not over it.
    rank->setAnchorPoint({0, 1});
    rank->setPosition(size.width, size.height);
    role->addChild(rank, 4);

    auto power = engine::Sprite::create(kPower, {40, 40});
    power->setName("rolePowerIcon");
    // The negative height puts the icon and its number below the figure's box, and so outside the
    // tap target, which covers just that box.
    power->setPosition(size.width / 2 - 60, -25);
    role->addChild(power, 2);
    auto powerText = display::newOutlinedLabel(field(record, "t_atk"), gameSys().fontSize30, gameSys().whiteColor, 1);
    powerText->setName("rolePower");
    powerText->setAnchorPoint({0, 0.5f});
    powerText->setPosition(size.width / 2 - 35, -25);
    role->addChild(powerText, 2);

    UIButtonOptions options;
    options.swallowTouches = true;
    options.scaleAble = 0;
    // The figure owns the button that holds this pointer. A shared pointer in the callback would
    // keep the figure alive through its own child. The record is captured by value because the
    // list it came from may be replaced by a later room reply.
    engine::Node* raw = role.get();
    auto target = UIButton::create({0, 0, size.width, size.height}, [this, raw, record](UIButton&) {
        const engine::Size box = raw->getContentSize();
        engine::Vec2 point = raw->convertToWorldSpace({box.width / 2, 0});
        // The scale is read at tap time because drawPedestal sets it only after createRole has
        // returned. The tip's point is the middle of the figure's bottom edge, held at or under
        // this limit so that the panel opening above it keeps its room below the screen's top.
        const float lowest = display::size().height - kTipReach * raw->getScale();
        if (point.y > lowest)
            point.y = lowest;
        showUserInfoTips(point, record);
    }, options);
    target->setName("roleTap");
    role->addChild(target, 5);
    return role;
}

void ActivityHallCtrl::showUserInfoTips(engine::Vec2 worldPoint, const Json& record)
{
    // The previous tip goes first, so two never lie on top of each other.
    if (m_tip)
        m_tip->removeFromParent();
    const engine::Size size = getContentSize();
    const bool own = isOwnRecord(record);
    m_tip = engine::Node::create<engine::Node>();
    m_tip->setName("playerTip");
    // The tip node spans the whole hall so that its catcher receives taps anywhere; the visible
    // panel is just a child above it.
    m_tip->setContentSize(size);
    addChild(m_tip, kTipZ);

    // A tap anywhere outside the panel's buttons only closes the tip.
    UIButtonOptions catcherOptions;
    catcherOptions.swallowTouches = true;
    catcherOptions.scaleAble = 0;
    auto catcher = UIButton::create({0, 0, size.width, size.height}, [this](UIButton&) {
        if (m_tip) {
            // Moving the pointer out leaves m_tip null, so the next tip does not try to remove
            // this one again, and the local keeps the node alive until removeFromParent has
            // returned.
            auto tip = std::move(m_tip);
            tip->removeFromParent();
        }
    }, catcherOptions);
    catcher->setName("tipCloser");
    m_tip->addChild(catcher, 0);

    const float height = own ? kOwnTipHeight : kTipHeight;
    // The tip lies at the hall's origin with the hall's size, so a point in the hall's space can
    // be used for the panel as it is.
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    auto panel = display::scale9Sprite(kTipPicture, {0, 0, 176, 300}, {80, 90, 16, 12}, {kTipWidth, height});
    panel->setName("tipPanel");
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(local.x, local.y + kTipRise);
    m_tip->addChild(panel, 1);

    auto name = display::newNickNameLabel(field(record, "nickname"), 21);
    name->setName("tipName");
    name->setColor(nameColor(record));
    name->setPosition(kTipWidth / 2, height - 30);
    panel->addChild(name);
    auto line = engine::Sprite::create(kTipLine, {150, 4});
    line->setPosition(kTipWidth / 2, height - 55);
    panel->addChild(line);

    // Height of the next button's centre. addButton lowers it by 72 after each one, so the buttons
    // stand at height - 105, height - 177 and height - 249, in the order of the calls.
    float y = height - 105;
    // Captures by reference, which holds only because it is called within this function; the
    // callbacks stored in the buttons capture the record by value instead.
    auto addButton = [&](int style, const std::string& text, const char* buttonName, UIButton::Callback onTap) {
        CaptionOptions caption;
        caption.label = text;
        UIButtonOptions options;
        options.swallowTouches = true;
        auto button = display::createLabelButton(style, caption, std::move(onTap), options);
        button->setName(buttonName);
        button->setPosition(kTipWidth / 2, y);
        panel->addChild(button, 1);
        y -= kChallengeDrop;
        return button;
    };
    addButton(gameSys().btnMidGreen, langCN("langCN1001332"), "tipLineup", [record](UIButton&) {
        auto popup = AppContext::get().screens().create(screen::EnemyFormationCtrl, {gameSys().contentSize2, Json{{"target", record}}});
        AppContext::get().frame().presenModelViewCtrl(popup);
    });
    // The player's own tip ends after the lineup button, which is why its panel uses
    // kOwnTipHeight; blocking or challenging oneself is not offered.
    if (own)
        return;
    const bool blocked = ChatBlockList::isFiltered(field(record, "uid"));
    // The button starts without a callback, as its action depends on the tag set next. Label and
    // tag must agree: a blocked player gets langCN1001334 with tag 2, others langCN1001333 with
    // tag 1.
    auto block = addButton(gameSys().btnMidYellow, langCN(blocked ? "langCN1001334" : "langCN1001333"), "tipBlock", {});
    block->setTag(blocked ? 2 : 1);   // the action the next tap takes: 1 block, 2 unblock
    block->setCallback([record](UIButton& button) {
        // The tag is read before it changes and decides both the list call and the new caption.
        // From tag 1 a tap saves the record and leaves tag 2; the next tap removes it and restores
        // tag 1, all while the tip stays open.
        const bool blocking = button.getTag() == 1;
        if (blocking)
            ChatBlockList::saveFilterUser(record);
        else
            ChatBlockList::removeFilterUser(record);
        button.setTag(blocking ? 2 : 1);
        if (auto* picture = display::topNode(button))
            if (picture->titleLabel)
                picture->titleLabel->setString(langCN(blocking ? "langCN1001334" : "langCN1001333"));
    });
    addButton(gameSys().btnMidRed, langCN("langCN1001335"), "tipChallenge", [this, record](UIButton&) {
        // The reply's fight is played by the request pipeline; its end message waits in MSG_NEW_POSITION.
        sendRequest("fightcombat", SuccessCallback{}, Json{{"ruid", field(record, "uid")}});
    });
}

void ActivityHallCtrl::onEnter()
{
    BaseCtrl::onEnter();
    KeptFightAlert::showOnNextFrame(*this);
}

void ActivityHallCtrl::addSocket()
{
    AppContext::get().socket().addSocketController(this);
}

void ActivityHallCtrl::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

// Each packet sent this way has an empty object as its body; the type alone carries the message,
// as with entering and leaving the lobby.
void ActivityHallCtrl::useSocket(int packetType)
{
    AppContext::get().socket().exeSocketSendFrom(this, packetType, Json::object());
}

void ActivityHallCtrl::socketReceiveCallback(int packetType, const Json& body)
{
    // Packets can arrive before init has built the map or after the hall was freed; both are
    // dropped.
    if (isFreed() || !m_map)
        return;
    const Json& data = field(body, "data");
    // Changes are animated only while the hall hangs in a parent; otherwise the map is told to
    // apply them without animation.
    const bool animate = getParent() != nullptr;
    switch (packetType) {
    case PacketType::PK_ServerLobby:
        // The lobby reply is passed on even when its data is absent, unlike the login and logout
        // pushes below, which are skipped without a record.
        m_map->updateData(data);
        break;
    case PacketType::PK_PushLogin:
        if (!isAbsent(data))
            m_map->setPushData(data, animate);
        break;
    case PacketType::PK_PushLogout:
        if (!isAbsent(data))
            m_map->popData(data, animate);
        break;
    default:
        break;
    }
}

void ActivityHallCtrl::freeCustomData()
{
    // The leave message goes out first, while the hall is still intact, and the base teardown runs
    // last. Clearing MSG_NEW_POSITION in between keeps an alert raised here from outliving the
    // hall, matching what the constructor does on the way in.
    useSocket(PacketType::PK_ClientLobbyOut);
    MSG_NEW_POSITION() = Json();
    gameState().modules().replace(resetModules());
    BaseCtrl::freeCustomData();
}

