/*
 * Shows the star market and sells its goods. Entering the view requests the list; the reply is
 * stored in `m_list` and `m_starNum`, and the whole screen is then built from these two. The table
 * reads its rows back from `m_list` through the data source methods, so the list has to be changed
 * before a reload. A purchase replaces a single row, and `m_waiting` lets only one purchase run at
 * a time. Replies that arrive after the view was freed leave it untouched.
 */
#include "app/shops/market/StarMarketView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/shops/market/MarketGoodsList.h"
#include "app/shops/market/ShopRowLight.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "app/widgets/shop/ShopBuy.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kPanelNarrower = 8;
constexpr float kPanelShorter = 70;
constexpr float kHeaderDrop = 35;

// Gives the caption, the star count and the hint the same outline; anchor and position are left to
// the caller.
std::shared_ptr<engine::Label> headerLabel(const std::string& text, float size, const std::string& font)
{
    auto label = display::newLabel(Json(text), size, font);
    label->enableOutline(2);
    return label;
}

}  // namespace

// A target that is not an object becomes an empty one, so the later look-ups of `shop_id` always
// work on an object.
StarMarketView::StarMarketView(engine::Size size, Json target, std::function<void()> onPurchase)
    : m_size(size), m_target(target.is_object() ? std::move(target) : Json::object()),
      m_onPurchase(std::move(onPurchase))
{
}

void StarMarketView::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
}

void StarMarketView::onEnter()
{
    BaseCtrl::onEnter();
    // The test of `m_listener` prevents a second registration if the view is entered again without
    // an exit; `onExit` resets it, so a proper return registers anew.
    if (auto* runtime = engine::Runtime::instance(); runtime && !m_listener) {
        m_listener = runtime->getEventDispatcher().addCustomEventListener(
            NEED_UPDATE_USER_DATA,
            engine::weakly(this,
                           [](StarMarketView& self, const engine::NamedEvent&) {
                               // The label does not exist before the first reply. An update that
                               // comes earlier is skipped, and the label then starts with the
                               // reply's `star_num`.
                               if (self.m_starLabel)
                                   self.m_starLabel->setString(toText(field(USER_DATA(), "v_money4")));
                           }),
            1);
    }
    // Sent on every entry, so coming back to the view also fetches the list and rebuilds the
    // screen.
    sendRequest("market_star", &StarMarketView::onReply);
}

void StarMarketView::onExit()
{
    // Without a runtime there is nothing to unregister from, but the pointer is still dropped
    // below so that the next entry can register.
    if (auto* runtime = engine::Runtime::instance(); runtime && m_listener)
        runtime->getEventDispatcher().removeEventListener(m_listener);
    m_listener.reset();
    BaseCtrl::onExit();
}

void StarMarketView::freeCustomData()
{
    // An empty array keeps the row count at 0 for a table that still asks. A purchase under way
    // holds its own copy of the callback, so clearing `m_onPurchase` does not stop it from being
    // called.
    m_list = Json::array();
    m_starNum = Json();
    m_onPurchase = nullptr;
    m_waiting = false;
    BaseCtrl::freeCustomData();
}

void StarMarketView::onReply(const Json& payload)
{
    // Has to come first: a late reply would otherwise refill the data that `freeCustomData`
    // cleared.
    if (isFreed())
        return;
    m_starNum = field(payload, "star_num");
    m_list = readArray(payload, "list");
    buildScreen();
}

void StarMarketView::buildScreen()
{
    // Makes the method repeatable for each reply. The label, panel and table members still hold
    // the old nodes until they are assigned anew below.
    removeAllChildren();
    const GameSys& sys = gameSys();
    auto caption = headerLabel(langCN("langCN1001264"), 32, sys.fontBold);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(10, m_size.height - kHeaderDrop);
    addChild(caption, 1);
    // The header is laid out from left to right by measured widths. With a caption 120 wide this
    // is 130, the star starts at 135, and if it is 40 wide the count starts at 180, again 5
    // further on.
    const float afterCaption = 10 + caption->getContentSize().width;
    auto star = engine::Sprite::create("uiHome/ico_star.png");
    star->setAnchorPoint({0, 0.5f});
    star->setPosition(afterCaption + 5, m_size.height - kHeaderDrop);
    addChild(star, 1);
    m_starLabel = headerLabel(toText(m_starNum), 32, sys.fontBold);
    m_starLabel->setName("starCount");
    m_starLabel->setAnchorPoint({0, 0.5f});
    m_starLabel->setPosition(afterCaption + 10 + star->getContentSize().width, m_size.height - kHeaderDrop);
    addChild(m_starLabel, 1);
    auto hint = headerLabel(langCN("langCN1001265"), 24, {});
    hint->setAnchorPoint({1, 0.5f});
    hint->setPosition(m_size.width - 10, m_size.height - kHeaderDrop);
    addChild(hint, 1);

    // A view of 600 by 800 gives a panel of 592 by 730. The 70 taken off the height is twice
    // `kHeaderDrop`, so the header line at 765 is centred in that strip.
    const engine::Size panel{m_size.width - kPanelNarrower, m_size.height - kPanelShorter};
    m_panel = display::scale9DarkBg(panel);
    m_panel->setName("goodsPanel");
    m_panel->setPosition(kPanelNarrower / 2, 0);
    addChild(m_panel, 1);
    // `shared_from_this` requires that a shared_ptr already owns the view, which is not yet so in
    // the constructor.
    m_table = MarketGoodsList::create(*m_panel, std::static_pointer_cast<StarMarketView>(shared_from_this()));
    // `m_table` is assigned before this reload because `tableCellAtIndex` passes it on to the
    // cells.
    m_table->reloadData();
    ShopRowLight::scrollToLit(*m_table, m_list, field(m_target, "shop_id"));
}

size_t StarMarketView::numberOfCellsInTableView(engine::TableView& /*table*/) { return m_list.size(); }

engine::Size StarMarketView::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    // The height must stay the constant that `scrollToLit` calculates with, or the target row
    // would miss the middle.
    return {table.getViewSize().width, ShopRowLight::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> StarMarketView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A reused cell still carries another row's content, so the button and the data below are set
    // on every call, not only for new cells.
    auto row = std::dynamic_pointer_cast<MallTypeCell>(table.dequeueCell("goods"));
    if (!row)
        row = MallTypeCell::create(cellSizeForTable(table, idx), m_table, "goods");   // buys only inside the list
    const Json& record = m_list.at(idx);
    // The tag counts from 1 while `idx` counts from 0; `buyButtonClick` takes the 1 off again.
    row->setRightButton_StartMarket(
        static_cast<int>(idx) + 1, engine::weakly(this, [](StarMarketView& self, UIButton& button) { self.buyButtonClick(button); }),
        readInt(record, "disable"), field(record, "btn_bg"));
    UIButtonOptions faceOptions;
    faceOptions.ableBox = m_table;
    row->setCellData_StarMarket(ShopRowLight::drawingCopy(record, field(m_target, "shop_id")),
                                engine::weakly(this, [](StarMarketView& self, UIButton& face) { self.showDetail(face); }),
                                faceOptions);
    return row;
}

void StarMarketView::showDetail(UIButton& face)
{
    // `buildScreen` sets the panel before the table, so this one test covers both.
    if (m_table)
        MarketGoodsList::showDetail(*m_panel, *m_table, face);
}

void StarMarketView::buyButtonClick(UIButton& button)
{
    if (m_waiting)
        return;
    const int tag = button.tagIndex;
    // Set before sending, so that a reply delivered during the call could still clear it; set
    // afterwards, it would stay on.
    m_waiting = true;
    // The reply holds the view only weakly, so a pending purchase does not keep a closed tab
    // alive.
    std::weak_ptr<StarMarketView> weak = std::static_pointer_cast<StarMarketView>(shared_from_this());
    ShopBuy::send(
        ShopBuy::frameOf(*this), ShopBuyFrom::StarMarket, button.data,
        [weak, tag, onPurchase = m_onPurchase](const Json& payload) {
            if (onPurchase)
                onPurchase();   // counted for the frame also when this tab has been left
            auto self = weak.lock();
            if (!self || self->isFreed())
                return;
            self->m_waiting = false;
            // A list reply may have replaced `m_list` meanwhile, so the tag is checked against its
            // present size. Tag 3 writes index 2; a payload that is no object leaves the old row
            // in place.
            if (tag >= 1 && static_cast<size_t>(tag) <= self->m_list.size() && payload.is_object()) {
                self->m_list[static_cast<size_t>(tag - 1)] = payload;
                // Only the table is reloaded here; the header stays and the target row is not
                // scrolled to again.
                if (self->m_table)
                    self->m_table->reloadData(true);
            }
        },
        engine::weakly(this, [](StarMarketView& self, const Json&) { self.m_waiting = false; }));
}
