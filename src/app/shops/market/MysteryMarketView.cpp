/*
 * Shows a refreshable list of offers beside a panel with the refresh price, the counts and a
 * countdown. Entering the view requests the list, and each accepted reply stores its values and
 * then runs the follow-up given with the request: a full build on entering, or a lighter update
 * after a refresh. The countdown asks for a new list when it runs out, and the refresh button asks
 * for one at once. List requests and purchases share one waiting flag, so only one of them is
 * under way at a time.
 */
#include "app/shops/market/MysteryMarketView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/market/BaoxiangCell.h"
#include "app/shops/market/MarketGoodsList.h"
#include "app/shops/market/ShopRowLight.h"
#include "app/widgets/clock/CountdownText.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/shop/ShopBuy.h"
#include "app/widgets/shop/ShopRow.h"
#include "data/JsonRead.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Size kPanel{220, 320};
constexpr float kPanelRight = 5;
constexpr float kPanelBottom = 40;
constexpr float kColumnWidth = 230;
constexpr float kListLeft = 3;
constexpr float kListBottom = 15;
constexpr float kGoldDrop = 50;
constexpr float kFloatRaise = 120;
constexpr float kLineGap = 40;
constexpr float kClipTop = 10;       // the figure's clip stops this far below the area's top
constexpr float kFaceDrop = 30;      // the figure's centre below the middle of its space
constexpr int kFaceIco = 405;

std::shared_ptr<engine::Label> panelLabel(const std::string& text, engine::Color3B color)
{
    auto label = display::newLabel(Json(text), 24);
    label->setColor(color);
    label->enableOutline(2);
    return label;
}

// Null when there is no runtime; callers then do without the timer.
engine::Scheduler* scheduler()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? &runtime->getScheduler() : nullptr;
}

}  // namespace

// A target that is not an object is replaced by an empty one, so looking up its shop_id finds
// nothing.
MysteryMarketView::MysteryMarketView(engine::Size size, Json target, std::function<void()> closePage,
                                     std::function<void()> onPurchase)
    : m_size(size), m_target(target.is_object() ? std::move(target) : Json::object()),
      m_closePage(std::move(closePage)), m_refreshMoney(std::move(onPurchase))
{
}

void MysteryMarketView::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
}

// The screen is built only from the reply, so the view stays empty until the list has come.
void MysteryMarketView::onEnter()
{
    BaseCtrl::onEnter();
    requestData(&MysteryMarketView::buildScreen, Json::object());
}

void MysteryMarketView::onExit()
{
    stopTimer();
    BaseCtrl::onExit();
}

// Both callbacks are dropped here; a purchase already sent still reports through the copy its
// handler took.
void MysteryMarketView::freeCustomData()
{
    stopTimer();
    m_list = Json::array();
    m_waiting = false;
    m_closePage = nullptr;
    m_refreshMoney = nullptr;
    BaseCtrl::freeCustomData();
}

// The entry is reset even without a scheduler, so a second call, such as freeing after leaving,
// finds nothing to do.
void MysteryMarketView::stopTimer()
{
    if (schedulerEntry_Time)
        if (auto* clock = scheduler())
            clock->unschedule(*schedulerEntry_Time);
    schedulerEntry_Time.reset();
}

// A call made while another request or a purchase is waiting is dropped, not queued. The flag is
// cleared by onList or by the failure handler, and both are bound weakly so a late answer does not
// need the view.
void MysteryMarketView::requestData(FollowUp followUp, Json params)
{
    if (m_waiting)
        return;
    if (!params.is_object())
        params = Json::object();
    if (MUST_GUIDE_STATE())
        params["is_guide"] = 1;
    m_waiting = true;
    sendRequest("market_x",
                engine::weakly(this, [followUp](MysteryMarketView& self, const Json& payload) {
                    self.onList(payload, followUp);
                }),
                params, engine::weakly(this, [](MysteryMarketView& self, const Json&) { self.m_waiting = false; }));
}

// The flag is cleared before the checks, so a reply that lacks its list or refresh part still
// allows the next request. Such a reply leaves the values and the screen as they were.
void MysteryMarketView::onList(const Json& payload, FollowUp followUp)
{
    m_waiting = false;
    if (isFreed() || !has(payload, "list") || !has(payload, "refresh"))
        return;
    m_list = readArray(payload, "list");
    const Json& refresh = field(payload, "refresh");
    m_freeNumber = readInt(refresh, "free_num");
    m_ticketNumber = readInt(refresh, "item_num");
    // The last argument stands in for a missing value: a full period of 3600 seconds here, and a
    // price of 20 below.
    m_refreshTotalTimeNumber = readInt(refresh, "long_time", 3600);
    m_refreshCurrentTimeNumber = readInt(refresh, "countdowm");
    m_needDiamondNumber = readInt(refresh, "v_money3_num", 20);
    (this->*followUp)();
    // This comes after the follow-up because buildScreen removes all children and makes the price
    // label. A positive amount floats up as a negative number: 20 spent shows as "-20".
    const int spent = readInt(payload, "const_money3");
    if (spent > 0 && m_priceLabel) {
        auto change = display::showIconAndNumber(Json("-" + std::to_string(spent)), 3);
        change->setName("diamondChange");
        // The first call puts in the label's world position and the second turns it into this
        // view's coordinates, raised by 120. A label at y 20 in the panel at y 40 stands at 60, so
        // the number appears at 180.
        change->setPosition(m_priceLabel->getParent()->convertToWorldSpace(m_priceLabel->getPosition()));
        change->setPosition(convertToNodeSpace(change->getPosition()) + engine::Vec2{0, kFloatRaise});
        addChild(change, 50);
        m_floating = change;
    }
}

// Clears and rebuilds everything, so entering the view again does not stack a second screen on the
// first. It reads the list and counts that onList has just stored.
void MysteryMarketView::buildScreen()
{
    removeAllChildren();
    const GameSys& sys = gameSys();
    // The refresh panel at the bottom of the right column, from the bottom up.
    auto panel = Node::create<engine::Node>();
    panel->setName("refreshPanel");
    panel->setContentSize(kPanel);
    panel->setPosition(m_size.width - kPanelRight - kPanel.width, kPanelBottom);
    addChild(panel, 2);
    const float middle = kPanel.width / 2;
    // The price is anchored at its right edge and its caption at its left, both at the panel's
    // middle, so they meet there however long the price is.
    m_priceLabel = panelLabel("", sys.purpleColor);
    m_priceLabel->setName("priceLabel");
    m_priceLabel->setAnchorPoint({1, 0.5f});
    m_priceLabel->setPosition(middle, 20);
    panel->addChild(m_priceLabel);
    auto priceCaption = panelLabel(langCN("langCN1001252"), sys.whiteColor);
    priceCaption->setAnchorPoint({0, 0.5f});
    priceCaption->setPosition(middle, 20);
    panel->addChild(priceCaption);
    auto orCaption = panelLabel(langCN("langCN1001253"), sys.whiteColor);
    orCaption->setPosition(middle, 20 + kLineGap);
    panel->addChild(orCaption);

    // Builds a caption with a count to its right and hands the count label back through the
    // reference. The free and ticket lines both land at y 100, and showCounts leaves just one of
    // them visible.
    auto line = [&](const std::string& caption, std::shared_ptr<engine::Label>& count, const std::string& name) {
        auto node = Node::create<engine::Node>();
        node->setName(name);
        node->setPosition(middle, 20 + 2 * kLineGap);
        auto text = panelLabel(caption, sys.whiteColor);
        text->setAnchorPoint({1, 0.5f});
        node->addChild(text);
        count = panelLabel("", sys.greenColor);
        count->setAnchorPoint({0, 0.5f});
        node->addChild(count);
        panel->addChild(node);
        return node;
    };
    m_freeLine = line(langCN("langCN1001255"), m_freeCount, "freeLine");
    m_ticketLine = line(langCN("langCN1001254"), m_ticketCount, "ticketLine");

    CaptionOptions caption;
    caption.label = langCN("langCN1001320");
    m_refreshButton = display::createLabelButton(
        sys.btnBigShortGreen, caption, engine::weakly(this, [](MysteryMarketView& self, UIButton&) { self.refreshCallback(); }));
    m_refreshButton->setName("refreshButton");
    // Heights are counted from the base of 20 in steps of 40: the button is at 20 + 120 + 30 =
    // 170, the time at 230 and its caption at 270, all within the panel's 320.
    m_refreshButton->setPosition(middle, 20 + 3 * kLineGap + 30);
    panel->addChild(m_refreshButton);
    m_timeLabel = panelLabel("", sys.greenColor);
    m_timeLabel->setName("timeLabel");
    m_timeLabel->setPosition(middle, 20 + 5 * kLineGap + 10);
    panel->addChild(m_timeLabel);
    auto timeCaption = panelLabel(langCN("langCN1001256"), sys.whiteColor);
    timeCaption->setPosition(middle, 20 + 6 * kLineGap + 10);
    panel->addChild(timeCaption);

    m_getGold = UIButton::newButton("chImage/btn_getgold.png",
                                    engine::weakly(this, [](MysteryMarketView& self, UIButton&) { self.getGoldClick(); }));
    m_getGold->setName("getGoldButton");
    m_getGold->setAnchorPoint({0.5f, 1});
    m_getGold->setPosition(m_size.width - kColumnWidth / 2, m_size.height - kGoldDrop);
    addChild(m_getGold, 2);

    addBigFace();

    const engine::Size listPanel{m_size.width - kColumnWidth, m_size.height - 30};
    m_panel = display::scale9DarkBg(listPanel);
    m_panel->setName("goodsPanel");
    m_panel->setPosition(kListLeft, kListBottom);
    addChild(m_panel, 1);
    m_table = MarketGoodsList::create(*m_panel, std::static_pointer_cast<MysteryMarketView>(shared_from_this()));
    // The rows must be loaded before the list can scroll to the one the target names.
    m_table->reloadData();
    ShopRowLight::scrollToLit(*m_table, m_list, field(m_target, "shop_id"));

    showCounts();
    // The countdown: one timer, replaced with each build of the panel.
    stopTimer();
    if (auto* clock = scheduler())
        schedulerEntry_Time = clock->schedule(
            engine::weakly(this, [](MysteryMarketView& self, float) { self.tick(); }),
            1, engine::Scheduler::kForever, 0, this, "mysteryCountdown");
    // The timer first fires after a second, so the time is written once here to avoid an empty
    // label until then.
    m_timeLabel->setString(CountdownText::countdownText(m_refreshCurrentTimeNumber));
}

// With a view 760 high, the panel ends at 360 and the space is 400. A figure 500 high is then
// scaled by 0.8 and centred at 360 + 200 - 30 = 530, and the clip ends at 750.
void MysteryMarketView::addBigFace()
{
    // Between the panel and the get-gold button: the market's figure, clipped to
    // the right column and shrunk to the space when it is taller.
    const float bottom = kPanelBottom + kPanel.height;
    const float space = m_size.height - bottom;
    const float left = m_size.width - kColumnWidth;
    m_faceClip = display::drawMask({{left, bottom},
                                    {m_size.width, bottom},
                                    {m_size.width, m_size.height - kClipTop},
                                    {left, m_size.height - kClipTop}});
    m_faceClip->setName("bigFaceClip");
    addChild(m_faceClip, 1);
    m_bigFace = display::createBigFace(Json{{"type", 1}, {"ico", kFaceIco}}, true);
    m_bigFace->setName("bigFace");
    m_bigFace->setAnchorPoint({0.5f, 0.5f});
    // The scale may be negative when a figure is mirrored, so its size is taken without the sign.
    // Multiplying the existing scales below keeps both the mirroring and the proportions.
    const float height = m_bigFace->getContentSize().height * std::abs(m_bigFace->getScaleY());
    if (height > space && height > 0) {
        const float shrink = space / height;
        m_bigFace->setScale(m_bigFace->getScaleX() * shrink, m_bigFace->getScaleY() * shrink);
    }
    m_bigFace->setPosition(left + kColumnWidth / 2, bottom + space / 2 - kFaceDrop);
    m_faceClip->addChild(m_bigFace);
}

// The labels and lines are all made together in buildScreen, so the price label stands for the
// whole group in the check.
void MysteryMarketView::showCounts()
{
    if (!m_priceLabel)
        return;
    m_priceLabel->setString(std::to_string(m_needDiamondNumber) + "钻石");
    m_freeCount->setString(std::to_string(m_freeNumber));
    m_ticketCount->setString(std::to_string(m_ticketNumber));
    // Free refreshes come first: the ticket line appears only when none are left, and then even if
    // the ticket count is 0.
    m_freeLine->setVisible(m_freeNumber > 0);
    m_ticketLine->setVisible(m_freeNumber <= 0);
}

// Refreshes the numbers and rows in place, so the panel, the figure and the running timer stay as
// they are.
void MysteryMarketView::updateScreen()
{
    showCounts();
    if (m_table)
        m_table->reloadData();
}

// Zero is shown for one second before the wrap. From 1 the label goes to 0, and the next tick
// gives -1, which restarts at the full period and requests a list; the reply then sets the
// countdown to the server's own value.
void MysteryMarketView::tick()
{
    if (isFreed())
        return;
    --m_refreshCurrentTimeNumber;
    if (m_refreshCurrentTimeNumber < 0) {
        m_refreshCurrentTimeNumber = m_refreshTotalTimeNumber;
        requestData(&MysteryMarketView::updateScreen, Json::object());
    }
    if (m_timeLabel)
        m_timeLabel->setString(CountdownText::countdownText(m_refreshCurrentTimeNumber));
}

// The refresh parameter is what sets this request apart from the one the countdown sends. Both end
// in updateScreen.
void MysteryMarketView::refreshCallback()
{
    requestData(&MysteryMarketView::updateScreen, Json{{"refresh", 1}});
}

void MysteryMarketView::getGoldClick()
{
    auto keep = shared_from_this();               // closing frees this view; the push still follows
    if (m_closePage)
        m_closePage();
    auto screen = AppContext::get().screens().create(screen::ResolveEquipCtrl, {gameSys().contentSize3, Json()});
    AppContext::get().frame().pushCtrl(screen);
}

size_t MysteryMarketView::numberOfCellsInTableView(engine::TableView& /*table*/) { return m_list.size(); }

engine::Size MysteryMarketView::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, ShopRowLight::kRowHeight};
}

// A reused row still carries its former content, so setData passes the data and handlers again for
// each index. Both handlers are weak, and the face handler also checks that the table is there.
std::shared_ptr<engine::TableViewCell> MysteryMarketView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto row = std::dynamic_pointer_cast<BaoxiangCell>(table.dequeueCell("goods"));
    if (!row)
        row = BaoxiangCell::create(cellSizeForTable(table, idx), "goods");
    UIButtonOptions faceOptions;
    faceOptions.ableBox = m_table;
    auto onFace = engine::weakly(this, [](MysteryMarketView& self, UIButton& face) {
        if (self.m_table)
            MarketGoodsList::showDetail(*self.m_panel, *self.m_table, face);
    });
    row->setData(ShopRowLight::drawingCopy(m_list.at(idx), field(m_target, "shop_id")), 1, onFace, faceOptions,
                 engine::weakly(this, [](MysteryMarketView& self, UIButton& buy) { self.buyButtonClick(buy); }),
                 m_table);
    return row;
}

// Stricter than a plain flag test: a row without a disable value cannot be bought, and one whose
// value is not a number falls back to 1 and is refused too. Only an explicit 0 passes.
void MysteryMarketView::buyButtonClick(UIButton& button)
{
    const Json& row = field(button.data, "cellData");
    const Json& disable = field(row, "disable");
    if (m_waiting || isAbsent(disable) || toInt(disable, 1) != 0 || isAbsent(field(row, "shop_id"))
        || isAbsent(field(row, "type")))
        return;
    m_waiting = true;
    // The handler holds a weak pointer and its own copy of the callback, so the purchase is
    // reported first and the view is touched only if it still exists and has not been freed.
    std::weak_ptr<MysteryMarketView> weak = std::static_pointer_cast<MysteryMarketView>(shared_from_this());
    ShopBuy::send(
        ShopBuy::frameOf(*this), ShopBuyFrom::MysteryMarket, row,
        [weak, refreshMoney = m_refreshMoney](const Json& payload) {
            if (refreshMoney)
                refreshMoney();   // counted for the frame also when this tab has been left
            auto self = weak.lock();
            if (!self || self->isFreed())
                return;
            self->m_waiting = false;
            // Marks the bought offer in the stored list, using the shop id from the reply, so the
            // reload below draws it as disabled and a further tap is refused.
            for (Json& listed : self->m_list)
                if (ShopRow::sameShopId(field(listed, "shop_id"), field(payload, "shop_id")) && listed.is_object())
                    listed["disable"] = 1;
            if (!self->m_table)
                return;
            // The offset is read before the reload and put back after it, so the list does not
            // jump away from the bought row.
            const engine::Vec2 offset = self->m_table->getContentOffset();
            self->m_table->reloadData();
            // This is the offset at which the first row touches the view's top, and the lower
            // bound for the restored one. With 10 rows of 150 in a view of 600 it is -900, so an
            // offset of -300 is kept and one of -1000 becomes -900.
            const float top = self->m_table->getViewSize().height
                              - ShopRowLight::kRowHeight * static_cast<float>(self->m_list.size());
            self->m_table->setContentOffset({offset.x, std::max(offset.y, top)});
        },
        engine::weakly(this, [](MysteryMarketView& self, const Json&) { self.m_waiting = false; }));
}
