/*
 * Fills a scrolling list with one family of owned items and turns taps on rows and buttons into
 * requests or new screens. Picking a tab sets m_body and sends it; onList stores the reply in
 * m_rows, which the table callbacks read to build cells. m_updateType travels beside the request
 * and decides whether the reply reloads from the top or keeps the scroll offset. A refresh event
 * sends the current m_body again, while combining a part patches one row without asking for the
 * list. Replies write to the info label and the bag bar, so they are to be handled after init has
 * built both.
 */
#include "app/items/EquipListCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/head/HeadView1.h"
#include "app/widgets/item/EquipCell.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <array>

namespace {

// The modules of the rows and tips this list shows, reset with it.
constexpr const char* kShownModules[]{"EquipCell", "PropsDetialView"};
constexpr const char* kShadow = "uiStage/bg_shadow.png";
constexpr const char* kBagBackground = "uiHome/tip_fight_bg.png";
constexpr const char* kBagPlus = "uiHome/bag_plus.png";
constexpr float kBarTopDrop = 65;             // the segment tabs' top below the screen's top, under the head bar
// Measured from the screen's top right corner to the button's position, so on a screen 640 wide
// the button stands at x 560.
constexpr engine::Vec2 kTopButtonInset{80, 105};
constexpr float kListNarrower = 10;
constexpr float kListShorter = 70;            // besides the tabs' height
constexpr float kInfoDrop = 20;
constexpr float kInfoRight = 10;
constexpr float kInfoInsetX = 60;
constexpr engine::Size kBagSize{310, 76};
constexpr float kBagRight = 5;
constexpr float kBagBottom = 55;
// The label takes the left 250 of the bar's 310; the 60 left over hold the plus sign.
constexpr engine::Size kBagLabelBox{250, 76};
constexpr float kBagPlusScale = 0.9f;
constexpr engine::Vec2 kTipOffset{145, 93};
// Compared with a record's `type` in onFaceTap, not with the list's showType.
constexpr int kStoneKind = 4;

// The button kind of a segment's rows.
struct RowButton {
    int showType;
    int segment;
    int kind;
};
// Each entry is showType, segment, button kind. The kinds are the cases of onRowButton, so a new
// kind needs a case there as well.
constexpr std::array kRowButtons{
    RowButton{1, 1, 3}, RowButton{1, 2, 5}, RowButton{2, 1, 4}, RowButton{2, 2, 5}, RowButton{3, 1, 5},
};

// An empty size leaves the request without one; the callers pass it for the card detail and
// equipment strengthening screens.
ScreenRegistry::Request requestOf(std::optional<engine::Size> size, Json args)
{
    ScreenRegistry::Request request;
    request.size = size;
    request.args = std::move(args);
    return request;
}

// Clears the flags before the push, while the screen is still held here. A false argument leaves
// that flag as the screen set it, and a screen that is not a BaseCtrl is pushed unchanged.
void pushHidingBars(std::shared_ptr<engine::Node> screen, bool tabBar, bool head)
{
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get())) {
        if (tabBar)
            ctrl->isTabBarVisible = false;
        if (head)
            ctrl->isHeadVisible = false;
    }
    AppContext::get().frame().pushCtrl(std::move(screen));
}

}  // namespace

// Stores its arguments and builds nothing: init needs shared_from_this, which works once a
// shared_ptr owns the object.
EquipListCtrl::EquipListCtrl(engine::Size size, Json options) : m_size(size), m_options(std::move(options)) {}

std::shared_ptr<EquipListCtrl> EquipListCtrl::live()
{
    return AppContext::get().live().get<EquipListCtrl>();
}

// Each reminder counts for its own family: `role` at 1 does not move an equipment list to segment
// 2, and stones start at 1 whatever the reminders say.
int EquipListCtrl::startSegment(int showType)
{
    const Json& remind = field(USER_DATA(), "remind");
    if ((showType == 1 && readInt(remind, "role") == 1) || (showType == 2 && readInt(remind, "equip") == 1))
        return 2;
    return 1;
}

// Looks the pair up in kRowButtons: showType 2 with segment 1 gives 4, while showType 3 with
// segment 2 is not listed and gives 0.
int EquipListCtrl::buttonKind(int showType, int segment)
{
    for (const auto& row : kRowButtons)
        if (row.showType == showType && row.segment == segment)
            return row.kind;
    return 0;
}

void EquipListCtrl::init()
{
    BaseCtrl::init();
    // Registers this list as the one live() returns, which is how the static scaleButtonClick
    // finds it.
    AppContext::get().live().hold(std::static_pointer_cast<EquipListCtrl>(shared_from_this()));
    // Read before the tabs and the top button are made, since the start segment and the button's
    // caption depend on it.
    m_showType = readInt(m_options, "showType", 1);
    setContentSize(m_size);
    setName("EquipListCtrl");
    setBackgroundView();

    m_topBar = BaseCtrl::create<HeadView1>(weak_from_this());
    m_topBar->setPosition(m_size.width / 2, m_size.height - HeadView1::kSize.height / 2);   // placed by its centre
    addChild(m_topBar, 5);
    auto shadow = engine::Sprite::create(kShadow);
    shadow->setAnchorPoint({0.5f, 1});
    shadow->setPosition(m_size.width / 2, m_size.height - HeadView1::kSize.height);
    addChild(shadow, 2);   // over the list, under the segment tabs' captions

    // The tabs report the start segment at once: the first request leaves before the list exists.
    std::vector<Json> titles;
    for (const Json& title : readArray(m_options, "subTitles"))
        titles.push_back(title);
    display::SegmentBarOptions bar;
    bar.showBg = false;
    bar.index = startSegment(m_showType);
    m_segmentBar = display::newSegementBar(titles, [this](int index) { segmentSelected(index); }, bar);
    m_segmentBar->setName("segmentBar");
    const engine::Size barSize = m_segmentBar->getContentSize();
    // The tabs are placed by their lower left corner, hence half the width to the left of the
    // centre and the full height below the drop.
    m_segmentBar->setPosition(m_size.width / 2 - barSize.width / 2, m_size.height - kBarTopDrop - barSize.height);
    addChild(m_segmentBar, 3);

    CaptionOptions caption;
    caption.label = langCN(m_showType == 2 ? "langCN1001272" : "langCN1001270");
    m_topButton = display::createLabelButton(gameSys().btnMidGreen, caption, [this](UIButton&) { openSaleScreen(); });
    m_topButton->setName("topButton");
    m_topButton->setPosition(m_size.width - kTopButtonInset.x, m_size.height - kTopButtonInset.y);
    addChild(m_topButton, 3);

    // The table stands on the screen's bottom edge, so its top is at the height less the tabs and
    // 70. The tabs end at the height less 65 and their own height, which leaves a gap of 5.
    const engine::Size view{m_size.width - kListNarrower, m_size.height - barSize.height - kListShorter};
    // The list is its own data source, so the table's size and cell queries come back to the
    // methods below. m_rows is an empty array by now, and the first reload shows no rows.
    m_table = engine::TableView::create(std::static_pointer_cast<EquipListCtrl>(shared_from_this()), view);
    m_table->setName("equipList");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kListNarrower / 2, 0);
    addChild(m_table, 1);
    reloadList(false);

    m_infoLabel = createInfoLabel(m_size.width);
    m_infoLabel->setPosition(m_size.width / 2 + kInfoRight, view.height - kInfoDrop);
    addChild(m_infoLabel, 2);

    buildBagBar();

    if (auto* runtime = engine::Runtime::instance())
        m_refreshListener = runtime->getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_equipList,
            engine::weakly(this, [](EquipListCtrl& self, const engine::NamedEvent& event) {
                // The object can outlive freeCustomData, so being alive is not enough to send a
                // request.
                if (self.isFreed())
                    return;
                const auto* mode = event.data<std::string>();
                // An event without data gives an empty mode, which onList treats like any value
                // other than "1": the offset is kept.
                self.m_updateType = mode ? *mode : std::string();
                self.showIndicator = false;          // a background reload goes out quietly
                self.sendListRequest();
                self.showIndicator = true;
            }),
            1);
}

std::shared_ptr<engine::Label> EquipListCtrl::createInfoLabel(float screenWidth)
{
    auto label = display::newNickNameLabel(Json(""), infoLableTextSize);
    label->setName("infoLabel");
    label->setColor(gameSys().yellowColor);
    label->setDimensions({screenWidth - kInfoInsetX, 0});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    // Hung from its top edge, so a text of several lines grows downwards from the place it is
    // given.
    label->setAnchorPoint({0.5f, 1});
    return label;
}

void EquipListCtrl::buildBagBar()
{
    auto area = engine::Node::create<engine::Node>();
    area->setContentSize(kBagSize);
    auto background = display::scale9Sprite(kBagBackground, {0, 0, 76, 76}, {30, 30, 16, 16}, kBagSize);
    area->addChild(background, 0);
    m_bagLabel = display::newLabel(Json(""), 24);
    m_bagLabel->setName("bagLabel");
    m_bagLabel->setDimensions(kBagLabelBox);
    m_bagLabel->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    m_bagLabel->setPosition(kBagLabelBox.width / 2, kBagSize.height / 2);
    area->addChild(m_bagLabel, 1);
    auto plus = engine::Sprite::create(kBagPlus);
    plus->setScale(kBagPlusScale);
    // Centres the plus in the strip right of the label: 250 + (310 - 250) / 2 = 280, at half
    // height 38.
    plus->setPosition(kBagLabelBox.width + (kBagSize.width - kBagLabelBox.width) / 2, kBagSize.height / 2);
    area->addChild(plus, 1);

    UIButtonOptions options;
    options.scaleAble = 0;
    options.swallowTouches = true;
    auto bar = UIButton::newButtonWithNode(area, [this](UIButton&) { buyBagRoom(); }, options);
    bar->setName("bagBar");
    // The bar is placed by its centre, so half its size is added to the margins: x is the width
    // less 160 and y is 55 + 38 = 93.
    bar->setPosition(m_size.width - kBagRight - kBagSize.width / 2, kBagBottom + kBagSize.height / 2);
    // Stays hidden until a reply carries `bag_num`; showBagNumber then reveals it.
    bar->setVisible(false);
    addChild(bar, 6);
    m_bagBar = bar;
}

// Takes the listener off the dispatcher before the rest is torn down. Resetting the pointer makes
// a second call skip that step, and the base class is freed last.
void EquipListCtrl::freeCustomData()
{
    if (m_refreshListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_refreshListener);
        m_refreshListener.reset();
    }
    if (m_topBar)
        m_topBar->freeCustomData();
    gameState().modules().replace(kShownModules);
    BaseCtrl::freeCustomData();
}

// Runs for the start segment during init as well, when m_table is still null; the reload is
// skipped then and the request still goes out. Mode "1" makes the new segment open at its top.
void EquipListCtrl::segmentSelected(int segment)
{
    m_segment = segment;
    m_updateType = "1";
    m_body = field(m_options, segment == 2 ? "paramter2" : "paramter1");
    // Kept apart from m_body because combine overwrites that one, while the sale screen still
    // needs the type of the tab itself.
    m_segmentBody = m_body;
    // Emptied before the reload, so the rows of the former segment vanish at once instead of
    // staying until the reply.
    m_rows = Json::array();
    if (m_table)
        reloadList(false);
    sendListRequest();
}

void EquipListCtrl::sendListRequest()
{
    sendRequest("cardBagList", &EquipListCtrl::onList, m_body);
}

// m_rows must be replaced before reloadList, because the table reads the count and the records
// from it while reloading. The info line is cleared first, so the message of an earlier empty
// reply does not stay above new rows.
void EquipListCtrl::onList(const Json& payload)
{
    if (isFreed())
        return;
    m_infoLabel->setString("");
    m_rows = readArray(payload, "list");
    showBagNumber(payload);
    if (m_rows.empty())
        m_infoLabel->setString(readString(payload, "info"));
    if (m_updateType == "1") {
        reloadList(false);
        return;
    }
    reloadList(true);
    // The mode of a refresh event serves one reply; from here on the list is in the keep-offset
    // mode until a tab or another event sets it.
    m_updateType = "2";
}

// For a list reply, a missing `bag_num` means there is no bag count to show and hides the bar. The
// other callers test for the field first, so their replies cannot hide it.
void EquipListCtrl::showBagNumber(const Json& payload)
{
    if (!has(payload, "bag_num")) {
        m_bagBar->setVisible(false);
        return;
    }
    m_bagLabel->setString(toText(field(payload, "bag_num")));
    // White stands in when the colour is absent or cannot be read, which also removes the colour
    // of the previous count.
    m_bagLabel->setColor(display::ccColor(field(payload, "bag_num_color")).value_or(gameSys().WhiteColor));
    m_bagBar->setVisible(true);
}

// The order matters: the offset is read before the reload can move it, and put back after the
// margin is added, since the saved value was taken with the container at its extended height.
void EquipListCtrl::reloadList(bool keepOffset)
{
    if (!m_table)
        return;
    const engine::Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    applyBottomMargin();
    if (keepOffset)
        m_table->setContentOffset(offset);
}

// With a view 800 high, four rows take 688 and get no margin. Five take 860: the container grows
// to 920 and the top offset goes from -60 to -120, which is again 800 less the container's height.
// Call it once for each reloadData, as a second call would add another 60.
void EquipListCtrl::applyBottomMargin()
{
    const engine::Size content = m_table->getContainerSize();
    if (content.height <= m_table->getViewSize().height)
        return;                                   // the rows fit: no margin
    // Rows are laid from the container's top, so a taller container moves them
    // all up; lowering the offset keeps the first row at the top.
    const engine::Vec2 offset = m_table->getContentOffset();
    m_table->setContainerSize({content.width, content.height + kBottomMargin});
    m_table->setContentOffset({offset.x, offset.y - kBottomMargin});
}

void EquipListCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    BaseCtrl::requestFinishAlertCallback(reply, path);
    // Checked after the base class has handled the reply. A reply without `bag_num` leaves the bar
    // as it is.
    if (!isFreed() && has(reply, "bag_num"))
        showBagNumber(reply);
}

// The type comes from m_body, so after a combine it is the type of the combined record; combine
// copies that field into the body for this reason among others.
void EquipListCtrl::buyBagRoom()
{
    sendRequest(
        "/shop/buy_bag_number",
        engine::weakly(this, [](EquipListCtrl& self, const Json& payload) {
            if (!self.isFreed() && has(payload, "bag_num"))
                self.showBagNumber(payload);
        }),
        Json{{"type", field(m_body, "type")}});
}

size_t EquipListCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size EquipListCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

// The cell callbacks receive the row from the cell instead of capturing idx, because a cell is
// reused for other rows. The button is set up before the data on each pass, and its kind depends
// on the segment.
std::shared_ptr<engine::TableViewCell> EquipListCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A row object is reused only in the segment it was built in.
    const std::string identifier = "segment" + std::to_string(m_segment);
    auto cell = std::dynamic_pointer_cast<EquipCell>(table.dequeueCell(identifier));
    if (!cell) {
        cell = EquipCell::create(cellSizeForTable(table, idx),
                                 std::static_pointer_cast<engine::Node>(m_table), identifier);
    }
    const Json& record = element(m_rows, idx);
    const int kind = buttonKind(m_showType, m_segment);
    UIButton* button = cell->setRightButtonType(kind, [this](size_t row, int tapped) { onRowButton(row, tapped); });
    // Applies to the fragment segments: a `btn` of 0 greys the button and stops its touches. A
    // record without `btn` keeps an active button, as do the stones, whose kind 5 opens a screen
    // instead of combining.
    if (kind == 5 && m_showType != 3 && has(record, "btn") && readInt(record, "btn") == 0) {
        display::darkNode(button);
        button->setTouchEnabled(false);
    }
    cell->setData(record, [this](size_t row) { onFaceTap(row); });
    return cell;
}

// Kinds 3 and 4 hand the record's `type` and `bid` to the next screen, the first pushed and the
// second presented as a modal panel. Kind 5 has two meanings, told apart by showType; an unlisted
// kind does nothing.
void EquipListCtrl::onRowButton(size_t row, int kind)
{
    const Json& record = element(m_rows, row);
    const Json typeAndBid{{"type", field(record, "type")}, {"bid", field(record, "bid")}};
    const GameSys& sys = gameSys();
    switch (kind) {
    case 3:
        AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::UpgradeCtrl, requestOf(sys.contentSize3, typeAndBid)));
        break;
    case 4:
        AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(screen::EquipDetailCtrl, requestOf(std::nullopt, typeAndBid)));
        break;
    case 5:
        if (m_showType == 3)
            AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::ComposeStoneCtrl, requestOf(sys.contentSize3, Json())));
        else
            combine(row);
        break;
    default:
        break;
    }
}

void EquipListCtrl::combine(size_t row)
{
    const Json& record = element(m_rows, row);
    Json body{{"type", field(record, "type")}};
    // A record is named to the server by `bid` when it has one, otherwise by `cid`; the two are
    // not sent together.
    if (has(record, "bid"))
        body["bid"] = field(record, "bid");
    else
        body["cid"] = field(record, "cid");
    m_body = body;                                // later reloads and the bag bar send it
    sendRequest(
        "do_combin_part",
        engine::weakly(this, [row](EquipListCtrl& self, const Json& payload) {
            if (!self.isFreed())
                self.onCombined(row, payload);
        }),
        body);
}

// The reply is the row's new record, so it replaces that entry and the scroll offset is kept. If
// row 4 was combined and a reload has since left three rows, the reply is dropped.
void EquipListCtrl::onCombined(size_t row, const Json& payload)
{
    if (row >= m_rows.size())
        return;                                   // a reload meanwhile left fewer rows
    m_rows[row] = payload;
    reloadList(true);
}

// Chooses by the record's own `type`, since one list can hold several. Types 1 and 2 open the
// detail page in the first segment alone; a tap on such a row in the second does nothing.
void EquipListCtrl::onFaceTap(size_t row)
{
    const Json& record = element(m_rows, row);
    const GameSys& sys = gameSys();
    switch (readInt(record, "type")) {
    case 1:
    case 2:
        if (m_segment == 1)
            pushHidingBars(AppContext::get().screens().create(screen::CardDetailCtrl, requestOf(std::nullopt,
                                       {{"card", record}, {"buttons", {sys.sjbt, sys.tspzbt, sys.jjbt}}})),
                           true, true);
        break;
    case 3:
        pushHidingBars(AppContext::get().screens().create(screen::CardDetailCtrl, requestOf(std::nullopt,
                                   {{"card", record}, {"buttons", {sys.qhbt, sys.jjbt, sys.czbt}}})),
                       true, true);
        break;
    case kStoneKind: {
        // The stone popup is a child of the list, covering the whole display.
        auto popup = AppContext::get().screens().create(screen::ComposeStoneDetailCtrl, requestOf(display::size(), {{"card", record}, {"mode", 1}}));
        // Converts the display's origin into the list's coordinates, which cancels the list's own
        // offset: in an unscaled list standing 90 above the bottom, the popup is put at y -90. Its
        // order of 20 places it over the bag bar at 6 and the tips at 10.
        popup->setPosition(convertToNodeSpace({0, 0}));
        addChild(popup, 20);
        break;
    }
    case 11:
    case 13:
        showItemTip(row);
        break;
    default:
        break;
    }
}

// The tip layer has the table's view size and position, so a point in the view is the same point
// in the layer.
void EquipListCtrl::showItemTip(size_t row)
{
    auto tips = engine::Node::create<PropsDetialView>(m_table->getViewSize());
    tips->setName("itemTips");
    tips->setAnchorPoint({0, 0});
    tips->setPosition(m_table->getPosition());
    addChild(tips, 10);
    // The row's place in the list's view: its place in the container, scrolled.
    const engine::Vec2 inContainer = m_table->offsetFromIndex(row);
    const engine::Vec2 scrolled = m_table->getContentOffset();
    // For a row at y 516 in a container scrolled to -60, the tip goes to 516 - 60 + 93 = 549.
    // Without the offset it would drift away from the row as the list scrolls.
    tips->setInfoNodePosition({inContainer.x + scrolled.x + kTipOffset.x, inContainer.y + scrolled.y + kTipOffset.y});
    tips->setData(element(m_rows, row));
}

// Does nothing when no list is live.
void EquipListCtrl::scaleButtonClick()
{
    if (const auto list = live())
        list->openSaleScreen();
}

// Cards and stones open the sale screen with the tab bar hidden and the head kept; equipment opens
// the dismantle screen with the reverse.
void EquipListCtrl::openSaleScreen() const
{
    const auto keep = shared_from_this();         // the dismantle road pops the stack this list is on
    FrameServices& frame = AppContext::get().frame();
    const GameSys& sys = gameSys();
    switch (m_showType) {
    case 1:
        // Reads the tab's own body, so an earlier combine does not change which type is offered
        // for sale; 1 is used when the body names none.
        pushHidingBars(AppContext::get().screens().create(screen::SaleCtrl, requestOf(display::size(), {{"type", readInt(m_segmentBody, "type", 1)}})), true,
                       false);
        break;
    case 2:
        // The pop must come before the push, otherwise it would act on a stack that already holds
        // the new screen.
        frame.popRootCtrl();
        pushHidingBars(AppContext::get().screens().create(screen::ResolveEquipCtrl, requestOf(sys.contentSize3, {{"index", 2}})), false, true);
        break;
    case 3:
        pushHidingBars(AppContext::get().screens().create(screen::SaleCtrl, requestOf(display::size(), {{"type", 4}})), true, false);
        break;
    default:
        break;
    }
}
