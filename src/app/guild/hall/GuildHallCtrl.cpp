/*
 * Builds and runs a guild's hall: a floor of slots on which figures stand and walk, framed by
 * function buttons. Officers and the emblem come from the record given at construction, while
 * members and the boss come and go with socket packets; all of them pass through createRole, which
 * builds a figure, and addRole, which finds it a place. The slots are shared state: randomPos
 * shuffles their order, which decides both where the next figure lands and the boss's path. A tap
 * on the floor walks the player's own figure, and a timer walks the boss, both through moveRole.
 * Halls can lie over one another: the newest is the live one that the static methods use, and
 * freeing it makes the one below live again.
 */
#include "app/guild/hall/GuildHallCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/PacketType.h"
#include "app/core/socket/SocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/guild/hall/HallFigure.h"
#include "app/widgets/board/WorldGuildChannels.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/events/TouchCatcher.h"
#include "platform/random/Random.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kBackground = "uiStage/guild_bg.png";
constexpr const char* kOverlay = "uiStage/ac_zw_bg.png";
constexpr const char* kTitlePlatePicture = "welcome/serverbarbg.png";
constexpr engine::Size kTitlePlate{600, 80};
constexpr float kTitleGap = 5;                 // at the least, between a figure's name and the plate
constexpr const char* kBackButton = "uiStage/button_ico_back_0.png";
constexpr const char* kRedDot = "uiHome/ico_new_msg.png";
constexpr const char* kArrow = "uiHome/guide_arrow.png";
constexpr const char* kAura = "animation/ani_chaojib.plist";
constexpr const char* kLevelDigits = "uiIcon/numeric_3.png";
constexpr const char* kPanelPicture = "uiStage/xq_dt.png";
constexpr const char* kDivider = "uiHome/tip_fight_line.png";
constexpr float kDesignWidth = 750;
constexpr float kOverlayDrop = 450;
constexpr int kOverlayZ = 2;
constexpr int kContentZ = 3;
constexpr int kTrailsZ = 4;
constexpr int kFixedZ = 50;
constexpr float kTitleDrop = 75;
constexpr float kBackRight = 90;
constexpr float kLowerRowY = 105;
constexpr float kLowerPitch = 151;
constexpr float kLowerArea = 150;
constexpr float kUpperRowY = 245;
constexpr float kUpperPitch = 125;
constexpr float kFloorGap = 5;               // at the least, between the upper buttons and the front feet
constexpr int kLowerButtons[]{13, 14, 15, 16};
// These indexes also name the pictures, through buttonKey, and select the case in onButton, so a
// new button needs a picture of that name and a case there.
constexpr int kUpperButtons[]{113, 114, 115, 116, 117};
constexpr int kWarButton = 16;
constexpr int kApplyButton = 115;
constexpr int kWeekButton = 117;
constexpr float kSlotRise = 70;
// Multiplied by a slot's scale before use, so the front row at 0.60 answers taps within 72 and the
// back row at 0.54 within 64.8.
constexpr float kSlotReach = 120;
constexpr float kBreathDelayUnit = 0.05f;
constexpr float kBreathTime = 0.5f;
constexpr float kBreathHeight = 0.98f;
constexpr float kArtScale = 1.25f;
constexpr engine::Size kMissingArt{160, 240};
constexpr float kWindowReach = 580;
constexpr float kPanelRise = 160;
constexpr engine::Size kPanelSize{176, 250};
constexpr float kArrowBob = 50;
constexpr float kArrowDrop = 100;
constexpr float kFirstStep = 0.1f;
constexpr float kLaterStep = 0.2f;
constexpr float kCaptionPulse = 1;
constexpr const char* kWarCaptions[]{"langCN10080", "langCN10081", "langCN10082"};

// The rows of the floor, front to back: x of each slot, the feet's height
// from the hall's middle, and the scale; z falls by one a slot from 50.
struct SlotRow {
    std::vector<float> xs;
    float rise;
    float scale;
};

// The outer slots stand far enough in (130 from either side) that a figure there, its
// level and name at its upper corners, stays on the screen: the five-slot rows spread
// evenly from 130 to 620, the second row's four between them, the back row's four as
// far apart as before.
std::vector<SlotRow> slotRows()
{
    // The front row must stay first: init takes rows.front() for the lift and gives out falling z
    // values in this order. The rows hold 5 + 4 + 5 + 4 = 18 slots, so z runs from 50 down to 33.
    return {
        {{130, 252.5f, 375, 497.5f, 620}, -260, 0.60f},
        {{191, 314, 436, 559}, -210, 0.58f},
        {{130, 252.5f, 375, 497.5f, 620}, -160, 0.56f},
        {{130, 293, 457, 620}, -110, 0.54f},
    };
}

engine::Size hallSize()
{
    return gameSys().contentSize3.value_or(display::size());
}

// Turns a uid into the int that addRole, figure and removeRole use as node tag, so all three must
// go through here. What does not read as a number gives 0, and a number outside int's range is
// clamped: 3000000000 becomes 2147483647.
int tagOf(const Json& uid)
{
    const auto number = asInt64(uid);
    if (!number)
        return 0;
    return static_cast<int>(std::clamp<std::int64_t>(*number, INT32_MIN, INT32_MAX));
}

// One string serves as picture name, node name and key in m_buttons. 13 gives "home_button_13_0"
// and 113 gives "ico_act_113".
std::string buttonKey(int index)
{
    return index < 100 ? "home_button_" + std::to_string(index) + "_0" : "ico_act_" + std::to_string(index);
}

}  // namespace

GuildHallCtrl::GuildHallCtrl(Json record)
    : m_record(record.is_object() ? std::move(record) : Json::object()), m_size(hallSize())
{
    // Must be read before init, which registers this hall as the live one. The reference is weak,
    // so this hall does not keep the one below alive; freeCustomData makes it live again if it
    // still exists.
    if (auto below = live(); below && !below->isFreed())
        m_below = below;
}

std::shared_ptr<GuildHallCtrl> GuildHallCtrl::live()
{
    return AppContext::get().live().get<GuildHallCtrl>();
}

void GuildHallCtrl::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<GuildHallCtrl>(shared_from_this()));
    setContentSize(m_size);
    // The boss list asks the live hall for itself again by an event.
    if (auto* runtime = engine::Runtime::instance())
        m_bossListAsked = runtime->getEventDispatcher().addCustomEventListener(
            OPEN_GUILD_BOSS_LIST, engine::weakly(this, [](GuildHallCtrl& self, const engine::NamedEvent& event) {
                // With halls stacked, several listeners may hear the same event. Only the live
                // hall acts, so one request goes out and not one per hall. An event without an int
                // is ignored.
                if (const int* operateType = event.data<int>(); operateType && live().get() == &self)
                    openBossList(*operateType);
            }));
    const float width = m_size.width;
    const float height = m_size.height;

    // Neither the background nor the overlay gets a position here, because theirs depends on where
    // the hall lies on the screen; placeBackground sets both.
    m_background = engine::Sprite::create(kBackground, {kDesignWidth, 1334});
    m_background->setName("hallBackground");
    addChild(m_background, -1);
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("hallContent");
    m_content->setContentSize(m_size);
    addChild(m_content, kContentZ);
    m_overlay = engine::Sprite::create(kOverlay, {kDesignWidth, 300});
    m_overlay->setName("hallOverlay");
    addChild(m_overlay, kOverlayZ);

    // Comes before the slots and the dots: floorLift measures the upper buttons, and red and
    // setTextState look their buttons up.
    buildButtons();

    auto plate = engine::Sprite::create(kTitlePlatePicture, kTitlePlate);
    plate->setPosition(width / 2, height - kTitleDrop);
    addChild(plate, kButtonZ);
    auto title = display::newOutlinedLabel(display::nameText(field(m_record, "guild_name")), gameSys().fontSize30, gameSys().whiteColor, 1,
                                           gameSys().fontBold);
    title->setName("hallTitle");
    title->setLetterSpacing(1);
    title->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(title);
    m_title = title;
    auto back = UIButton::newButton(kBackButton, [](UIButton&) { leaveHall(); }, {}, {80, 80});
    back->setName("hallBack");
    back->setPosition(width - kBackRight, height - kTitleDrop);
    addChild(back, kButtonZ);

    m_slots.clear();
    const std::vector<SlotRow> rows = slotRows();
    // One lift for all rows keeps their spacing; it is measured at the front row, whose feet are
    // the lowest.
    const float lift = floorLift(height / 2 + rows.front().rise);
    int z = kFixedZ;
    for (const SlotRow& row : rows)
        for (float x : row.xs) {
            HallSlot slot;
            // The id is the slot's place before shuffling and stays with it afterwards. Figures
            // and m_lastSlot therefore remember the id, as an index into m_slots would point to
            // another slot after the next randomPos.
            slot.id = static_cast<int>(m_slots.size());
            slot.p = {x, height / 2 + row.rise + lift};
            slot.scale = row.scale;
            slot.z = z--;
            m_slots.push_back(slot);
        }
    // Shuffled before the first figure is placed, since addRole takes the first free slot in the
    // current order.
    randomPos();

    addEmblem();
    const Json& officers = readArray(m_record, "list");
    for (size_t i = 0; i < officers.size(); ++i) {
        Json officer = officers[i].is_object() ? officers[i] : Json::object();
        // createRole reads the record's own uid for the name's colour and the tap area. Only
        // afterwards is the figure's uid replaced by one made from the list index, which becomes
        // its tag. The grade, set as type, decides in addRole between a fixed spot and a slot.
        auto figure = createRole(officer, {}, true, true);
        figure->type = readInt(officer, "grade");
        figure->uid = kOfficerUidBase + static_cast<int>(i);
        addRole(figure, m_content.get());
    }

    m_trails = engine::Node::create<engine::Node>();
    m_trails->setName("hallTrails");
    m_trails->setContentSize(m_size);
    addChild(m_trails, kTrailsZ);

    if (auto* runtime = engine::Runtime::instance()) {
        auto listener = engine::TouchListener::create();
        // The listener sees taps without taking them from others. Began has to return true for
        // Ended to arrive, and the walk starts on Ended, when the finger lifts.
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [](const engine::Touch&) { return true; };
        listener->onTouchEnded = [this](const engine::Touch& touch) {
            if (!isFreed())
                selectedIndex(convertToNodeSpace(touch.getLocation()));
        };
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    }

    red(field(m_record, "remind"));
    setTextState(field(m_record, "tstate"));
}

void GuildHallCtrl::buildButtons()
{
    const float width = m_size.width;
    // Gives a button a hidden red dot and a hidden caption. red and setTextState find them by the
    // names "icoNew" and "statetText", so a changed name must be changed there too.
    auto addDot = [](UIButton& button) {
        const engine::Size size = button.getContentSize();
        auto dot = engine::Sprite::create(kRedDot, {40, 40});
        dot->setName("icoNew");
        dot->setScale(0.5f);
        dot->setPosition(size.width, size.height);
        dot->setVisible(false);
        button.addChild(dot, 2);
        auto caption = display::newOutlinedLabel(Json(""), gameSys().fontSize24, gameSys().greenColor, 2);
        caption->setName("statetText");
        caption->setPosition(size.width / 2, size.height / 2);
        caption->setVisible(false);
        button.addChild(caption, 3);
    };
    // Centres the row: in a hall 750 wide, 375 - 151 * 3 / 2 = 148.5, and the buttons' middles
    // stand at 148.5, 299.5, 450.5 and 601.5.
    const float lowerLeft = width / 2 - kLowerPitch * (std::size(kLowerButtons) - 1) / 2.0f;
    for (size_t i = 0; i < std::size(kLowerButtons); ++i) {
        const int index = kLowerButtons[i];
        const float x = lowerLeft + kLowerPitch * static_cast<float>(i);
        // The tap area is a square of 150 around that middle, larger than the 130 picture placed
        // inside it, so taps just beside the picture still count.
        auto button = UIButton::create({x - kLowerArea / 2, kLowerRowY - kLowerArea / 2, kLowerArea, kLowerArea},
                                       [this, index](UIButton&) { onButton(index); });
        auto picture = engine::Sprite::create("uiHome/" + buttonKey(index) + ".png", {130, 130});
        picture->setPosition(kLowerArea / 2, kLowerArea / 2);
        button->addChild(picture);
        button->setName(buttonKey(index));
        addDot(*button);
        addChild(button, kButtonZ);
        m_buttons[buttonKey(index)] = button;
    }
    // The same centring for five buttons: in a hall 750 wide they stand at 125, 250, 375, 500 and
    // 625.
    const float upperLeft = width / 2 - kUpperPitch * (std::size(kUpperButtons) - 1) / 2.0f;
    for (size_t i = 0; i < std::size(kUpperButtons); ++i) {
        const int index = kUpperButtons[i];
        auto button = UIButton::newButton("uiHome/" + buttonKey(index) + ".png",
                                          [this, index](UIButton&) { onButton(index); }, {}, {100, 100});
        button->setPosition(upperLeft + kUpperPitch * static_cast<float>(i), kUpperRowY);
        button->setName(buttonKey(index));
        addDot(*button);
        addChild(button, kButtonZ);
        m_buttons[buttonKey(index)] = button;
    }
}

// In a short hall the front row's feet would stand under the upper row of function
// buttons, which would take the figures' taps: the rows of slots then rise together until
// the front row stands clear above the buttons. A tall hall keeps its rows.
float GuildHallCtrl::floorLift(float frontFeet) const
{
    // With the buttons' top at 295, a hall 1000 high has its front feet at 500 - 260 = 240 and is
    // lifted by 295 + 5 - 240 = 60. At height 1334 the feet stand at 407 and the lift is 0.
    float buttonsTop = 0;
    for (int index : kUpperButtons)
        if (const UIButton* upper = button(index))
            buttonsTop = std::max(buttonsTop, upper->getBoundingBox().maxY());
    return std::max(0.0f, buttonsTop + kFloorGap - frontFeet);
}

UIButton* GuildHallCtrl::button(int index) const
{
    // The map holds weak references and the hall's children own the buttons. The result is null
    // for an unknown index or a button that is gone, so callers check it; the raw pointer is for
    // use at once, not for keeping.
    auto found = m_buttons.find(buttonKey(index));
    if (found == m_buttons.end())
        return nullptr;
    auto button = found->second.lock();
    return button.get();
}

void GuildHallCtrl::onButton(int index)
{
    // Buttons 13, 14, 16, 115 and 116 first ask the server, and their reply handlers open the
    // screen with the reply as its data. 15, 113 and 114 open theirs at once. An unknown index
    // does nothing.
    switch (index) {
    case 13:
        sendRequest("guild_contribution", &GuildHallCtrl::onContribution);
        break;
    case 14:
        sendRequest("game_xiulian", &GuildHallCtrl::onPractice);
        break;
    case 15: {
        auto& frame = AppContext::get().frame();
        frame.presenModelViewCtrl(AppContext::get().screens().create(screen::GuiMallCtrl, {gameSys().contentSize1, Json()}));
        break;
    }
    case kWarButton:
        sendRequest("guild_war_index", &GuildHallCtrl::onWarIndex);
        break;
    case 113:
        present(AppContext::get().screens().create(
            screen::GuiInfoCtrl, {std::nullopt, Json{{"title", display::nameText(field(m_record, "guild_name"))}}}));
        break;
    case 114:
        present(AppContext::get().screens().create(screen::GuiMemberCtrl));
        break;
    case kApplyButton:
        sendRequest("guild_apply_list", &GuildHallCtrl::onApplyList);
        break;
    case 116:
        sendRequest("guild_levelup", &GuildHallCtrl::onLevelUp);
        break;
    case kWeekButton:
        sendRequest("guild_week_award", SuccessCallback{});   // its award and popups are the pipeline's
        break;
    default:
        break;
    }
}

void GuildHallCtrl::present(std::shared_ptr<engine::Node> dialog)
{
    AppContext::get().frame().presenModelViewCtrl(std::move(dialog));
}

void GuildHallCtrl::onContribution(const Json& reply)
{
    present(AppContext::get().screens().create(screen::GuiDonateCtrl, {std::nullopt, reply}));
}

void GuildHallCtrl::onPractice(const Json& reply)
{
    present(AppContext::get().screens().create(screen::GuiPracticeCtrl, {std::nullopt, reply}));
}

void GuildHallCtrl::onApplyList(const Json& reply)
{
    present(AppContext::get().screens().create(screen::GuiShenqing, {std::nullopt, reply}));
}

void GuildHallCtrl::onLevelUp(const Json& reply)
{
    present(AppContext::get().screens().create(screen::GuiUpgradeCtrl, {std::nullopt, reply}));
}

void GuildHallCtrl::onWarIndex(const Json& reply)
{
    // The war screen is pushed onto the controller stack, unlike the other replies, which are
    // presented as modal dialogs over the hall.
    AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::GuiFightCtrl, {std::nullopt, reply}));
}

// ---- the lobby

void GuildHallCtrl::setBgPos(const Json& record)
{
    // Cleared first so that a hall not yet running is placed by its next onEnter. A running hall
    // has had its onEnter already and must be placed here.
    m_bgPlaced = false;
    if (isRunning())
        placeBackground();               // already placed by its stack
    AppContext::get().socket().exeSocketSendFrom(this, PacketType::PK_ClientGuildLobby,
                                                 Json{{"commid", field(record, "id")}});
}

void GuildHallCtrl::onEnter()
{
    BaseCtrl::onEnter();
    if (!m_bgPlaced)
        placeBackground();
}

// Once the stack has placed the hall: the screen centre in the hall's space.
void GuildHallCtrl::placeBackground()
{
    m_bgPlaced = true;
    const engine::Size screen = display::size();
    // The hall need not start at the screen's corner. If its origin lies 100 above the bottom of a
    // screen 1334 high, the centre is at y 667 - 100 = 567 in the hall's space, and the overlay
    // goes to 117.
    const engine::Vec2 centre = convertToNodeSpace({screen.width / 2, screen.height / 2});
    m_background->setPosition(centre);
    m_overlay->setPosition(centre.x, centre.y - kOverlayDrop);
}

void GuildHallCtrl::addSocket()
{
    AppContext::get().socket().addSocketController(this);
}

void GuildHallCtrl::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void GuildHallCtrl::socketReceiveCallback(int packetType, const Json& body)
{
    if (isFreed())
        return;
    const Json& data = field(body, "data");
    const bool ok = readInt(body, "ok") == 1;
    switch (packetType) {
    case PacketType::PK_ServerGuildLobby: {
        if (!data.is_array())
            return;
        const Json& guild = field(USER_DATA(), "guild_id");
        for (const Json& entry : data) {
            // The first entry of another guild ends the loop; the figures added before it stay.
            if (!sameIdAsNumber(field(entry, "gid"), guild))
                break;
            const Json uid = has(entry, "uid") ? field(entry, "uid") : Json(0);
            // The player's own figure is added like the others but without a tap area, as the last
            // argument is false for the own uid.
            addMember(uid, field(entry, "role"), !sameIdAsNumber(uid, field(USER_DATA(), "uid")));
        }
        break;
    }
    case PacketType::PK_PushGuildLogin:
        if (ok)
            addMember(field(data, "uid"), field(data, "role"), true);
        break;
    case PacketType::PK_PushGuildLogout:
        if (ok)
            removeRole(field(data, "uid"));
        break;
    case PacketType::PK_PushGuildActState:
        // State 1 brings the boss and any other state takes him away. Repeats do no harm: opSds
        // returns if he is there, removeSdsRole if he is not.
        if (readInt(data, "state") == 1)
            opSds(data);
        else
            removeSdsRole();
        break;
    default:
        break;
    }
}

void GuildHallCtrl::addMember(const Json& uid, const Json& role, bool tapTarget)
{
    if (isAbsent(uid))
        return;
    Json record = role.is_object() ? role : Json::object();
    // The uid is written into the record because later steps read it from there: the name's
    // colour, the tap area, the after-images and the fight request of the player panel.
    if (!has(record, "uid"))
        record["uid"] = uid;
    auto member = createRole(record, {}, true, tapTarget);
    member->type = kMemberType;
    member->uid = uid;
    // A member who is already on the floor is turned away here by his tag, so a lobby list and a
    // login push may both name him.
    addRole(member);
}

void GuildHallCtrl::setDanmuData()
{
    setWorldGuildChannels();
}

// ---- figures

std::vector<HallSlot> GuildHallCtrl::randomPos()
{
    const int count = static_cast<int>(m_slots.size());
    for (int i = 0; i < kSlotCount && count > 0; ++i) {
        // The draw counts from 1: r = 5 swaps the first slot with index 4, and r = 1 changes
        // nothing. Whole slots are swapped, so position, scale, z and occupant stay together and
        // only the order changes.
        const int r = static_cast<int>(platform::Random::shared().nativeRand(1, count));
        if (r != 1)
            std::swap(m_slots[0], m_slots[static_cast<size_t>(r - 1)]);
    }
    // The caller gets a copy. walk uses it as a path that later shuffles of m_slots do not
    // disturb.
    return m_slots;
}

std::shared_ptr<HallFigure> GuildHallCtrl::createRole(const Json& record, std::optional<float> delay, bool animate,
                                                      bool isButton)
{
    const float wait =
        delay.value_or(static_cast<float>(platform::Random::shared().nativeRand(100, 1)) * kBreathDelayUnit);
    const Json& face = field(record, "face");
    auto figure = engine::Node::create<HallFigure>();
    // The whole record stays with the figure: onFigureTap reads the type from it and shows the
    // player panel with it, and moveRole builds the after-images from it.
    figure->userData = record;
    figure->uid = field(record, "uid");

    auto art = display::createBigFace(face.is_object() ? face : Json::object(), animate);
    engine::Size artSize = art->getContentSize();
    if (artSize.width <= 0 || artSize.height <= 0)
        artSize = kMissingArt;                    // a missing picture still stands and takes taps
    const engine::Size size{artSize.width * kArtScale, artSize.height * kArtScale};
    figure->setContentSize(size);
    // The anchor is at the feet, so a slot's position is where the figure stands, and a change of
    // scale leaves the feet in place.
    figure->setAnchorPoint({0.5f, 0});
    // Lets the opacity and the fade-out that moveRole sets on an after-image reach the art and
    // labels beneath the figure node.
    figure->setCascadeOpacityEnabled(true);
    art->setAnchorPoint({0.5f, 0});
    art->setPosition(size.width / 2, 0);
    figure->addChild(art, 1);
    figure->art = art;

    if (readInt(face, "super") == 1) {
        auto aura = engine::Sprite::create();
        aura->setName("superAura");
        aura->setScale(1.8f);
        aura->setPosition(size.width / 2, 80);
        if (auto frames = display::newAnimation(kAura, 0.1f))
            aura->runAction(engine::RepeatForever::create(frames));
        figure->addChild(aura, 0);
    }

    std::string text = readString(record, "nickname");
    // The grade follows in brackets: "Mo" with the grade "Elder" becomes "Mo(Elder)". Without a
    // grade the nickname stands alone.
    if (const std::string grade = readString(record, "grade_name"); !grade.empty())
        text += "(" + grade + ")";
    auto name = display::newNickNameLabel(Json(text), 30);
    name->setName("roleName");
    name->setColor(sameIdAsText(field(record, "uid"), field(USER_DATA(), "uid")) ? gameSys().greenColor
                                                                                  : display::nickNameColor(field(face, "sort")));
    display::setWarKingLabel(record, name.get());
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(size.width / 2, size.height);
    figure->addChild(name, 2);

    auto level = engine::CharMapLabel::create(toText(field(face, "level")), kLevelDigits, 25, 32);
    level->setName("roleLevel");
    level->setLetterSpacing(-4);
    level->setAnchorPoint({0, 1});
    level->setPosition(0, size.height);
    figure->addChild(level, 2);
    if (const int vip = readInt(face, "vip"); vip > 0) {
        auto badge = engine::Sprite::create("uiIcon/ico_vip" + std::to_string(vip) + ".png", {60, 30});
        badge->setName("roleVip");
        badge->setAnchorPoint({0, 1});
        // Starts 4 past the measured level digits, so a level of more digits moves the badge
        // along.
        badge->setPosition(level->getContentSize().width + 4, size.height);
        figure->addChild(badge, 2);
    }

    // The player's own figure gets no tap area even when the caller asks for one.
    if (isButton && !sameIdAsNumber(field(record, "uid"), field(USER_DATA(), "uid"))) {
        // A raw pointer is enough, because the callback belongs to a child of this figure. A
        // shared one would make the figure own itself through its child and keep it from being
        // released.
        HallFigure* raw = figure.get();
        // Covers the middle half of the box each way: for 200 by 300, x from 50 to 150 and y from
        // 75 to 225. Neighbours' empty margins thus catch fewer taps meant for someone else.
        auto target = UIButton::create({size.width / 4, size.height / 4, size.width / 2, size.height / 2},
                                       [this, raw](UIButton&) { onFigureTap(*raw); },
                                       UIButtonOptions{.scaleAble = 0, .swallowTouches = false, .ableBox = {}, .selectdSprite = {}});
        target->setName("roleTap");
        figure->addChild(target, 3);
        figure->tapTarget = target;
    }

    if (animate) {
        const auto breathe = engine::weakly(art.get(), [](engine::Node& breathing) {
            breathing.runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::ScaleTo::create(kBreathTime, 1, kBreathHeight),
                engine::ScaleTo::create(kBreathTime, 1, 1),
            })));
        });
        // The wait stands before the endless breathing and not inside it, so it happens once and
        // figures with different waits breathe out of step. The call is bound weakly to the art it
        // animates.
        art->runAction(engine::Sequence::create({engine::Delay::create(wait), engine::Call::create(breathe)}));
    }
    return figure;
}

void GuildHallCtrl::onFigureTap(HallFigure& figure)
{
    if (isFreed() || !figure.getParent())
        return;
    const engine::Size size = figure.getContentSize();
    engine::Vec2 point = figure.convertToWorldSpace({size.width / 2, size.height / 2});
    point.x -= 20;
    point.y -= 60;
    // Keeps the panel from running off the top. At scale 0.6 the reach is 348, so on a screen 1334
    // high a point at y 1100 is lowered to 986.
    const float reach = kWindowReach * figure.getScale();
    const float window = display::size().height;
    if (point.y + reach > window)
        point.y = window - reach;
    // opSds writes kBossUid into the boss's record as its type; that mark tells him from a player
    // here.
    if (readInt(figure.userData, "type") == kBossUid)
        openBossList();
    else
        showUserInfoTips(point, figure.userData);
}

engine::Vec2 GuildHallCtrl::fixedSpot(int type, bool& left) const
{
    const float w = m_size.width;
    const float h = m_size.height;
    left = false;
    // Type 0 stands in the middle, 9 to the right, and the remaining fixed type, 7, takes the left
    // front spot first and the right one after that. In a hall of 750 by 1334 these are (375,
    // 797), (560, 777), (285, 627) and (485, 627). The method only reports through left; addRole
    // records it.
    if (type == 0)
        return {w / 2, h / 2 + 130};
    if (type == 9)
        return {w / 2 + 185, h / 2 + 110};
    if (!m_leftTaken) {
        left = true;
        return {w / 2 - 90, h / 2 - 40};
    }
    return {w / 2 + 110, h / 2 - 40};
}

// A figure on a fixed spot keeps its name under the title plate: in a short hall, where
// the spot stands near the plate, it is drawn smaller, its feet on the spot.
void GuildHallCtrl::fitUnderTitle(HallFigure& figure) const
{
    float reach = figure.getContentSize().height;
    if (const engine::Node* name = figure.getChildByName("roleName"))
        reach += name->getContentSize().height;
    // In a hall 1000 high the emblem's feet are at 630, which leaves 1000 - 75 - 40 - 5 - 630 =
    // 250. A figure of 300 with a name of 40 needs 340 * 0.8 = 272, so its scale drops to 250 /
    // 340, about 0.74. Without positive room the scale is left alone.
    const float room = m_size.height - kTitleDrop - kTitlePlate.height / 2 - kTitleGap - figure.getPositionY();
    if (reach > 0 && room > 0 && reach * figure.getScale() > room)
        figure.setScale(room / reach);
}

bool GuildHallCtrl::addRole(const std::shared_ptr<HallFigure>& figure, engine::Node* parent)
{
    // False means the figure was not placed: it is null, has no uid, already has a parent, its tag
    // is taken, or the floor is full.
    if (!figure || isAbsent(figure->uid) || figure->getParent())
        return false;
    // The search is among the hall's children, even when the figure is to go under another parent.
    if (getChildByTag(tagOf(figure->uid)))
        return false;
    int z = kFixedZ;
    // These types stand on fixed spots and occupy no slot, so the position must be set before
    // fitUnderTitle, which reads the height of the feet.
    if (figure->type == 0 || figure->type == 9 || figure->type == 7) {
        bool left = false;
        figure->setPosition(fixedSpot(figure->type, left));
        figure->setScale(figure->type == 0 ? 0.8f : 0.5f);
        fitUnderTitle(*figure);
        if (left) {
            figure->fhzLeft = true;
            m_leftTaken = true;
        }
    } else {
        auto slot = std::find_if(m_slots.begin(), m_slots.end(), [](const HallSlot& s) { return s.isFree(); });
        if (slot == m_slots.end()) {
            if (figure->type != kBossUid || m_slots.empty())
                return false;                     // no slot frees for him later either
            slot = m_slots.begin();               // the boss stands unmarked on the first slot
        } else {
            // Slot and figure note each other: the slot keeps a weak reference to its occupant,
            // the figure the slot's id. removeRole needs both to free the slot.
            slot->role = figure;
            figure->key = slot->id;
        }
        figure->setPosition(slot->p);
        figure->setScale(slot->scale);
        z = slot->z;
    }
    // The tag is how figure, removeRole and the duplicate check above find this figure again.
    figure->setTag(tagOf(figure->uid));
    (parent ? parent : this)->addChild(figure, z);
    return true;
}

void GuildHallCtrl::removeRole(const Json& uid)
{
    if (isAbsent(uid))
        return;
    auto* child = dynamic_cast<HallFigure*>(getChildByTag(tagOf(uid)));
    if (!child)
        return;
    for (HallSlot& slot : m_slots)
        if (slot.id == child->key && slot.role.lock().get() == child)
            slot.role.reset();
    child->removeFromParent();
}

HallFigure* GuildHallCtrl::figure(const Json& uid) const
{
    return dynamic_cast<HallFigure*>(getChildByTag(tagOf(uid)));
}

HallFigure* GuildHallCtrl::boss() const
{
    // The references are weak, so a boss whose node is gone counts as absent. A null result is
    // what opSds, walk and removeSdsRole take to mean that there is no boss.
    for (const auto& weak : m_bosses)
        if (auto figure = weak.lock())
            return figure.get();
    return nullptr;
}

void GuildHallCtrl::addEmblem()
{
    auto emblem = createRole(Json{{"face", field(m_record, "ico")}}, {}, true, false);
    emblem->userData = Json();
    // Type 0 sends the emblem to the middle spot, and kEmblemUid becomes the tag by which a
    // changed emblem is removed before this method runs again.
    emblem->type = 0;
    emblem->uid = kEmblemUid;
    addRole(emblem, m_content.get());
}

// ---- walks

void GuildHallCtrl::selectedIndex(engine::Vec2 hallPoint)
{
    // The tapped slot: of the slots whose reach holds the point, the nearest (the first in
    // the current order among equally near ones), so that a tap on a slot never walks to a
    // neighbour whose reach overlaps it.
    const HallSlot* chosen = nullptr;
    float nearest = 0;
    for (const HallSlot& slot : m_slots) {
        // The reach is a circle around a point 70 above the feet. A tap level with the front row's
        // centres at x 320 is 67.5 from the slot at 252.5 and 55 from the one at 375, both within
        // 72. The second row's slot at 314 is 50.4 away, within its 69.6, and is chosen as the
        // nearest.
        const engine::Vec2 centre{slot.p.x, slot.p.y + kSlotRise};
        const float distance = std::hypot(hallPoint.x - centre.x, hallPoint.y - centre.y);
        if (distance < kSlotReach * slot.scale && (!chosen || distance < nearest)) {
            chosen = &slot;
            nearest = distance;
        }
    }
    // Another tap on the slot chosen last is ignored, so it does not start the walk and its
    // after-images again.
    if (!chosen || chosen->id == m_lastSlot)
        return;
    m_lastSlot = chosen->id;
    // Drops the after-images of an earlier walk, which would otherwise go on towards the old slot.
    m_trails->removeAllChildren();
    auto* player = figure(field(USER_DATA(), "uid"));
    if (!player)
        return;
    moveRole(*player, *chosen, *m_trails, kMoveTime);
}

void GuildHallCtrl::moveRole(HallFigure& figure, const HallSlot& slot, engine::Node& trails, float moveTime)
{
    // The depth changes at once, so during the whole walk the figure overlaps others as it will at
    // its goal. The slots' occupants are untouched: a figure goes on holding the slot addRole gave
    // it.
    figure.setLocalZOrder(slot.z);
    figure.runAction(engine::Spawn::create({engine::MoveTo::create(moveTime, slot.p),
                                            engine::ScaleTo::create(moveTime, slot.scale)}));
    for (int i = 1; i <= kTrailCount; ++i) {
        // An after-image is a still copy: no animation, no tap area. It starts where the figure
        // stands now, before the walk has moved it.
        auto copy = createRole(figure.userData, 0.0f, false, false);
        copy->setPosition(figure.getPosition());
        copy->setScale(figure.getScale());
        // Later copies are fainter: 160, 140, 120 and so on. The formula reaches 0 at i = 9, so a
        // kTrailCount above 9 would not fit the unsigned byte.
        copy->setOpacity(static_cast<uint8_t>(180 - 20 * i));
        // Copy i waits i gaps, follows the same way while fading, and then removes itself, so the
        // trail needs no other cleaning up. Copies take kMoveTime even when the figure itself
        // moves faster.
        copy->runAction(engine::Sequence::create({
            engine::Delay::create(kTrailGap * static_cast<float>(i)),
            engine::Spawn::create({engine::MoveTo::create(kMoveTime, slot.p), engine::FadeOut::create(kMoveTime),
                                   engine::ScaleTo::create(kMoveTime, slot.scale)}),
            engine::RemoveSelf::create(),
        }));
        trails.addChild(copy, slot.z);
    }
}

void GuildHallCtrl::opSds(const Json& data)
{
    if (boss())
        return;
    Json record = data.is_object() ? data : Json::object();
    // Overwrites whatever the server sent: the uid gives the tag that removeSdsRole removes him
    // by, and the type makes a tap open the boss list.
    record["uid"] = kBossUid;
    record["type"] = kBossUid;
    auto figure = createRole(record, {}, true, true);
    figure->uid = kBossUid;
    figure->type = kBossUid;
    // Without a place nothing further is built, so the trails, the arrow and the timer exist only
    // for a boss who stands in the hall.
    if (!addRole(figure))
        return;
    m_bosses = {figure};
    // The boss has a trails node of his own, because each walk clears its node; sharing m_trails
    // would wipe the player's after-images.
    m_bossTrails = engine::Node::create<engine::Node>();
    m_bossTrails->setName("bossTrails");
    m_bossTrails->setContentSize(m_size);
    addChild(m_bossTrails, kTrailsZ);
    m_bossArrow = engine::Sprite::create(kArrow, {60, 80});
    m_bossArrow->setName("bossArrow");
    m_bossArrow->setAnchorPoint({0.5f, 0});
    m_bossArrow->setPosition(figure->getContentSize().width / 2, figure->getContentSize().height - kArrowDrop);
    m_bossArrow->setVisible(false);
    // As a child of the boss the arrow moves and scales with him. walkStep shows it when a walk
    // has ended.
    figure->addChild(m_bossArrow, 4);
    // Comes last, since walk uses the arrow and walkStep the trails node.
    autoMove();
}

void GuildHallCtrl::autoMove()
{
    // The tag marks a running timer; a second one would start walks that cross each other.
    if (getActionByTag(kWalkTag))
        return;
    auto timer = engine::RepeatForever::create(engine::Sequence::create({
        engine::Call::create([this] {
            // Each round takes 5 to 10 steps. The call stands before the delay, so the first walk
            // does not wait a whole period.
            walk(static_cast<int>(platform::Random::shared().nativeRand(5, 10)));
        }),
        engine::Delay::create(kWalkPeriod),
    }));
    timer->setTag(kWalkTag);
    runAction(timer);
}

void GuildHallCtrl::walk(int steps)
{
    if (isFreed() || !boss())
        return;
    m_bossArrow->stopAllActions();
    m_bossArrow->setVisible(false);
    // A new shuffle gives each walk another path. It also changes the order in which addRole looks
    // for a free slot.
    walkStep(randomPos(), 1, steps);
}

void GuildHallCtrl::walkStep(std::vector<HallSlot> path, int step, int steps)
{
    HallFigure* walker = boss();
    if (isFreed() || !walker || path.empty())
        return;
    // Steps count from 1, so the walk is over when step passes steps. The arrow is set back to its
    // starting height, as stopping the last bobbing may have left it anywhere on its way.
    if (step > steps) {
        m_bossArrow->setVisible(true);
        m_bossArrow->setPosition(walker->getContentSize().width / 2, walker->getContentSize().height - kArrowDrop);
        m_bossArrow->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(0.5f, {0, -kArrowBob}),
            engine::MoveBy::create(0.5f, {0, kArrowBob}),
        })));
        return;
    }
    // Wraps round when the path is shorter than the walk: with 4 slots, step 5 uses index 0 again.
    const HallSlot slot = path[static_cast<size_t>(step - 1) % path.size()];
    m_bossTrails->removeAllChildren();
    moveRole(*walker, slot, *m_bossTrails, step == 1 ? kFirstStep : kLaterStep);
    // The next step starts when this one's last after-image has ended.
    walker->runAction(engine::Sequence::create({engine::Delay::create(kStepTime),
                                                engine::Call::create([this, path, step, steps] {
                                                    // The path is captured by value because this runs
                                                    // after the present call has returned. The action
                                                    // belongs to the walker, so the chain ends when he
                                                    // is removed.
                                                    walkStep(path, step + 1, steps);
                                                })}));
}

void GuildHallCtrl::removeSdsRole()
{
    // Stops the timer even when there is no boss, so no later round can start.
    stopActionByTag(kWalkTag);
    if (!boss())
        return;
    if (m_bossArrow)
        m_bossArrow->setVisible(false);
    if (m_bossTrails)
        m_bossTrails->removeFromParent();
    m_bossTrails.reset();
    m_bossArrow.reset();
    // From here boss() is null, so a pending step would return early. removeRole still finds the
    // node by its tag, frees its slot and takes it out.
    m_bosses.clear();
    removeRole(Json(kBossUid));
}

// ---- the player panel, the dots and the caption

void GuildHallCtrl::showUserInfoTips(engine::Vec2 screenPoint, const Json& record)
{
    if (m_userPanel)
        m_userPanel->removeFromParent();
    auto holder = engine::Node::create<engine::Node>();
    holder->setName("hallUserPanel");
    holder->setContentSize(m_size);
    m_userPanel = holder;
    // A tap anywhere outside the panel's buttons closes it.
    engine::TouchCatcher::attach(*holder, [this](const engine::Touch&) {
        if (m_userPanel) {
            // Moving the reference out clears m_userPanel and keeps the holder alive in the local
            // while it is removed from inside its own touch callback.
            auto panel = std::move(m_userPanel);
            panel->removeFromParent();
        }
    });
    // The tap's point is in screen space, while the panel hangs in a holder laid over the hall.
    const engine::Vec2 local = convertToNodeSpace(screenPoint);
    auto panel = display::scale9Sprite(kPanelPicture, {0, 0, 176, 300}, {80, 90, 16, 12}, kPanelSize);
    // The panel's middle is 160 above the point: a local point of (300, 500) gives the position
    // (300 - 88, 500 + 160 - 125) = (212, 535).
    panel->setPosition(local.x - kPanelSize.width / 2, local.y + kPanelRise - kPanelSize.height / 2);
    holder->addChild(panel);

    auto name = display::newNickNameLabel(field(record, "nickname"), 21);
    name->setName("panelName");
    name->setColor(display::nickNameColor(field(field(record, "face"), "sort")));
    name->setPosition(kPanelSize.width / 2, kPanelSize.height - 30);
    panel->addChild(name);
    auto divider = engine::Sprite::create(kDivider, {150, 4});
    divider->setPosition(kPanelSize.width / 2, kPanelSize.height - 55);
    panel->addChild(divider);

    // addButton places a button here and then moves y down by 85, so the two stand at 145 and 60
    // in a panel 250 high.
    float y = kPanelSize.height - 105;
    auto addButton = [&](int style, const char* text, const char* buttonName, UIButton::Callback onTap) {
        CaptionOptions caption;
        caption.label = langCN(text);
        UIButtonOptions options;
        options.swallowTouches = true;
        auto button = display::createLabelButton(style, caption, std::move(onTap), options);
        button->setName(buttonName);
        button->setPosition(kPanelSize.width / 2, y);
        panel->addChild(button, 1);
        y -= 85;
    };
    // Both buttons hold their own copy of the record, as the figure may leave the hall while the
    // panel is open.
    addButton(gameSys().btnMidGreen, "langCN1001332", "panelLineup", [record](UIButton&) {
        auto popup = AppContext::get().screens().create(screen::EnemyFormationCtrl,
                                                        {gameSys().contentSize2, Json{{"target", record}}});
        AppContext::get().frame().presenModelViewCtrl(popup);
    });
    addButton(gameSys().btnMidRed, "langCN1001335", "panelFight", [this, record](UIButton&) {
        // The reply's fight is played by the request pipeline.
        sendRequest("fightcombat", SuccessCallback{}, Json{{"ruid", field(record, "uid")}});
    });
    addChild(holder, kPanelZ);
}

void GuildHallCtrl::red(const Json& remind)
{
    if (!remind.is_object())
        return;
    auto light = [&](int index, const char* counter) {
        UIButton* target = button(index);
        if (!target)
            return;
        const Json& value = field(remind, counter);
        // A missing counter lights the dot just as a positive one does. Zero, a negative number or
        // a value that is no number leaves it dark.
        const bool shown = isAbsent(value) || asNumber(value).value_or(0) > 0;
        if (auto* dot = target->getChildByName("icoNew"))
            dot->setVisible(shown);
    };
    light(kWeekButton, "week_award");
    light(kApplyButton, "join_check");
}

void GuildHallCtrl::setTextState(const Json& tstate)
{
    const int state = toInt(tstate);
    UIButton* war = button(kWarButton);
    // State 0 or below leaves the caption as it was and hidden at first.
    if (state <= 0 || !war)
        return;
    auto* caption = dynamic_cast<engine::Label*>(war->getChildByName("statetText"));
    if (!caption)
        return;
    // States 1 to 3 pick kWarCaptions[0] to [2]; a higher state would be past its end and gets an
    // empty text.
    caption->setString(state <= 3 ? langCN(kWarCaptions[state - 1]) : std::string());
    caption->setVisible(true);
    // Starts out invisible so that the first fade-in does not begin with a flash of the full text.
    // One pulse takes a second in and a second out.
    caption->setOpacity(0);
    caption->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kCaptionPulse), engine::FadeOut::create(kCaptionPulse)})));
}

// ---- the statics the sheet and the raid call

void GuildHallCtrl::openBossList(std::optional<int> operateType)
{
    auto hall = live();
    if (!hall || hall->isFreed() || !AppContext::get().frame().liveMainScene())
        return;
    // Without an operateType the request goes out with no parameters at all, not with an empty
    // value.
    std::optional<Json> params;
    if (operateType)
        params = Json{{"operateType", *operateType}};
    hall->sendRequest("guild_act_boss_list", &GuildHallCtrl::onBossList, params);
}

void GuildHallCtrl::onBossList(const Json& reply)
{
    // The hall and the main scene are checked again because either may have gone while the request
    // was under way. An empty list opens nothing.
    if (readArray(reply, "list").empty() || isFreed() || !AppContext::get().frame().liveMainScene())
        return;
    AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(screen::GuiBossCtrl, {.args = reply}));
}

void GuildHallCtrl::closeInfoSendRequestCallBack(const Json& values)
{
    auto hall = live();
    if (!hall || hall->isFreed())
        return;
    Json params = Json::object();
    for (const char* key : {"notice", "kouhao", "ico"})
        params[key] = field(values, key);
    const Json ico = field(values, "ico");
    // The emblem changes only once the server has answered, and the weak binding covers a hall
    // that has gone by then. An absent or unchanged id needs no redrawing.
    hall->sendRequest("guild_update_guild", engine::weakly(hall.get(), [ico](GuildHallCtrl& self, const Json&) {
        // `ico` is the emblem's id; the hall's emblem record keeps it as its own `ico`.
        if (self.isFreed() || isAbsent(ico) || sameIdAsText(ico, field(field(self.m_record, "ico"), "ico")))
            return;
        // The old emblem has to go first, or both would stand on the same spot.
        self.m_content->removeChildByTag(kEmblemUid);
        // The id is written as a member, so the record's "ico" must be an object before the next
        // line.
        if (!field(self.m_record, "ico").is_object())
            self.m_record["ico"] = Json::object();
        self.m_record["ico"]["ico"] = ico;
        self.addEmblem();
    }), params);
}

void GuildHallCtrl::leaveHall()
{
    auto hall = live();
    if (!hall)
        return;
    // The local reference keeps the hall alive through both calls. Freeing it before the pop makes
    // the hall below live again by the time the stack changes.
    hall->freeCustomData();
    AppContext::get().frame().popCtrl();   // which frees the hall again, harmlessly
}

void GuildHallCtrl::freeCustomData()
{
    // Only the live hall may change the registry. A hall freed a second time, or one lying under
    // another, must not remove the entry of the hall that is live now.
    if (live().get() == this) {
        static constexpr const char* kUsedModules[]{"EnemyFormationCtrl"};
        gameState().modules().replace(kUsedModules);
        AppContext::get().live().forget<GuildHallCtrl>();
        // The hall below becomes live again only if it still exists and has not been freed itself.
        if (auto below = m_below.lock(); below && !below->isFreed())
            AppContext::get().live().hold(below);
    }
    // The dispatcher belongs to the runtime, which may be gone already; then there is nothing to
    // unregister from.
    if (auto* runtime = engine::Runtime::instance(); runtime && m_bossListAsked)
        runtime->getEventDispatcher().removeEventListener(m_bossListAsked);
    m_bossListAsked.reset();
    m_below.reset();
    stopActionByTag(kWalkTag);
    m_trails.reset();
    BaseCtrl::freeCustomData();
}
