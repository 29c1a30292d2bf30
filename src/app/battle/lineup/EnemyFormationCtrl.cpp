/*
 * Shows another player's profile and lineup in a popup. init builds the frame, the empty panels
 * and the table and asks for the user's info; onUserInfo stores the reply, lays the popup out
 * again, rebuilds the profile and reloads the table. The shared value g is the extra height of the
 * guild row, so it must be set before layOut and buildProfile, which both place things by it. The
 * table asks back for its row count, row size and cells, and tips are opened over the popup on
 * request.
 */
#include "app/battle/lineup/EnemyFormationCtrl.h"

#include "app/battle/lineup/EnemyInfoCell.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ArtNumLabels.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/board/ScreenDim.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayLabelStyle.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr float kInset = 40;                      // the panels and the table are 40 narrower than the popup
constexpr float kFrameDrop = 50;                  // the frame is 50 lower than the popup
constexpr float kFrameRaise = 52;                 // its top stands 52 above the popup's
constexpr float kPanelTop = 52;                   // below the popup's top
constexpr float kPanelHeight = 150;
constexpr float kTableTop = 218;                  // the table background's top, below the popup's
constexpr float kTableRoom = 353;                 // the popup's height less the table's
constexpr float kTableInset = 3;                  // the table inside its background
constexpr int kTipDepth = 10;

}  // namespace

EnemyFormationCtrl::EnemyFormationCtrl(engine::Size size, Json target) : m_size(size), m_target(std::move(target)) {}

std::shared_ptr<EnemyFormationCtrl> EnemyFormationCtrl::current()
{
    return AppContext::get().live().get<EnemyFormationCtrl>();
}

void EnemyFormationCtrl::init()
{
    BaseCtrl::init();
    // Until the reply comes the popup is laid out without a guild row.
    g = 0;
    // current() finds the popup through this entry until freeCustomData takes it out.
    AppContext::get().live().hold(std::static_pointer_cast<EnemyFormationCtrl>(shared_from_this()));
    setContentSize(m_size);
    setTouchOneByOne();
    const float w = m_size.width;
    const float h = m_size.height;

    addChild(ScreenDim::create(127), -1);

    // The popup is centred on the screen; its frame's top, where the close button sits,
    // stays on the screen when the popup is nearly as tall as the screen.
    const float frameTop = std::min(h + kFrameRaise, (h + display::size().height) / 2);
    // In the popup's own coordinates the screen's top is at (h + screen height) / 2. A popup 900
    // tall on a screen 960 tall gets its frame top at 930 instead of 952, while one 700 tall keeps
    // the full raise, at 752.
    display::scale9MsgBg(this, {w, h - kFrameDrop}, Json(langCN("langCN1001353")), {w / 2, frameTop},
                         [this](engine::MenuItem&) { closeButtonCallback(); });

    m_profilePanel = display::scale9Dark1Bg({w - kInset, kPanelHeight});
    m_profilePanel->setName("profilePanel");
    m_profilePanel->setAnchorPoint({0.5f, 1});
    m_profilePanel->setPosition(w / 2, h - kPanelTop);
    addChild(m_profilePanel);

    // The height of 1 is a placeholder, here and for the table below; layOut gives both their real
    // size and position.
    m_tableBackground = display::scale9DarkBg({w - kInset, 1});
    m_tableBackground->setName("tableBackground");
    m_tableBackground->setAnchorPoint({0.5f, 1});
    addChild(m_tableBackground);

    // Without a target object no request is sent. Keys the target lacks are left out of the
    // request rather than sent empty.
    if (m_target.is_object()) {
        Json params = Json::object();
        for (const char* key : {"uid", "sid", "sname"})
            if (has(m_target, key))
                params[key] = m_target[key];
        sendRequest("userinfo", &EnemyFormationCtrl::onUserInfo, params);
    }

    tableView = engine::TableView::create(std::static_pointer_cast<EnemyFormationCtrl>(shared_from_this()),
                                          {w - kInset, 1});
    tableView->setName("lineupTable");
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    addChild(tableView);
    // Must come before the reload, because cellSizeForTable reads the width of the table's view.
    layOut();
    tableView->reloadData();
}

// Makes room for the guild row: the profile panel grows down by g, and the table's top drops and
// its height shrinks by the same g, so its bottom stays put. With h 800 and g 0 the table is 447
// high, its background's top is at 582 and its bottom at 582 - 3 - 447 = 132; g cancels out of
// that sum.
void EnemyFormationCtrl::layOut()
{
    const float w = m_size.width;
    const float h = m_size.height;
    const float tableHeight = h - kTableRoom - g;
    const engine::Vec2 top{w / 2, h - kTableTop - g};
    m_profilePanel->setPreferredSize({w - kInset, kPanelHeight + g});
    m_tableBackground->setPosition(top);
    m_tableBackground->setPreferredSize({w - kInset, tableHeight + 2 * kTableInset});
    tableView->setViewSize({w - kInset, tableHeight});
    tableView->setPosition(top.x - (w - kInset) / 2, top.y - kTableInset - tableHeight);
}

void EnemyFormationCtrl::onUserInfo(const Json& data)
{
    // The reply can arrive after the popup was closed, when there is nothing left to fill.
    if (isFreed())
        return;
    m_userInfo = readObject(data, "user_info");
    m_teamList = readArray(data, "team_list");
    // Set before the three calls below, since the layout and the profile rows depend on it.
    g = readString(m_userInfo, "gname").empty() ? 0 : kGuildOffset;
    layOut();
    buildProfile();
    tableView->reloadData();
}

void EnemyFormationCtrl::buildProfile()
{
    // The whole profile hangs on one node, so a further reply replaces the old one instead of
    // drawing over it.
    if (m_profile)
        m_profile->removeFromParent();
    m_profile = engine::Node::create<engine::Node>();
    m_profile->setName("profile");
    addChild(m_profile, 1);
    const float w = m_size.width;
    const float h = m_size.height;
    const GameSys& sys = gameSys();
    // Names, anchors and places a node and adds it to the profile. Positions are in the popup's
    // coordinates, as m_profile is left at the popup's origin.
    auto place = [this](const std::shared_ptr<engine::Node>& node, const char* name, engine::Vec2 anchor,
                        engine::Vec2 position, int z = 0) {
        node->setName(name);
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        m_profile->addChild(node, z);
    };
    constexpr engine::Vec2 kLeft{0, 0.5f};
    constexpr engine::Vec2 kLowerLeft{0, 0};

    place(display::createFace(field(m_userInfo, "face")), "face", {0.5f, 0.5f}, {100, h - 125});
    place(display::newOutlinedLabel(display::nameText(field(m_userInfo, "nickname")), 28, sys.whiteColor, 0), "nickname", kLeft,
          {200, h - 85});

    const std::string guild = display::nameText(field(m_userInfo, "gname"));
    if (!guild.empty()) {
        auto name = display::newOutlinedLabel(Json(guild), 22, sys.WhiteColor, 2);
        // Set before the plate is sized below, so that the plate fits the tightened text.
        name->setLetterSpacing(-4);
        auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", {300, 50});
        const float plateWidth = plate->getContentSize().width;
        // Stretches the plate to the name plus 20 on each side: a name 160 wide on a plate 300
        // wide gives a scale of 200 / 300. The check avoids dividing by the width of an empty
        // picture.
        if (plateWidth > 0)
            plate->setScaleX((name->getContentSize().width + 40) / plateWidth);
        place(plate, "guildPlate", kLeft, {180, h - 125});
        place(name, "guild", kLeft, {200, h - 123});
    }
    const std::string server = display::nameText(field(m_userInfo, "sname"));
    if (!server.empty())
        place(display::newOutlinedLabel(Json(server), 28, sys.greenColor, 2), "server", {1, 0.5f}, {w - 25, h - 85});

    auto caption = display::newOutlinedLabel(Json(langCN("langCN1001063")), 35, sys.yellowColor, 1);
    caption->enableShadow(display::kBrownShadow, {0, -2});
    // From here down the rows subtract g, which moves them below the guild row; the face, nickname
    // and server above keep their places.
    place(caption, "rankCaption", kLowerLeft, {200, h - 158 - g});

    const Json& rank = field(m_userInfo, "arena_rank");
    // A rank that is the number 0 shows the unranked picture. A missing or non-numeric rank goes
    // to the other branch and is shown as text.
    if (asNumber(rank) && *asNumber(rank) == 0) {
        auto unranked = engine::Sprite::create("chImage/norank.png", {160, 60});
        unranked->setScale(0.7f);
        place(unranked, "noRank", {0.5f, 0.5f}, {338, h - 135 - g});
    } else {
        // The number style comes from the target the popup was opened with, not from the reply.
        const int style = readInt(m_target, "bg");
        place(ArtNumLabels::createArtNumLabel(style, display::valueText(rank)), "rank", kLowerLeft,
              {290, h - 165 - g});
    }

    const std::string powerText = langCN("langCN1001064") + display::valueText(field(m_userInfo, "t_atk"));
    auto power = display::newOutlinedLabel(Json(powerText), 25, sys.yellowColor, 2);
    power->setLetterSpacing(-3);
    place(power, "power", kLowerLeft, {455, h - 160 - g});

    auto info = display::newOutlinedLabel(field(m_userInfo, "info"), 22, sys.whiteColor, 2);
    info->setLetterSpacing(-4);
    place(info, "info", kLowerLeft, {200, h - 200 - g}, 2);
}

// Two entries to a row, rounded up: five entries make three rows, and an empty list makes none.
size_t EnemyFormationCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_teamList.size() / 2 + m_teamList.size() % 2;
}

engine::Size EnemyFormationCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> EnemyFormationCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when no used cell is waiting and when it is of another type; a new
    // cell is made in either case. A reused cell still holds another row's content, so setData
    // runs for both.
    auto cell = std::dynamic_pointer_cast<EnemyInfoCell>(table.dequeueCell());
    if (!cell)
        cell = EnemyInfoCell::create(cellSizeForTable(table, idx),
                                     std::static_pointer_cast<EnemyFormationCtrl>(shared_from_this()));
    cell->setData(m_teamList, idx);
    return cell;
}

std::weak_ptr<engine::Node> EnemyFormationCtrl::tableNode() const
{
    return tableView;
}

// Makes a tip the size of the popup, puts it above the profile and the table, places it beside the
// item and returns it for the caller to fill.
std::shared_ptr<PropsDetialView> EnemyFormationCtrl::tipBeside(const engine::Node& item)
{
    auto tip = engine::Node::create<PropsDetialView>(m_size);
    tip->setName("lineupTip");
    addChild(tip, kTipDepth);
    tip->placeBeside(item);
    return tip;
}

void EnemyFormationCtrl::showFightTips(const engine::Node& button, const Json& card)
{
    tipBeside(button)->createFightTips(card);
}

void EnemyFormationCtrl::showItemTip(const engine::Node& slot, const Json& entry)
{
    tipBeside(slot)->setData(entry);
}

// Unless needRemove is set, the frame service dismisses the popup; otherwise the popup frees its
// data and removes itself.
void EnemyFormationCtrl::closeButtonCallback()
{
    if (!needRemove) {
        AppContext::get().frame().dismissModelViewCtrl();
        return;
    }
    auto keep = shared_from_this();               // the close item runs inside this popup
    freeCustomData();
    removeFromParent();
}

// Takes the popup out of the live entries first, so current() no longer finds it once its data is
// emptied.
void EnemyFormationCtrl::freeCustomData()
{
    AppContext::get().live().forget(this);
    m_userInfo = Json::object();
    m_teamList = Json::array();
    BaseCtrl::freeCustomData();
}
