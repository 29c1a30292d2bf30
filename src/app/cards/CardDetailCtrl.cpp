/*
 * Shows one card as a list, with a drawn top panel in row 0 and one cell for each section of the
 * server's record, above a bar of buttons chosen by the caller. startRequest and onCardInfo are
 * the one way data comes in, for the first load as well as for refresh events; updateType tells
 * the two apart. currentTeam holds the latest record and is read by the table callbacks, the bar
 * and the taps. It is null until the first reply, which keeps the list empty and the bar without
 * effect.
 */
#include "app/cards/CardDetailCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/card/DetailInfoCell.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/level/ButtonLevelLine.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/display/TitledPicture.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>

namespace {

// Marks the top panel inside its cell, so the old one can be found and removed before a new one is
// added.
constexpr int kTopPanelTag = 10;
constexpr int kRoleSkillKind = 20;
// With the foot room of 138, the list starts 10 below the head and ends 138 - 10 = 128 above the
// page's bottom, clear of the button bar.
constexpr float kListGapBelowHead = 10;
constexpr float kListFootRoom = 138;
constexpr float kGuideOffsetBase = 36;

// The style and caption of each bar button id.
struct BarButton {
    int id;
    // A pointer to the member instead of the style itself: the table can be constexpr, and the
    // style is read from the GameSys object when the button is made.
    int GameSys::*style;
    const char* caption;
};

constexpr std::array kBarButtons{
    BarButton{1, &GameSys::btnBigShortYellow, "langCN1001187"},
    BarButton{2, &GameSys::btnBigShortYellow, "langCN1001038"},
    BarButton{3, &GameSys::btnBigShortRed, "langCN1001325"},
    BarButton{4, &GameSys::btnBigShortYellow, "langCN1001305"},
    BarButton{5, &GameSys::btnBigShortRed, "langCN1001340"},
    BarButton{6, &GameSys::btnBigShortYellow, "langCN1001331"},
    BarButton{7, &GameSys::btnBigShortYellow, "langCN1001341"},
};

// Gives null for an id without a row; createBt then uses the yellow style and an empty caption.
const BarButton* barButton(int id)
{
    for (const auto& row : kBarButtons)
        if (row.id == id)
            return &row;
    return nullptr;
}

// An empty `size` leaves the request without one.
ScreenRegistry::Request requestOf(std::optional<engine::Size> size, Json args)
{
    ScreenRegistry::Request request;
    request.size = size;
    request.args = std::move(args);
    return request;
}

void pushScreen(std::shared_ptr<engine::Node> screen)
{
    AppContext::get().frame().pushCtrl(std::move(screen));
}

// Level and cap as shown on the panel and on the upgrade button, for example "12/40".
std::string levelLine(const Json& card)
{
    return std::to_string(readInt(card, "level")) + "/" + std::to_string(CardDetailCtrl::levelCap(card));
}

}  // namespace

CardDetailCtrl::CardDetailCtrl(engine::Size size, Json cardKey, std::vector<int> buttons, int hideTraining)
    : m_hideTraining(hideTraining), m_cardKey(std::move(cardKey)), m_size(size), m_buttons(std::move(buttons))
{
}

std::shared_ptr<CardDetailCtrl> CardDetailCtrl::current()
{
    return AppContext::get().live().get<CardDetailCtrl>();
}

// The lower of the player's and the card's limit: 40 and 60 give 40. If either is missing it
// counts as 0, and so does the cap.
int CardDetailCtrl::levelCap(const Json& card)
{
    return std::min(readInt(USER_DATA(), "level_max", 0), readInt(card, "level_max", 0));
}

// Spreads the buttons with equal gaps between them and at both ends. If two slots leave 90 free,
// the gap is 90 / 3 = 30: the first centre is at 30 plus half a slot, the second one slot and 30
// further. Slots wider in total than the bar make the gap negative, and they overlap.
std::vector<float> CardDetailCtrl::buttonCentres(size_t count, float width)
{
    std::vector<float> centres;
    if (count == 0)
        return centres;
    const auto n = static_cast<float>(count);
    const float gap = (width - kSlot * n) / (n + 1);
    for (size_t i = 0; i < count; ++i)
        centres.push_back(gap + kSlot / 2 + static_cast<float>(i) * (kSlot + gap));
    return centres;
}

void CardDetailCtrl::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<CardDetailCtrl>(shared_from_this()));
    // Marks the coming reply as the first load; onCardInfo reads it to choose how the list is
    // reloaded.
    updateType = "1";
    setContentSize(m_size);

    const display::CommonHead head = display::addCommonHead(
        this, langCN("langCN1001041"),
        [](engine::PictureButton&) {
            AppContext::get().frame().netDataRequestFinish("closecardDetail");
            AppContext::get().frame().popCtrl();
        },
        engine::Vec2{m_size.width / 2, m_size.height});
    m_headHeight = head.size.height;
    setBackgroundView();
    // The bar comes before the data, so the upgrade button starts with an empty level text that
    // onCardInfo fills in.
    createBottomButton(m_size, m_buttons);

    const engine::Size listSize{m_size.width, m_size.height - m_headHeight - kListFootRoom};
    tableView = engine::TableView::create(std::static_pointer_cast<CardDetailCtrl>(shared_from_this()), listSize);
    tableView->setName("detailList");
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView->setPosition(0, m_size.height - m_headHeight - kListGapBelowHead - listSize.height);
    addChild(tableView);
    // currentTeam is still null here, so this reload shows no rows.
    tableView->reloadData();

    // Sent after the list is made, because onCardInfo uses tableView without a check.
    startRequest(m_cardKey);

    if (auto* runtime = engine::Runtime::instance())
        updateListener = runtime->getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_detail,
            engine::weakly(this, [](CardDetailCtrl& self, const engine::NamedEvent& event) {
                if (self.isFreed() || current().get() != &self)
                    return;                       // only the page constructed last reloads
                // The event may carry the kind of refresh as a string; without one the kind is
                // empty, which onCardInfo handles like any refresh other than "1".
                const auto* data = event.data<std::string>();
                self.onRefresh(data ? *data : std::string());
            }),
            1);
}

void CardDetailCtrl::freeCustomData()
{
    if (updateListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(updateListener);
        updateListener.reset();
    }
    // The equipment list hears of a changed skin once, when the page closes, however many skin
    // refreshes came in while it was open.
    if (m_skinChanged)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList,
                                                              std::string("2"));
    // Must come before the test below: while this page is registered, current() would return the
    // page itself and the module would not be cleared. If another detail page is registered, the
    // module stays for it.
    AppContext::get().live().forget(this);
    if (!current())
        gameState().modules().replace("DetailInfoCell");   // the section cells are this page's module
    BaseCtrl::freeCustomData();
}

// Also keeps the value label in btLevelLabel, which therefore points at the line made last.
std::shared_ptr<engine::Node> CardDetailCtrl::createLevelNode(const std::string& text)
{
    auto line = ButtonLevelLine::create(text);
    btLevelLabel = line->valueLabel;
    return line;
}

// Replaces the whole level line instead of changing its text. Does nothing on a bar without the
// upgrade button, so onCardInfo can call it for any page.
void CardDetailCtrl::updatesjButtonLevel(const std::string& text)
{
    if (!sjbt)
        return;
    if (levelNode)
        levelNode->removeFromParent();
    levelNode = createLevelNode(text);
    levelNode->setPosition(sjbt->getContentSize().width / 2, 14);
    sjbt->addChild(levelNode, 3);
}

std::shared_ptr<engine::Node> CardDetailCtrl::createBt(const std::vector<int>& ids, engine::Size size)
{
    auto bar = engine::Node::create<engine::Node>();
    bar->setName("buttonBar");
    bar->setContentSize(size);
    const std::vector<float> centres = buttonCentres(ids.size(), size.width);
    const GameSys& sys = gameSys();
    // Ids keep the order the caller gave, and position i in the list is position i on the bar.
    for (size_t i = 0; i < ids.size(); ++i) {
        const BarButton* row = barButton(ids[i]);
        CaptionOptions caption;
        caption.label = row ? Json(langCN(row->caption)) : Json("");
        // The upgrade caption moves up by 15 to make room for the level line, which sits at 14
        // near the button's bottom.
        if (ids[i] == sys.sjbt)
            caption.offset = engine::Vec2{0, 15};
        const int id = ids[i];
        auto button = display::createLabelButton(row ? sys.*(row->style) : sys.btnBigShortYellow, caption,
                                                  [this, id](UIButton&) { onBarButton(id); });
        button->setTag(id);
        button->setName("barButton" + std::to_string(id));
        button->setPosition(centres[i], 42);
        bar->addChild(button);
        if (ids[i] == sys.sjbt) {
            // Must be set before the call below, which returns early while sjbt is null.
            sjbt = button;
            updatesjButtonLevel("");
        }
    }
    return bar;
}

// The backdrop at order 1 lies over the list and the bar at order 2 over the backdrop, so rows
// scrolled to the bottom pass behind both.
void CardDetailCtrl::createBottomButton(engine::Size pageSize, const std::vector<int>& ids)
{
    auto back = engine::Sprite::create("uiHome/cardinfo_bg_down.png");
    back->setName("bottomBack");
    back->setPosition(pageSize.width / 2, 60);
    addChild(back, 1);
    auto bar = createBt(ids, {pageSize.width, kBarHeight});
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition(pageSize.width / 2, 50);
    addChild(bar, 2);
}

// Asks by `bid` when the key has one and by `cid` otherwise, as when the page is opened from the
// directory.
void CardDetailCtrl::startRequest(const Json& cardKey)
{
    Json params{{"type", field(cardKey, "type")}};
    if (has(cardKey, "bid"))
        params["bid"] = field(cardKey, "bid");
    else
        params["cid"] = field(cardKey, "cid");
    sendRequest("cardInfo", &CardDetailCtrl::onCardInfo, params);
}

// Reloads the same card without the busy indicator. The kind has to be stored before the request,
// as onCardInfo reads it when the reply comes. Kind "3" is also remembered for the event sent on
// closing.
void CardDetailCtrl::onRefresh(const std::string& type)
{
    updateType = type;
    if (type == "3")
        m_skinChanged = true;
    showIndicator = false;
    startRequest(m_cardKey);
    // Turned on again right away, so the silence covers this one request and later ones show the
    // indicator as usual.
    showIndicator = true;
}

void CardDetailCtrl::onCardInfo(const Json& data)
{
    if (isFreed())
        return;
    const Json& card = field(data, "card_info");
    // Something other than an object becomes an empty object, not null: the page then counts as
    // loaded and shows its top panel with no sections.
    currentTeam = card.is_object() ? card : Json::object();
    if (has(currentTeam, "level"))
        updatesjButtonLevel(levelLine(currentTeam));
    // Goes up before the reload, because the cell identifiers contain it; cells filled from the
    // previous record are then not picked up for the new one.
    ++m_generation;
    if (updateType == "1") {
        tableView->reloadData(false);
    } else {
        tableView->reloadData(true);
        // Any other kind is folded into "2" once its reload is done.
        updateType = "2";
    }
    if (MUST_GUIDE_STATE()) {
        const Json& first = element(sections(), 0);
        const float firstHeight = first.is_null() ? 0 : DetailInfoCell::getCellHeight(first, tableView->getViewSize());
        // During the guide the offset is raised to at least this value, never lowered. If the top
        // panel and the first section are 650 high together, the target is 36 - 650 = -614: an
        // offset of -900 becomes -614, and one of -500 stays.
        const float target = kGuideOffsetBase - (kTopHeight + firstHeight);
        const engine::Vec2 offset = tableView->getContentOffset();
        if (offset.y < target)
            tableView->setContentOffset({offset.x, target});
    }
}

// Returns a reference, so the fallback is static and outlives the call. A reference into
// currentTeam is good only until the next reply replaces the record.
const Json& CardDetailCtrl::sections() const
{
    static const Json kNone = Json::array();
    const Json& list = field(currentTeam, "list");
    return list.is_array() ? list : kNone;
}

std::shared_ptr<engine::Node> CardDetailCtrl::createCardBaseInfoNode(engine::Size size, const Json& base)
{
    auto node = engine::Node::create<engine::Node>();
    node->setName("baseInfo");
    node->setContentSize(size);
    const Json pairs = base.is_array() ? base : Json::array();
    for (size_t i = 0; i < pairs.size(); ++i) {
        // In the 164 high box that createTopconTent gives it, rows are centred at 132, 90, 48 and
        // 6, so four pairs fit and a fifth would fall below the box.
        const float y = size.height - 32 - 42 * static_cast<float>(i);
        auto title = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "title"))), 30, gameSys().red1Color, 0);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(0, y);
        node->addChild(title);
        auto content = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "content"))), 30, gameSys().blackColor, 0);
        content->setAnchorPoint({0, 0.5f});
        content->setPosition(title->getContentSize().width + 20, y);
        node->addChild(content);
    }
    return node;
}

// Builds the top panel from scratch out of currentTeam each time row 0 is drawn. Positions on the
// info panel are written as distances from its upper edge, subtracted from its height of 394.
std::shared_ptr<engine::Node> CardDetailCtrl::createTopconTent(engine::Size size)
{
    const GameSys& sys = gameSys();
    auto top = engine::Node::create<engine::Node>();
    top->setName("topContent");
    top->setContentSize(size);

    auto card = display::createBigCard(currentTeam);
    card->setName("bigCard");
    card->setAnchorPoint({0, 1});
    card->setPosition(40, size.height - 20);
    top->addChild(card);

    const engine::Size panelSize{330, 394};
    auto panel = display::scale9ListBg3(panelSize);
    panel->setName("infoPanel");
    // The panel's upper edge is 10 lower than the card's, which hangs 20 below the top.
    const float panelTop = size.height - 20 - 10;
    panel->setPosition(size.width - 40 - panelSize.width, panelTop - panelSize.height);
    top->addChild(panel);

    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    plate->setScaleX(1.3f);
    plate->setPosition(panelSize.width / 2, panelSize.height - 24);
    panel->addChild(plate);
    auto name = display::newOutlinedLabel(Json(display::nameText(field(currentTeam, "name"))), 35, display::nickNameColor(field(currentTeam, "sort")));
    name->setName("nameLabel");
    name->setPosition(panelSize.width / 2, panelSize.height - 18 - 6);
    panel->addChild(name, 1);
    // Kept for the title of the reborn screen that onBarButton opens, so it is set by drawing this
    // panel and not by the reply itself.
    nickname = readString(currentTeam, "name");

    auto bar = display::scale9Dark2Bg({panelSize.width - 20, 44});
    bar->setPosition(10, panelSize.height - 72 - 44);
    panel->addChild(bar);
    auto apt = display::newOutlinedLabel(langCN("langCN1001042") + display::valueText(field(currentTeam, "apt")), 30,
                                         sys.blueColor);
    apt->setName("aptLabel");
    apt->setAnchorPoint({0, 0.5f});
    // 394 - 94 = 300 is the middle of the dark bar, which runs from 278 to 322; move the two
    // together.
    apt->setPosition(20, panelSize.height - 80 - 14);
    panel->addChild(apt, 1);
    auto level = display::newOutlinedLabel("LV " + levelLine(currentTeam), 30, sys.yellowColor);
    level->setName("levelLabel");
    level->setAnchorPoint({0, 0.5f});
    level->setPosition(22, panelSize.height - 80 - 56 - 14);
    panel->addChild(level, 1);
    auto line = DetailInfoCell::separator(panelSize.width - 30);
    line->setPosition(15, panelSize.height - 178 - line->getContentSize().height);
    panel->addChild(line);
    auto base = createCardBaseInfoNode({panelSize.width - 40, 164}, field(currentTeam, "base"));
    base->setPosition(20, 20);
    panel->addChild(base);

    // The right edge for the values at the bottom, which fill up from right to left. At 590, a
    // money value 80 wide moves the edge to 590 - 80 - 10 = 500 for the experience; without money
    // the experience takes the edge itself.
    float right = size.width - 50;
    const Json& money = field(currentTeam, "money");
    if (has(money, "type") && has(money, "num")) {
        auto value = display::newMoney1Node(field(money, "num"), 1, 24, 1, sys.darkColor);
        value->setName("moneyValue");
        value->setAnchorPoint({1, 1});
        value->setPosition(right, 15);
        top->addChild(value);
        right -= value->getContentSize().width + 10;
    }
    if (has(currentTeam, "v_exp")) {
        auto exp = display::newExpNode(field(currentTeam, "v_exp"), 26);
        exp->setName("expValue");
        exp->setAnchorPoint({1, 1});
        exp->setPosition(right, 14);
        top->addChild(exp);
    }
    return top;
}

// Row 0 is the top panel, so section i is at row i + 1; the callbacks below all subtract that one
// again.
size_t CardDetailCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    if (currentTeam.is_null())
        return 0;
    const Json& list = field(currentTeam, "list");
    return 1 + (list.is_array() ? list.size() : 0);
}

engine::Size CardDetailCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    const float width = table.getViewSize().width;
    if (idx == 0)
        return {width, kTopHeight};
    // Measured from the section's data, since the table may ask for the height before a cell
    // exists.
    return {width, DetailInfoCell::getCellHeight(element(sections(), idx - 1), table.getViewSize())};
}

std::shared_ptr<engine::TableViewCell> CardDetailCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // In "3:1" the 3 is the generation of the data and the 1 the row. A cell is therefore reused
    // only for the same row of the same record, and row 0's plain cell can never turn up for a
    // section.
    const std::string identifier = std::to_string(m_generation) + ":" + std::to_string(idx);
    auto cell = table.dequeueCell(identifier);
    const float width = table.getViewSize().width;
    if (idx == 0) {
        if (!cell) {
            cell = engine::TableViewCell::create(identifier);
            cell->setContentSize({width, kTopHeight});
        }
        // A reused cell still has its old panel; without this the new one would be stacked on top
        // of it.
        cell->removeChildByTag(kTopPanelTag);
        auto top = createTopconTent({width, kTopHeight});
        top->setTag(kTopPanelTag);
        cell->addChild(top);
        return cell;
    }
    auto* detail = dynamic_cast<DetailInfoCell*>(cell.get());
    if (!detail) {
        // The height of 120 is just a starting value for a new cell. The table is passed as a weak
        // pointer because it holds the cell itself.
        auto made = DetailInfoCell::create({width, 120}, std::weak_ptr<engine::Node>(tableView), m_hideTraining);
        made->setIdentifier(identifier);
        detail = made.get();
        // The shared pointer takes over the cell here and keeps it alive for the raw `detail`
        // pointer used below.
        cell = made;
    }
    const Json& section = element(sections(), idx - 1);
    detail->titleLabel->setString(display::nameText(field(section, "title")));
    detail->xiulianParmter = currentTeam;
    // Runs for new and reused cells alike, so both get the current section and fresh handlers.
    detail->setContentLabelData(
        section,
        engine::weakly(this, [](CardDetailCtrl& self, UIButton* face) { self.onFaceTap(face); }),
        engine::weakly(this, [](CardDetailCtrl& self, int tag) { self.onCornerButton(tag); }));
    return cell;
}

// Opens a popup over the page for the tapped face. It lies at 0,0 on this page, so the face's
// centre is converted from its parent's coordinates through world space into the page's own.
void CardDetailCtrl::onFaceTap(UIButton* face)
{
    if (!face)
        return;
    auto tips = engine::Node::create<PropsDetialView>(m_size);
    tips->setName("cardTips");
    tips->setAnchorPoint({0, 0});
    tips->setPosition(0, 0);
    addChild(tips, 10);
    const Json& record = face->data;
    const engine::Size faceSize = face->getBoundingBox().size;
    const engine::Vec2 centre = convertToNodeSpace(face->getParent()->convertToWorldSpace(
        {face->getBoundingBox().midX(), face->getBoundingBox().midY()}));
    const bool roleSkill = readInt(record, "type") == kRoleSkillKind;
    // For a role skill the popup points at the face's right edge: a face 100 wide centred at 300
    // gives 350. Other kinds use the centre.
    const engine::Vec2 point = roleSkill ? engine::Vec2{centre.x + faceSize.width / 2, centre.y} : centre;
    tips->setInfoNodePosition(point, faceSize);
    // The order of the tests counts: a record with both marks goes to the reborn view. One with
    // neither is cut down to five fields, with its `title` passed on as `name`.
    if (has(record, "isRebornSkillView"))
        tips->setData_RebornSkillView(record);
    else if (has(record, "usedata"))
        tips->setData(record);
    else
        tips->setData({{"desc", field(record, "desc")},
                       {"ico", field(record, "ico")},
                       {"name", field(record, "title")},
                       {"sort", field(record, "sort")},
                       {"type", field(record, "type")}});
}

// Tag 1 alone has an action here, and it uses the bid from the key the page was opened with; other
// tags do nothing.
void CardDetailCtrl::onCornerButton(int tag)
{
    if (tag == 1)
        executeAction(Json{{"action", 2}, {"url", 90}, {"bid", field(m_cardKey, "bid")}});
}

// Sends each button id to its screen or request. The type and bid come from the latest reply, not
// from the key the page was opened with, so a page opened by cid also passes on the bid the server
// returned.
void CardDetailCtrl::onBarButton(int id)
{
    if (currentTeam.is_null())
        return;                                   // nothing until the first reply
    AppContext::get().frame().resetGuideState();
    const GameSys& sys = gameSys();
    const Json typeAndBid{{"type", field(currentTeam, "type")}, {"bid", field(currentTeam, "bid")}};
    if (id == sys.sjbt) {
        pushScreen(AppContext::get().screens().create(screen::UpgradeCtrl, requestOf(sys.contentSize3, typeAndBid)));
    } else if (id == sys.jjbt) {
        pushScreen(AppContext::get().screens().create(screen::CardAdvancedCtrl, requestOf(sys.contentSize3, typeAndBid)));
    } else if (id == sys.ghbt) {
        pushScreen(AppContext::get().screens().create(screen::ReplaceEquipCtrl, requestOf(sys.contentSize2, {{"showType", field(currentTeam, "type")},
                                                    {"parmter",
                                                     {{"type", field(currentTeam, "type")},
                                                      {"equip_type", field(currentTeam, "equip_type")},
                                                      {"position", field(currentTeam, "position")},
                                                      {"sub_position", field(currentTeam, "sub_position")}}},
                                                    {"position", field(currentTeam, "position")}})));
    } else if (id == sys.qhbt) {
        AppContext::get().frame().presenModelViewCtrl(
            AppContext::get().screens().create(screen::EquipDetailCtrl, requestOf({}, typeAndBid)));
    } else if (id == sys.xxbt) {
        // The page stays open until the server answers; onTakenOff then closes it.
        sendRequest("cardDoOff", &CardDetailCtrl::onTakenOff, typeAndBid);
    } else if (id == sys.czbt) {
        // The reborn screen needs both ids, so without either the tap has no further effect.
        if (!has(currentTeam, "cid") || !has(currentTeam, "bid"))
            return;
        // Stays empty when there is no runtime, and the screen is then requested without a size.
        std::optional<engine::Size> visible;
        if (auto* runtime = engine::Runtime::instance())
            visible = runtime->getVisibleSize();
        AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(
            screen::CardRebornCtrl, requestOf(visible, {{"cid", field(currentTeam, "cid")},
                                                  {"bid", field(currentTeam, "bid")},
                                                  {"title", Json(nickname)}})));
    } else if (id == sys.tspzbt) {
        pushScreen(AppContext::get().screens().create(screen::PzUpgradeCtrl, requestOf(sys.contentSize3, currentTeam)));
    }
}

void CardDetailCtrl::onTakenOff(const Json& /*data*/)
{
    // If the page was freed before the reply came, popping would take some other screen off the
    // stack.
    if (!isFreed())
        AppContext::get().frame().popCtrl();
}
