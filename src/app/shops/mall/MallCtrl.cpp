/*
 * Feeds one table from two sources, the draw record or the product list, depending on the chosen
 * segment. Selecting a segment clears its data and sends a request; the reply is stored, and the
 * table is reloaded if that segment is still showing. Draw taps, whether direct or through the
 * fragment popup, go out through sendDraw and come back to onDraw, which updates the stored record
 * before redrawing. Purchases replace a single product row in place. The two data members are
 * optionals, so "not loaded yet" stays distinct from "loaded but empty".
 */
#include "app/shops/mall/MallCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/mall/LuckDrawView.h"
#include "app/shops/mall/MallCardCell.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "app/shops/mall/MallLucklyCell.h"
#include "app/shops/mall/MallMingDSCell.h"
#include "app/shops/mall/MallSuiPCell.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "app/widgets/shop/ShopBuy.h"
#include "data/JsonRead.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

#include <numeric>

namespace {

constexpr float kListGap = 15;                   // between the segment bar and the list's bottom
constexpr float kProductInset = 20;              // each side of the product list
constexpr float kPayInset = 70;
constexpr float kPayDrop = 70;
constexpr int kDrawSegment = 1;
constexpr int kProductSegment = 2;
// The modules that forget their state with the mall.
constexpr const char* kFreedModules[] = {"PayCtrl", "MallTypeCell"};

}  // namespace

MallCtrl::MallCtrl(engine::Size size, Json args) : m_size(size), m_args(std::move(args)) {}

void MallCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    setBackgroundView({}, 2);

    m_head = BaseCtrl::create<HeadView>(std::weak_ptr<engine::Node>(shared_from_this()));
    m_head->setAnchorPoint({0.5f, 1});   // the bar is placed by its top centre
    m_head->setPosition(m_size.width / 2, m_size.height);
    addChild(m_head, 10);
    const float underHead = m_size.height - HeadView::kSize.height;

    // The bar selects its first item at once: the first request leaves before the list exists.
    display::SegmentBarOptions options;
    // An index other than 2 falls back to the draws, so 0 or 7 opens segment 1.
    options.index = readInt(m_args, "index", kDrawSegment) == kProductSegment ? kProductSegment : kDrawSegment;
    m_segmentBar = display::newSegementBar({Json(langCN("langCN1001105")), Json(langCN("langCN1001106"))},
                                           [this](int index) { selectSegment(index); }, options);
    m_segmentBar->setName("segmentBar");
    m_segmentBar->setPosition(0, underHead - m_segmentBar->getContentSize().height);
    addChild(m_segmentBar, 5);

    m_listHeight = std::max(0.0f, underHead - m_segmentBar->getContentSize().height - kListGap);
    m_table = engine::TableView::create(std::static_pointer_cast<MallCtrl>(shared_from_this()),
                                        {m_size.width, m_listHeight});
    m_table->setName("mallTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(0, 0);
    addChild(m_table, 1);
    // Shows data from a reply that arrived before the table existed; the reply handlers store it
    // and return when m_table is null.
    m_table->reloadData();

    m_payButton = UIButton::newButton("uishop/button_pay.png", [this](UIButton&) { scaleButtonClick(); }, {},
                                      {120, 120});
    m_payButton->setName("payButton");
    m_payButton->setPosition(m_size.width - kPayInset, underHead - kPayDrop);
    addChild(m_payButton, 6);
    auto glow = engine::Sprite::create();
    glow->setName("payGlow");
    glow->setScale(1.35f);
    glow->setPosition(m_payButton->getContentSize().width / 2, m_payButton->getContentSize().height / 2);
    glow->runAction(engine::RepeatForever::create(display::newAnimation("animation/chongzhi_ani.plist", 0.1f)));
    // As a child of the button, the glow is placed in the button's own coordinates and moves with
    // it.
    m_payButton->addChild(glow, 1);
}

void MallCtrl::freeCustomData()
{
    if (m_head)
        m_head->freeCustomData();
    gameState().modules().replace(kFreedModules);
    BaseCtrl::freeCustomData();
}

// Clears the chosen segment's data first, so the table is empty until the new reply lands and old
// rows can't be tapped meanwhile. The other segment's data stays, and is cleared in turn when that
// segment is selected.
void MallCtrl::selectSegment(int segment)
{
    m_segment = segment;
    if (segment == kDrawSegment)
        m_record.reset();
    else
        m_products.reset();
    if (m_table)
        m_table->reloadData();
    if (segment == kDrawSegment)
        sendRequest("shopluckly", &MallCtrl::onDrawRecord);
    else
        sendRequest("shopproduct", &MallCtrl::onProducts);
}

// Resizes the list and centres it: on a screen 640 wide, a width of 600 puts it at x 20. Call it
// before reloadData, since cellSizeForTable takes the cell width from the table's view size.
void MallCtrl::setListWidth(float width)
{
    if (!m_table)
        return;
    m_table->setViewSize({width, m_listHeight});
    m_table->setPositionX((m_size.width - width) / 2);
}

void MallCtrl::onDrawRecord(const Json& payload)
{
    if (isFreed())
        return;
    // A reply that is no object becomes an empty one, so the record counts as loaded and the cells
    // are still built.
    m_record = payload.is_object() ? payload : Json::object();
    if (m_segment != kDrawSegment || !m_table)
        return;                                   // kept for when the draws are shown again
    setListWidth(m_size.width);
    m_table->reloadData();
    // Runs after setListWidth because the cell heights it adds up depend on the view width.
    placeList();
}

void MallCtrl::onProducts(const Json& payload)
{
    if (isFreed())
        return;
    const Json& list = field(payload, "list");
    // A missing or malformed list is stored as an empty array, which gives a loaded list with no
    // rows.
    m_products = list.is_array() ? list : Json::array();
    if (m_segment != kProductSegment || !m_table)
        return;
    setListWidth(m_size.width - 2 * kProductInset);
    m_table->reloadData();
}

// Both cellSizeForTable and placeList take their heights from here, so the starting offset matches
// the cells as laid out. The second entry has to stay equal to MallCardCell::kHeight, the height
// that cell declares for itself.
std::array<float, 4> MallCtrl::drawHeights(const Json& record, float listWidth)
{
    return {MallLucklyCell::cellHeight(record, listWidth), kCardHeight, kFragmentHeight,
            MallDrawRecord::showsSpecial(record) ? MallMingDSCell::cellHeight(record, listWidth) : 0};
}

// Offsets count from the list's bottom: 0 rests the last cell on the view's bottom edge, and
// viewHeight less the total height shows the top. With heights 700, 650, 490 and 0 and a view of
// 900, the top is -940; shop 1 gives 900 - 1140 + 10 = -230, shop 2 gives 0, and level 31 with
// another shop value gives -724, which is 216 below the top. Level 30 itself gives no offset.
std::optional<float> MallCtrl::placementOffset(int shop, int level, const std::array<float, 4>& heights,
                                               float viewHeight)
{
    const auto [h0, h1, h2, h3] = heights;
    switch (shop) {
    case 1:
        return viewHeight - (h1 + h2 + h3) + 10;   // the soul cell at the top, its first 10 hidden
    case 2:
        return -h3;                                // the fragment cell on the bottom edge
    case 3:
        return 0.0f;                               // the last cell on the bottom edge
    default:
        if (level > kLevelLimit)
            return viewHeight - (h0 + h1 + h2 + h3) + kLevelRaise;
        return std::nullopt;
    }
}

// Called when a draw record loads, not from onDraw, so the answer to a draw doesn't send the list
// back to its starting place. The shop value comes from the player data's "remind" entry and takes
// precedence over the level.
void MallCtrl::placeList()
{
    if (!m_record || !m_table)
        return;
    const int shop = readInt(field(USER_DATA(), "remind"), "shop");
    const auto offset = placementOffset(shop, readInt(USER_DATA(), "v_level"),
                                        drawHeights(*m_record, m_table->getViewSize().width),
                                        m_table->getViewSize().height);
    if (offset)
        m_table->setContentOffset({0, *offset});
}

size_t MallCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    // The same showsSpecial test sets the fourth height in drawHeights, so the special cell and
    // its height come and go together.
    if (m_segment == kDrawSegment)
        return m_record ? (MallDrawRecord::showsSpecial(*m_record) ? 4 : 3) : 0;
    if (m_segment == kProductSegment)
        return m_products ? m_products->size() : 0;
    return 0;
}

engine::Size MallCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    const float width = table.getViewSize().width;
    if (m_segment == kDrawSegment && m_record && idx < 4)
        return {width, drawHeights(*m_record, width)[idx]};
    return {width, kProductRowHeight};
}

std::shared_ptr<engine::TableViewCell> MallCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const engine::Size size = cellSizeForTable(table, idx);
    // A cell is handed out again only for the same segment and index.
    const std::string identifier = std::to_string(m_segment) + ":" + std::to_string(idx);
    auto reused = table.dequeueCell(identifier);
    if (m_segment == kProductSegment && m_products && idx < m_products->size()) {
        // The cast gives null both when nothing was dequeued and when the cell is of another type;
        // either way a new row is made.
        auto row = std::dynamic_pointer_cast<MallTypeCell>(reused);
        if (!row)
            row = MallTypeCell::create(size, m_table, identifier);
        const Json& record = (*m_products)[idx];
        // Tags start at 1, so row 0 carries tag 1; buttonClickAtIndex1 subtracts the 1 again and
        // rejects anything lower.
        row->setRightButton(static_cast<int>(idx) + 1, [this](UIButton& button) { buttonClickAtIndex1(button); },
                            readInt(record, "disable"), field(record, "btn_bg"));
        row->setCellData(record);
        return row;
    }
    auto cell = std::dynamic_pointer_cast<MallDrawCell>(reused);
    if (!cell) {
        switch (idx) {
        case 0: cell = MallDrawCell::create<MallLucklyCell>(size, m_table, identifier); break;
        case 1: cell = MallDrawCell::create<MallCardCell>(size, m_table, identifier); break;
        case 2: cell = MallDrawCell::create<MallSuiPCell>(size, m_table, identifier); break;
        default: cell = MallDrawCell::create<MallMingDSCell>(size, m_table, identifier); break;
        }
    }
    // Set on reused cells as well, and before setCellData, which rebuilds the buttons that call
    // it.
    cell->callback = [this](UIButton& button, bool fromFragmentBox) { buttonClickAtIndex(button, fromFragmentBox); };
    // Without a record this passes a value that is no object, which setCellData ignores.
    cell->setCellData(m_record.value_or(Json()));
    return cell;
}

// Direct draw buttons carry their request parameters in button.data. Fragment boxes carry none:
// their tagIndex is the tier, and the popup supplies the kind later.
void MallCtrl::buttonClickAtIndex(UIButton& button, bool fromFragmentBox)
{
    if (m_segment != kDrawSegment || !m_record)
        return;
    if (!fromFragmentBox) {
        sendDraw(field(button.data, "parmter"), {});
        return;
    }
    const engine::Size size = button.getContentSize();
    // The popup takes a position on the screen, so the centre is converted out of the button's own
    // coordinates.
    const engine::Vec2 centre = button.convertToWorldSpace({size.width / 2, size.height / 2});
    auto draw = engine::weakly(this, [](MallCtrl& self, int kind, int tier, LuckDrawView::Refresh refresh) { self.sendDraw(MallDrawRecord::fragmentParams(kind, tier), std::move(refresh)); });
    // The constructor takes the record by value, so later changes to m_record reach the popup
    // through the refresh it passes along with each draw.
    auto popup = BaseCtrl::create<LuckDrawView>(button.tagIndex, draw, *m_record, centre);
    m_popup = popup;
    AppContext::get().frame().presenModelViewCtrl(popup);
}

// The refresh travels with the request and is called from onDraw; direct draws pass an empty one.
// Parameters that are no object are sent as an empty object.
void MallCtrl::sendDraw(const Json& params, std::function<void(const Json&)> refresh)
{
    sendRequest(
        "shopluckly_card",
        engine::weakly(this, [refresh = std::move(refresh)](MallCtrl& self, const Json& payload) { self.onDraw(payload, refresh); }),
        params.is_object() ? params : Json::object());
}

// The record is updated first, so the popup and the table both read the new values. It is updated
// even while the products are showing. If the draws were selected again and their record hasn't
// arrived, the reply is dropped and the refresh isn't called.
void MallCtrl::onDraw(const Json& payload, const std::function<void(const Json&)>& refresh)
{
    if (isFreed() || !m_record)
        return;
    MallDrawRecord::takeDraw(*m_record, payload);
    if (refresh)
        refresh(*m_record);
    if (m_table && m_segment == kDrawSegment)
        m_table->reloadData(true);
}

void MallCtrl::buttonClickAtIndex1(UIButton& button)
{
    const int tag = button.tagIndex;
    // The tag is checked against the current list because it is about to be used as an index: tag
    // 3 reads element 2.
    if (!m_products || tag < 1 || static_cast<size_t>(tag) > m_products->size())
        return;
    auto onBought = engine::weakly(this, [tag](MallCtrl& self, const Json& payload) {
        if (self.isFreed() || !payload.is_object() || !self.m_products)
            return;                                   // a payload that is no row changes nothing
        // Checked again because the list may have been replaced by a shorter one while the
        // purchase was under way.
        if (static_cast<size_t>(tag) > self.m_products->size())
            return;
        (*self.m_products)[static_cast<size_t>(tag - 1)] = payload;
        if (self.m_table && self.m_segment == kProductSegment)
            self.m_table->reloadData(true);
    });
    ShopBuy::send(*this, ShopBuyFrom::Mall, (*m_products)[static_cast<size_t>(tag - 1)], onBought, [](const Json&) {});
}

void MallCtrl::scaleButtonClick()
{
    auto pay = AppContext::get().screens().create(screen::PayCtrl, {gameSys().contentSize2, Json(false)});
    AppContext::get().frame().pushCtrl(pay);
}
