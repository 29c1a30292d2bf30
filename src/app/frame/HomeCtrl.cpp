/*
 * Builds the home screen from the icon lists in DESKICO and the team in USER_DATA, and opens other
 * screens from it. Desk icons go through selectTab and its feature table, top icons through
 * onTopTap and grid icons through openPanel; some codes open a screen at once, others send a
 * request whose reply opens it. init records the icons by code in m_desk and m_top, and
 * setNewMsgess later uses these maps to switch dots, tips and glows by the remind counters and the
 * guide data. Static entry points reach the current home through live(), which finds it from init
 * until the module states are reset.
 */
#include "app/frame/HomeCtrl.h"

#include "app/frame/FrameState.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/popups/PopupPresenter.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/FaceFields.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace {

constexpr const char* kDotImage = "uiHome/ico_new_msg.png";
constexpr const char* kTipImage = "chImage/tip_syrw.png";
constexpr const char* kGlowImage = "uiHome/shengyi_00.png";
constexpr const char* kLockImage = "uiHome/desk_ico_main_lock.png";
constexpr const char* kShadowImage = "uiHome/yy.png";
constexpr const char* kFreeApPath = "/award/get_free_ap";

constexpr engine::Size kDotSize{30, 30};
constexpr engine::Size kTipSize{90, 30};
constexpr engine::Size kGlowSize{150, 150};
constexpr engine::Size kTopIconSize{100, 100};
constexpr engine::Size kGearSize{70, 70};
constexpr size_t kGearPlace = 11;   // the top icons' place (from 0) that the gear covers
constexpr engine::Size kMenuButtonSize{80, 80};

constexpr float kDeskDotScale = 0.7f;
constexpr float kTopDotScale = 0.5f;
constexpr float kShortScreen = 1.34f;    // height at most this times the width
// Seconds from a grid reply until isConnecting is cleared; a tap on a guarded grid icon in that
// time sends nothing.
constexpr float kBusyClear = 0.8f;
constexpr float kDayListBusyClear = 0.5f;
constexpr float kFoldFade = 0.2f;
constexpr int kGuildFeature = 10;
constexpr std::int64_t kMaxIconCode = 1000000;   // a code beyond this names no picture
constexpr int kMarketFeature = 6;

using IconParts = HomeCtrl::IconParts;

// The line-up: place, scale and depth of each of the eight slots; x from the
// left, or from the right edge, or from the middle.
struct LineUpSlot {
    // Tells how x is read. On a screen 750 wide, Left 245 gives 245, Right 140 gives 610 and
    // Middle 100 gives 475.
    enum class From { Left, Right, Middle } from;
    float x, y, scale;
    int depth;
};
// Card i of the team stands in slot i. The depths all differ, so overlapping figures keep a fixed
// order, and all are negative, so the figures lie under the icons, which are added at 1 to 3.
constexpr std::array<LineUpSlot, 8> kLineUp{{
    {LineUpSlot::From::Middle, 0, 380, 0.7f, -6},
    {LineUpSlot::From::Right, 140, 300, 0.7f, -4},
    {LineUpSlot::From::Left, 245, 280, 0.8f, -2},
    {LineUpSlot::From::Middle, 100, 250, 0.7f, -5},
    {LineUpSlot::From::Left, 150, 410, 0.7f, -7},
    {LineUpSlot::From::Right, 200, 400, 0.65f, -8},
    {LineUpSlot::From::Right, 270, 510, 0.6f, -9},
    {LineUpSlot::From::Left, 280, 470, 0.6f, -10},
}};

// How a feature's screen is shown.
enum class Show { Push, Modal };

// A feature of selectTab that opens one screen: its name, size class (0 none,
// -1 the visible size), how it shows, whether it hides the top bar and whether
// selectTab gives it back. The argument is built by `args`.
struct Feature {
    int code;
    ScreenName screen;
    int sizeClass;
    Show show;
    bool hideHead;
    bool returned;
    // A plain function pointer rather than a std::function, so that the table can be constexpr.
    Json (*args)(const Json& info);
};

Json noArgs(const Json&)
{
    return Json();
}
// Hands the caller's info on unchanged, which is how the market gets the index chosen in
// onDeskTap.
Json passInfo(const Json& info)
{
    return info;
}
// Builds the options of the shared list screen. cardList gives showType 1, types 1 and 11 and two
// subtitles; stoneList has one type and one subtitle, and its options carry no paramter2 key at
// all.
Json listOptions(int showType, int type1, std::optional<int> type2, std::initializer_list<const char*> titles)
{
    Json subTitles = Json::array();
    for (const char* title : titles)
        subTitles.push_back(langCN(title));
    Json options{{"showType", showType}, {"paramter1", {{"type", type1}}}, {"subTitles", subTitles}};
    if (type2)
        options["paramter2"] = {{"type", *type2}};
    return options;
}
Json cardList(const Json&)
{
    return listOptions(1, 1, 11, {"langCN1001039", "langCN1001091"});
}
Json equipList(const Json&)
{
    return listOptions(2, 3, 13, {"langCN1001092", "langCN1001093"});
}
Json stoneList(const Json&)
{
    return listOptions(3, 4, std::nullopt, {"langCN1001094"});
}

// Takes the place of row 3 below while the stone counter is lit. It opens another screen in
// another size class, and selectTab does not give it back.
constexpr Feature kStoneComposer{3, screen::ComposeStoneCtrl, 3, Show::Push, false, false, noArgs};
// Code 10 is missing because selectTab handles it by a request. Any other code without a row opens
// nothing.
constexpr std::array kFeatures{
    Feature{1, screen::EquipListCtrl, 2, Show::Push, false, true, cardList},
    Feature{2, screen::EquipListCtrl, 2, Show::Push, false, true, equipList},
    Feature{3, screen::EquipListCtrl, 2, Show::Push, false, true, stoneList},
    Feature{4, screen::SkillDetailCtrl, 0, Show::Modal, false, false, noArgs},
    Feature{5, screen::lettersCtrl, 2, Show::Push, false, true, noArgs},
    Feature{6, screen::MarketCtrl, 0, Show::Modal, false, true, passInfo},
    Feature{7, screen::StoleMakeCtrl, 4, Show::Push, true, true, passInfo},
    Feature{8, screen::ResolveEquipCtrl, 3, Show::Push, true, true, passInfo},
    Feature{9, screen::PurpleGoldCtrl, 3, Show::Modal, false, true, noArgs},
    Feature{11, screen::SanctuaryTreasureCtrl, -1, Show::Modal, false, false, noArgs},
    Feature{12, screen::CardAtlasCtrl, 2, Show::Push, false, false, noArgs},
};

// The screens of the top icons and the grid that open at once, by code.
struct DirectScreen {
    int code;
    ScreenName screen;
    int sizeClass;
    Show show;
};
// Codes 18 and 110 have no row, since onTopTap asks the server first and opens their screens from
// the reply.
constexpr std::array kTopScreens{
    DirectScreen{1, screen::VIPAwardCtrl, 0, Show::Modal},
    DirectScreen{2, screen::LandingAwardCtrl, 2, Show::Modal},
    DirectScreen{3, screen::LevelAwardCtrl, 2, Show::Modal},
    DirectScreen{4, screen::ActivityList, 3, Show::Push},
};
// Looked up only after the switch in openPanel, so a row with code 7, 107, 109 or 112 would never
// be reached.
constexpr std::array kGridScreens{
    DirectScreen{5, screen::ActivitiesCtrl, 2, Show::Modal},
    DirectScreen{108, screen::YuekaCtrl, 2, Show::Modal},
};

// The red dots: a counter of `remind` per icon code.
struct DotSource {
    int code;
    const char* counter;
};
constexpr std::array kDeskDots{DotSource{1, "role"}, DotSource{2, "equip"}, DotSource{3, "stone"},
                               DotSource{5, "msg"}, DotSource{10, "guild"}};
constexpr std::array kTopDots{DotSource{18, "act"}, DotSource{1, "award_vip"}, DotSource{2, "award_login"},
                              DotSource{3, "award_levelup"}, DotSource{110, "activity"}};

// Every screen the home opens, for the registry's checks.
constexpr ScreenName kOpenedScreens[]{
    screen::EquipListCtrl, screen::ComposeStoneCtrl, screen::SkillDetailCtrl, screen::lettersCtrl, screen::MarketCtrl, screen::StoleMakeCtrl,
    screen::ResolveEquipCtrl, screen::PurpleGoldCtrl, screen::GuildHallCtrl, screen::GuiListCtrl, screen::SanctuaryTreasureCtrl, screen::CardAtlasCtrl,
    screen::ActivityOneDay, screen::VIPAwardCtrl, screen::LandingAwardCtrl, screen::LevelAwardCtrl, screen::ActivityList,
    screen::OperatingActivitiesCtrl, screen::ActivitiesCtrl, screen::YuekaCtrl, screen::PayActivityCtrl, screen::LimitTimePayCtrl, screen::setupCtrl,
    screen::RuleTipsCtrl,
};

// The modules whose state the home's reset clears, in this order.
constexpr const char* kResetModules[]{
    "LimitTimePayCtrl", "ActivityOneDay",   "AnnouncementView", "OperatingActivitiesCtrl", "AutoTeamCtrl",
    "PayActivityCtrl",  "YuekaCtrl",        "PurpleGoldCtrl",   "ExamAnswerView",          "ArenaCtrl",
    "FBactivitiesCtrl", "WordBossCtrl",     "ActivityHallView", "EnemyFormationCtrl",      "ResolveEquipCtrl",
    "SanctuaryTreasureCtrl", "LandingAwardCtrl", "ActivitiesCtrl", "VIPAwardCtrl",       "RankingCtrl",
    "lettersCtrl",      "RuleTipsCtrl",     "MarketCtrl",       "SkillDetailCtrl",         "StoleMakeCtrl",
    "setupCtrl",        "TeamCtrl",         "LevelAwardCtrl",   "CardAtlasCtrl",           "EquipListCtrl",
};

engine::Size visibleSize()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
}

// Class 0 and any unknown class give no size, and the registry is then asked for the screen
// without one.
std::optional<engine::Size> sizeOf(int sizeClass)
{
    const GameSys& sys = gameSys();
    switch (sizeClass) {
    case -1:
        return visibleSize();
    case 1:
        return sys.contentSize1;
    case 2:
        return sys.contentSize2;
    case 3:
        return sys.contentSize3;
    case 4:
        return sys.contentSize4;
    default:
        return std::nullopt;
    }
}

std::shared_ptr<engine::Node> openScreen(ScreenName name, int sizeClass, Show show, const Json& args,
                                         bool hideHead = false)
{
    auto screen = AppContext::get().screens().create(name, {sizeOf(sizeClass), args});
    // Set before the screen is pushed or presented, so the frame meets the final value. A screen
    // that is not a BaseCtrl is shown without this change.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get()); ctrl && hideHead)
        ctrl->isHeadVisible = false;
    auto& frame = AppContext::get().frame();
    if (show == Show::Push)
        frame.pushCtrl(screen);
    else
        frame.presenModelViewCtrl(screen);
    return screen;
}

// A counter lights its dot when it reads as a number above 0.
bool lit(const Json& remind, const char* counter)
{
    // A missing or unreadable counter counts as 0, so its dot stays dark.
    return asNumber(field(remind, counter)).value_or(0) > 0;
}

// At 750 wide the limit is 1005: a height of 1000 counts as short, 1334 does not.
bool shortScreen()
{
    const engine::Size size = visibleSize();
    return size.height <= kShortScreen * size.width;
}

// A hidden part of an icon: its picture at `position`, at `z`.
std::shared_ptr<engine::Sprite> addPart(engine::Node& parent, const char* file, engine::Size size,
                                        engine::Vec2 position, int z, float scale = 1)
{
    auto part = engine::Sprite::create(file, size);
    part->setPosition(position);
    part->setScale(scale);
    // Parts start hidden; setNewMsgess shows them when their counter or task calls for it.
    part->setVisible(false);
    parent.addChild(part, z);
    return part;
}

// The tip, glow and dot every icon carries; the dot `dotInset` in from the top right.
IconParts addIconParts(UIButton& button, float dotScale, engine::Vec2 dotInset)
{
    const engine::Size size = button.getContentSize();
    // The parts hold weak references, since the button owns its glow, tip and dot. Once an icon is
    // gone, its entries lock to null and the helpers below do nothing.
    IconParts parts;
    parts.button = std::static_pointer_cast<UIButton>(button.shared_from_this());
    auto glow = addPart(button, kGlowImage, kGlowSize, {size.width / 2, size.height / 2}, -1);
    glow->setFlippedX(true);
    glow->setName("glow");
    parts.glow = glow;
    // Kept as the tip's resting place, because bobbing moves the node away from it. On an icon of
    // 100 x 100 it is (50, 85).
    parts.tipBase = {size.width / 2, size.height - kTipSize.height / 2};
    auto tip = addPart(button, kTipImage, kTipSize, parts.tipBase, 3);
    tip->setName("tip");
    parts.tip = tip;
    auto dot = addPart(button, kDotImage, kDotSize, {size.width - dotInset.x, size.height - dotInset.y}, 2, dotScale);
    dot->setName("dot");
    parts.dot = dot;
    return parts;
}

// The glow shows and turns by 120 degrees every 0.3 s, one turning at a time.
void setGlowTurning(const std::weak_ptr<engine::Node>& weak, bool on)
{
    auto glow = weak.lock();
    if (!glow)
        return;
    glow->setVisible(on);
    if (!on) {
        glow->stopAllActionsByTag(HomeCtrl::kGlowTurnTag);
        return;
    }
    // setNewMsgess may ask for the glow again while it is turning. A second turning would add to
    // the first and double the speed.
    if (glow->getActionByTag(HomeCtrl::kGlowTurnTag))
        return;
    auto turn = engine::RepeatForever::create(engine::RotateBy::create(0.3f, 120));
    turn->setTag(HomeCtrl::kGlowTurnTag);
    glow->runAction(turn);
}

// The tip shows and bobs 6 units up and down, 1 s each way, one bobbing at a time.
void setTipBobbing(const IconParts& parts, bool on)
{
    auto tip = parts.tip.lock();
    if (!tip)
        return;
    tip->setVisible(on);
    if (!on) {
        tip->stopAllActionsByTag(HomeCtrl::kTipBobTag);
        // Bobbing may be stopped with the tip up to 6 units off. The moves are relative, so
        // without this the next bobbing would start from the shifted place.
        tip->setPosition(parts.tipBase);
        return;
    }
    if (tip->getActionByTag(HomeCtrl::kTipBobTag))
        return;
    auto bob = engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(1, {0, 6}), engine::MoveBy::create(1, {0, -6})}));
    bob->setTag(HomeCtrl::kTipBobTag);
    tip->runAction(bob);
}

void showPart(const std::weak_ptr<engine::Node>& weak, bool visible)
{
    if (auto node = weak.lock())
        node->setVisible(visible);
}

// The member pointer picks the part, so one lookup serves both icon maps. Gives null for an
// unknown code or a part that is gone; the raw pointer does not keep the node alive.
template <class Map>
engine::Node* partOf(const Map& icons, int code, std::weak_ptr<engine::Node> IconParts::*part)
{
    const auto found = icons.find(code);
    return found == icons.end() ? nullptr : (found->second.*part).lock().get();
}

template <class Map>
UIButton* buttonOf(const Map& icons, int code)
{
    const auto found = icons.find(code);
    return found == icons.end() ? nullptr : found->second.button.lock().get();
}

// A code from the server that names a picture: a whole number, or digit text.
std::optional<std::int64_t> iconCode(const Json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    return FaceFields::id(entry, "ico");
}

}  // namespace

HomeCtrl::HomeCtrl(engine::Size size) : m_size(size)
{
    setName("HomeCtrl");
}

// The span points at a static table, so it stays valid for as long as the program runs.
std::span<const ScreenName> HomeCtrl::openedScreens()
{
    return kOpenedScreens;
}

std::shared_ptr<HomeCtrl> HomeCtrl::live()
{
    return AppContext::get().live().get<HomeCtrl>();
}

std::span<const char* const> HomeCtrl::resetModules()
{
    return kResetModules;
}

void HomeCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    // From here on live() returns this home, which the static methods and the end of a fold depend
    // on.
    AppContext::get().live().hold(std::static_pointer_cast<HomeCtrl>(shared_from_this()));
    // Emptied first, so that the lookups see only the icons built below.
    m_desk.clear();
    m_top.clear();
    m_firstTop.reset();

    buildLineUp();
    const Json& desk = DESKICO();
    const Json& lower = readArray(desk, "main_1");
    buildDeskRow(lower, kLowerRowY);
    // With no icons in main_1, the second list moves down into the lower row.
    buildDeskRow(readArray(desk, "main_2"), lower.empty() ? kLowerRowY : kUpperRowY);
    buildGear();
    buildTopIcons();
    // Comes last, because it lights the parts of icons that the steps above have recorded.
    setNewMsgess();
}

void HomeCtrl::buildLineUp()
{
    const Json& team = readArray(USER_DATA(), "team");
    const float w = m_size.width;
    // Stops at the shorter of the two lists: cards past the eighth are not shown, and a smaller
    // team leaves slots free.
    for (size_t i = 0; i < kLineUp.size() && i < team.size(); ++i) {
        const Json& card = team[i];
        // A card without a picture leaves its slot empty; the cards after it keep their own slots.
        if (!has(card, "ico"))
            continue;
        const LineUpSlot& slot = kLineUp[i];
        const float x = slot.from == LineUpSlot::From::Left    ? slot.x
                        : slot.from == LineUpSlot::From::Right ? w - slot.x
                                                                : w / 2 + slot.x;
        auto stand = engine::Node::create<engine::Node>();
        stand->setName("lineUp" + std::to_string(i + 1));
        stand->setPosition(x, slot.y);
        stand->setScale(slot.scale);
        stand->addChild(engine::Sprite::create(kShadowImage, {200, 40}), 0);
        auto figure = display::createBigFace(card);
        // Anchored at the feet, so the breathing shrinks the figure from the top while it keeps
        // standing on its shadow.
        figure->setAnchorPoint({0.5f, 0});
        figure->setPosition(0, 0);
        stand->addChild(figure, 1);
        // Breathing: the height eases to 0.98 and back, half a second each way.
        const float sx = figure->getScaleX(), sy = figure->getScaleY();
        figure->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.5f, sx, sy * 0.98f), engine::ScaleTo::create(0.5f, sx, sy)})));
        addChild(stand, slot.depth);
    }
}

void HomeCtrl::buildDeskRow(const Json& row, float y)
{
    // Zero at the design width of 750, and 20 at a width of 850. It shifts the whole row once and
    // is not added between the icons.
    const float gap = (m_size.width - 750) / 5;
    const int level = readInt(USER_DATA(), "v_level", 0);
    for (size_t i = 0; i < row.size(); ++i) {
        const Json& entry = row[i];
        const auto code = iconCode(entry);
        // The limit is checked before the code is narrowed to int below.
        if (!code || *code > kMaxIconCode)
            continue;                              // skipped; the rest of the row stays
        const int feature = static_cast<int>(*code);
        auto button = UIButton::create({0, 0, kDeskIconSize, kDeskIconSize},
                                       [this, feature](UIButton& tapped) { onDeskTap(tapped, feature); });
        button->setAnchorPoint({0.5f, 0.5f});
        // The first icon's left edge on the screen's: six icons fill the design width.
        button->setPosition(kDeskIconSize / 2 + kDeskIconSize * static_cast<float>(i) + gap, y);
        // The name carries the code too, so an icon can be found by either.
        button->setTag(feature);
        button->setName("deskIcon" + std::to_string(feature));
        auto picture = engine::Sprite::create("uiHome/desk_ico_main_" + std::to_string(feature) + ".png",
                                              {kDeskIconSize, kDeskIconSize});
        picture->setPosition(kDeskIconSize / 2, kDeskIconSize / 2);
        button->addChild(picture, 0);
        button->bgSprite = picture;
        IconParts parts = addIconParts(*button, kDeskDotScale, {30, 35});

        const int lockLevel = readInt(entry, "lock_level", 0);
        // The level itself unlocks: with lock_level 10 the icon is locked at 9 and open at 10. An
        // entry without lock_level counts as 0.
        if (level < lockLevel) {
            auto lock = engine::Sprite::create(kLockImage, {kDeskIconSize, kDeskIconSize});
            lock->setName("lock");
            lock->setPosition(kDeskIconSize / 2, kDeskIconSize / 2);
            button->addChild(lock, 4);
            auto text = engine::Label::create(display::subStitute(Json(langCN("langCN1001356")), lockLevel),
                                              gameSys().fontBold, 24);
            text->setName("lockLevel");
            text->setColor(gameSys().redColor2);
            text->enableOutline(3);
            text->setPosition(kDeskIconSize / 2, 18);
            button->addChild(text, 5);
            // This message is what marks the button as locked for onDeskTap; the lock picture
            // alone would not stop a tap.
            button->data = {{"lockMsg", display::subStitute(Json(langCN("langCN1001357")), lockLevel)}};
        }
        addChild(button, 1);
        // A code listed twice puts two buttons on the screen, but lookups and dots reach only the
        // later one.
        m_desk[feature] = parts;
    }
}

void HomeCtrl::onDeskTap(UIButton& button, int code)
{
    if (has(button.data, "lockMsg")) {
        AppContext::get().popups().toast(*this, readString(button.data, "lockMsg"), 1);
        return;
    }
    Json info;
    // Only the market gets an argument, and only while task_equip is 1; selectTab receives a null
    // info otherwise.
    if (code == kMarketFeature && readInt(GUIDE_DATA(), "task_equip") == 1)
        info = {{"index", 2}};                   // the star market
    selectTab(code, info);
}

void HomeCtrl::buildTopIcons()
{
    const Json& top = readArray(DESKICO(), "top");
    const float h = m_size.height;
    for (size_t i = 0; i < top.size(); ++i) {
        // A skipped entry still uses up its place, because the position follows from i.
        const auto code = iconCode(top[i]);
        if (!code || *code > kMaxIconCode)
            continue;
        const int activity = static_cast<int>(*code);
        // The gear stands in the last place of the second row: the icons from there on move one
        // place along, so that no icon lies under it.
        const size_t place = i < kGearPlace ? i : i + 1;
        // Six icons to a row, 122 apart, with rows 133 apart. Index 10 has place 10, which is
        // column 4 of the second row: x 558, y h - 203. Index 11 moves to place 12, which starts
        // the third row at x 70, y h - 336.
        const float x = 70 + 122 * static_cast<float>(place % 6);
        float y = h - 70 - 133 * static_cast<float>(place / 6);
        if (i == 0)
            y -= 5;
        auto button = UIButton::newButton("uiHome/ico_act_" + std::to_string(activity) + ".png",
                                          [this](UIButton& icon) { onTopTap(icon); }, {}, kTopIconSize);
        button->setPosition(x, y);
        button->setTag(activity);
        button->setName("topIcon" + std::to_string(activity));
        IconParts parts = addIconParts(*button, kTopDotScale, {30, 30});
        addChild(button, 2);
        m_top[activity] = parts;
        // Stays unset when the first entry has no usable code; no icon then gets the glow in place
        // of a dot.
        if (i == 0)
            m_firstTop = activity;
    }
}

void HomeCtrl::onTopTap(UIButton& icon)
{
    const int code = icon.getTag();
    if (code == 18) {
        sendRequest("mainday_list", &HomeCtrl::onMainDayList);
        return;
    }
    if (code == 110) {
        // The grid hangs from the icon's right edge at its vertical centre.
        m_panelPoint = {icon.getPosition().x + icon.getContentSize().width / 2, icon.getPosition().y};
        // The panel point is stored in a member because the screen is opened only when the reply
        // arrives, in onActivityIndex.
        sendRequest("activity_index", &HomeCtrl::onActivityIndex);
        return;
    }
    for (const DirectScreen& row : kTopScreens)
        if (row.code == code) {
            openScreen(row.screen, row.sizeClass, row.show, Json());
            return;
        }
    // 108 and any other code: nothing on the home screen
}

void HomeCtrl::onMainDayList(const Json& reply)
{
    openScreen(screen::ActivityOneDay, 2, Show::Push, reply);
    // Releases the busy flag half a second after the day list has been opened.
    clearBusyAfter(kDayListBusyClear);
}

void HomeCtrl::onActivityIndex(const Json& reply)
{
    // Sends the stored anchor point along with the reply, so the grid can be placed at the icon
    // that was tapped.
    openScreen(screen::OperatingActivitiesCtrl, 0, Show::Modal,
               Json{{"x", m_panelPoint.x}, {"y", m_panelPoint.y}, {"reply", reply}});
}

// guardedGridRequest passes this as both of its handlers. The reply is not read; either way the
// busy flag is released after the delay.
void HomeCtrl::onGridReply(const Json& /*reply*/)
{
    clearBusyAfter(kBusyClear);
}

// The wait is an action of the home node, so the callback works on the same object that runs it.
void HomeCtrl::clearBusyAfter(float seconds)
{
    runAction(engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create([this] {
                                            isConnecting = false;
                                        })}));
}

void HomeCtrl::buildGear()
{
    const float w = m_size.width, h = m_size.height;
    // Read from the module state, not from a member, so a newly built home starts with the menu as
    // the player left it.
    const bool folded = HomeCtrl::folded();
    m_gear = UIButton::newButton("uiHome/guild_set.png", [this](UIButton&) { toggleFold(); }, {}, kGearSize);
    m_gear->setName("gear");
    m_gear->setPosition(w - 45, h - 205);
    addChild(m_gear, 3);

    auto menuButton = [&](const char* file, const char* name, float y, std::function<void()> onTap) {
        auto button = UIButton::newButton(file, [onTap = std::move(onTap)](UIButton&) { onTap(); }, {},
                                          kMenuButtonSize);
        button->setName(name);
        // Keeps the right edge 5 from the screen's. With a button 80 wide on a 750 screen the
        // centre is x 705, the same as the gear's.
        button->setPosition(w - 5 - button->getContentSize().width / 2, y);
        // A rebuilt home shows the menu as the fold state says.
        button->setVisible(!folded);
        button->setOpacity(folded ? 0 : 255);
        addChild(button, 3);
        return button;
    };
    auto help = menuButton("uiHome/ico_main_help.png", "helpButton", h - 280, [] {
        openScreen(screen::RuleTipsCtrl, 2, Show::Push, Json{{"kind", 1}});
    });
    auto setup = menuButton("uiHome/ico_main_set.png", "setupButton", h - 370, [] {
        openScreen(screen::setupCtrl, 2, Show::Push, Json());
    });
    // While the menu is folded both buttons carry kFoldedTag, so their usual tags find them only
    // when the menu is open.
    help->setTag(folded ? kFoldedTag : kHelpTag);
    setup->setTag(folded ? kFoldedTag : kSetupTag);
    m_help = help;
    m_setup = setup;
}

// Fades both menu buttons and changes the fold state once both fades have ended. Taps on the gear
// during a fade are ignored through m_folding.
void HomeCtrl::toggleFold()
{
    auto help = m_help.lock();
    auto setup = m_setup.lock();
    if (m_folding || !help || !setup)
        return;
    m_folding = true;
    // The direction is fixed at the start, since the stored state changes only at the end.
    const bool unfolding = folded();
    // Shared by the two fades: the first to end raises it to 1 and returns, the second reaches 2
    // and finishes the fold. Without it the state would flip twice and end where it began.
    auto ended = std::make_shared<int>(0);
    const std::weak_ptr<engine::Node> weakHome = shared_from_this();
    for (const auto& button : {help, setup}) {
        if (unfolding)
            button->setVisible(true);            // the fade in shows
        // The action belongs to the button, so a strong reference in its callback would keep the
        // button alive through its own action.
        std::weak_ptr<UIButton> weakHelp = help, weakSetup = setup;
        button->runAction(engine::Sequence::create(
            {engine::FadeTo::create(kFoldFade, unfolding ? 255 : 0),
             engine::Call::create([ended, weakHome, weakHelp, weakSetup] {
                 if (++*ended < 2)
                     return;
                 auto home = weakHome.lock();
                 auto helpButton = weakHelp.lock();
                 auto setupButton = weakSetup.lock();
                 // A fold of a home that is gone or reset changes nothing: the state stays what
                 // the player sees.
                 if (!home || !helpButton || !setupButton || home != live())
                     return;
                 auto& self = static_cast<HomeCtrl&>(*home);
                 self.m_folding = false;
                 bool& isFolded = moduleState<HomeState>().folded;
                 isFolded = !isFolded;
                 // After folding, the buttons are hidden and not just left at opacity 0.
                 helpButton->setVisible(!isFolded);
                 setupButton->setVisible(!isFolded);
                 helpButton->setTag(isFolded ? kFoldedTag : kHelpTag);
                 setupButton->setTag(isFolded ? kFoldedTag : kSetupTag);
             })}));
    }
}

// Opens the screen of a feature code and returns it if its row says so. With code 6 and an index
// in info, the market opens with that info and is given back; code 4 opens its screen too, but the
// caller gets null. Null therefore does not mean that nothing opened.
std::shared_ptr<engine::Node> HomeCtrl::selectTab(const Json& feature, const Json& info)
{
    int code = 1;                                // an absent code counts as 1
    if (!isAbsent(feature)) {
        const auto given = asInt64(feature);
        // Refuses a value that is not a whole number or lies outside 0 to 1000, which also makes
        // the cast to int exact.
        if (!given || *given < 0 || *given > 1000)
            return nullptr;
        code = static_cast<int>(*given);
    }
    // Handled before the table, because the reply decides which guild screen opens; there is none
    // to return yet.
    if (code == kGuildFeature) {
        sendRequest("guild_index", &HomeCtrl::onGuildIndex);
        return nullptr;
    }
    const Feature* row = nullptr;
    for (const Feature& candidate : kFeatures)
        if (candidate.code == code)
            row = &candidate;
    if (!row)
        return nullptr;
    // The replacement is chosen after the lookup, so code 3 opens the composer while stones are
    // reported and the stone list otherwise.
    if (code == 3 && lit(readObject(USER_DATA(), "remind"), "stone"))
        row = &kStoneComposer;
    auto screen = openScreen(row->screen, row->sizeClass, row->show, row->args(info), row->hideHead);
    return row->returned ? screen : nullptr;
}

void HomeCtrl::onGuildIndex(const Json& reply)
{
    // An id above 0 opens the hall with the reply as its argument. A missing, unreadable or zero
    // id leads to the guild list without arguments.
    if (asNumber(field(reply, "id")).value_or(0) > 0)
        openScreen(screen::GuildHallCtrl, 0, Show::Push, reply);
    else
        openScreen(screen::GuiListCtrl, 0, Show::Modal, Json());
}

// Takes the code from the icon's tag. Requests go out through the live home, whose methods receive
// the replies; without a live home nothing happens, not even for codes that need no request.
void HomeCtrl::openPanel(engine::Node& icon, const Json& /*reply*/)
{
    auto home = live();
    if (!home)
        return;
    const int code = icon.getTag();
    switch (code) {
    case 107:
        home->guardedGridRequest(icon, "awardfree_ap");
        return;
    case 7:
        home->guardedGridRequest(icon, "festival_girl");
        return;
    case 109:
        home->sendRequest("activityShenJiang", &HomeCtrl::onShenJiang, Json::object());
        return;
    case 112:
        home->sendRequest("activitylimitpay", &HomeCtrl::onLimitPay, Json::object());
        return;
    default:
        break;
    }
    for (const DirectScreen& row : kGridScreens)
        if (row.code == code)
            openScreen(row.screen, row.sizeClass, row.show, Json());
}

void HomeCtrl::guardedGridRequest(engine::Node& icon, const char* api)
{
    // Runs before the busy check, so on a short screen the icon stops and is set to 0.8 even when
    // no request is sent.
    if (shortScreen()) {
        icon.stopAllActions();
        icon.setScale(0.8f);
    }
    if (isConnecting)
        return;
    // Raised before sending, so a second tap is refused until clearBusyAfter lowers the flag after
    // the reply.
    isConnecting = true;
    sendRequest(api, &HomeCtrl::onGridReply, Json::object(), &HomeCtrl::onGridReply);
}

void HomeCtrl::onShenJiang(const Json& reply)
{
    // A reply without this key opens nothing.
    if (has(reply, "my_luckly_nums"))
        openScreen(screen::PayActivityCtrl, 0, Show::Modal, reply);
}

void HomeCtrl::onLimitPay(const Json& reply)
{
    openScreen(screen::LimitTimePayCtrl, 0, Show::Modal, reply);
}

void HomeCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    // Only the free_ap request shows its message here; replies of other paths are ignored.
    if (path == kFreeApPath && has(reply, "msg"))
        showAlert(field(reply, "msg"));
}

// Entry point for code that holds no home: refreshes the dots of the live one, or does nothing.
void HomeCtrl::msgIndex1()
{
    if (auto home = live())
        home->setNewMsgess();
}

// Brings the dots, glows and tips in line with the current data. It can be called again at any
// time, as running animations are not started twice. Codes without an icon on this home are
// skipped.
void HomeCtrl::setNewMsgess()
{
    const Json& remind = readObject(USER_DATA(), "remind");
    for (const DotSource& source : kDeskDots)
        if (const auto found = m_desk.find(source.code); found != m_desk.end())
            showPart(found->second.dot, lit(remind, source.counter));
    for (const DotSource& source : kTopDots) {
        const auto found = m_top.find(source.code);
        if (found == m_top.end())
            continue;
        const bool on = lit(remind, source.counter);
        // The first top icon shows its counter by the turning glow and the others by the dot. When
        // m_firstTop is unset, no code compares equal and every icon uses its dot.
        if (m_firstTop == source.code)
            setGlowTurning(found->second.glow, on);
        else
            showPart(found->second.dot, on);
    }

    const Json& guide = GUIDE_DATA();
    // Without the task_equip key the market keeps its present tip and glow. With it, 1 turns both
    // on and any other value turns them off.
    if (const auto market = m_desk.find(kMarketFeature); market != m_desk.end() && has(guide, "task_equip")) {
        const bool on = readInt(guide, "task_equip") == 1;
        setTipBobbing(market->second, on);
        setGlowTurning(market->second.glow, on);
    }
    // The presence of the key is enough here; its value is not read.
    if (const auto level = m_top.find(3); level != m_top.end() && has(guide, "task_equip_uplevel"))
        setTipBobbing(level->second, true);
}

void HomeCtrl::resetModuleStates()
{
    // Once forgotten, this home no longer equals live(), so a fade still running ends without
    // changing the fold state.
    AppContext::get().live().forget<HomeCtrl>();
    gameState().modules().replace(resetModules());
}

void HomeCtrl::freeCustomData()
{
    // The home's own states are reset before the base class releases its data.
    resetModuleStates();
    BaseCtrl::freeCustomData();
}

// Null when the code has no icon on the desk or its button is gone. The pointer is not an owner,
// so it should not be kept beyond the icon's life; the same holds for the lookups below.
UIButton* HomeCtrl::deskButton(int code) const
{
    return buttonOf(m_desk, code);
}

UIButton* HomeCtrl::topIcon(int code) const
{
    return buttonOf(m_top, code);
}

engine::Node* HomeCtrl::deskDot(int code) const
{
    return partOf(m_desk, code, &IconParts::dot);
}

engine::Node* HomeCtrl::topDot(int code) const
{
    return partOf(m_top, code, &IconParts::dot);
}

engine::Node* HomeCtrl::deskTip(int code) const
{
    return partOf(m_desk, code, &IconParts::tip);
}

engine::Node* HomeCtrl::deskGlow(int code) const
{
    return partOf(m_desk, code, &IconParts::glow);
}

engine::Node* HomeCtrl::topTip(int code) const
{
    return partOf(m_top, code, &IconParts::tip);
}

engine::Node* HomeCtrl::topGlow(int code) const
{
    return partOf(m_top, code, &IconParts::glow);
}

bool HomeCtrl::folded()
{
    return moduleState<HomeState>().folded;
}

// Usable without a home at hand: null when none is live or its button is gone. A folded menu still
// returns the button, though it is hidden.
UIButton* HomeCtrl::setupButton()
{
    const auto home = live();
    return home ? home->m_setup.lock().get() : nullptr;
}

UIButton* HomeCtrl::helpButton()
{
    const auto home = live();
    return home ? home->m_help.lock().get() : nullptr;
}
