/*
 * Asks the server for the product list and rebuilds the whole content area from the reply. The
 * same object then serves the table as its data source, turning the stored products into rows. A
 * price tap travels back as a tag, picks the product and hands it to the payment service. A paid
 * result sends the request again, so the page returns to its first step. Replies and payment
 * results can arrive late, so both are checked against a freed screen.
 */
#include "app/shops/recharge/PayCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/recharge/PayGoodsCell.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/core/ColorLayer.h"
#include "engine/files/ResourcePath.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/label/RichText.h"
#include "engine/menu/PictureButton.h"
#include "engine/views/TableView.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/display/RichTextOptions.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kBannerDrop = 10;
constexpr float kTitleGap = 2;
constexpr float kTitleInset = 20;
constexpr float kTitleSize = 22;
constexpr float kPanelNarrower = 30;
constexpr float kPanelBelowTitle = 50;
constexpr float kPanelBottom = 10;
constexpr float kListBelowTitle = 53;
constexpr float kListShorter = 77;

}  // namespace

PayCtrl::PayCtrl(engine::Size size, bool isPresent) : m_size(size), m_isPersent(isPresent) {}

std::shared_ptr<PayCtrl> PayCtrl::current()
{
    return AppContext::get().live().get<PayCtrl>();
}

void PayCtrl::init()
{
    BaseCtrl::init();
    if (m_isPersent) {
        const engine::Size screen = display::size();
        auto dim = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha},
                                                    engine::Size{screen.width, screen.height * 2});
        dim->setName("dim");
        // The dim is a child, so it is placed relative to this node and centred on it. With a
        // 640x960 screen and a 600x800 node it starts at (-20, -560) and reaches up to 1360, past
        // the node on all sides.
        dim->setPosition(m_size.width / 2 - screen.width / 2, m_size.height / 2 - screen.height);
        addChild(dim, -10);
        setTouchOneByOne();
    }
    setContentSize(m_size);
    setBackgroundView(engine::Vec2{m_size.width / 2, m_size.height / 2}, 1);
    // Needs a shared owner, which exists in init but not yet in the constructor.
    AppContext::get().live().hold(std::static_pointer_cast<PayCtrl>(shared_from_this()));

    const display::CommonHead head = display::addCommonHead(this, Json(langCN("langCN1001117")),
                                                            [this](engine::PictureButton&) { goBack(); });
    const float headHeight = head.size.height;
    m_centerContent = engine::Node::create<engine::Node>();
    m_centerContent->setName("centerContent");
    // What the title bar leaves over; a node shorter than the bar gets height 0, not a negative
    // one.
    m_centerContent->setContentSize({m_size.width, std::max(0.0f, m_size.height - headHeight)});
    addChild(m_centerContent, 1);

    sendRequest("product_list", &PayCtrl::onProductList);
}

void PayCtrl::goBack()
{
    if (m_isPersent)
        AppContext::get().frame().dismissModelViewCtrl();
    else
        AppContext::get().frame().popCtrl();
}

void PayCtrl::freeCustomData()
{
    // A newer recharge screen may have taken the current place; then this one must leave that
    // registration alone.
    if (current().get() == this) {
        AppContext::get().live().forget(this);
        gameState().modules().replace("VIPAwardCtrl");
    }
    m_products = Json::array();
    BaseCtrl::freeCustomData();
}

void PayCtrl::addChildToContent(std::shared_ptr<engine::Node> node)
{
    if (m_centerContent && node)
        m_centerContent->addChild(std::move(node));
}

void PayCtrl::onProductList(const Json& payload)
{
    // The reply may come after the screen was freed, when there is no content left to fill.
    if (isFreed())
        return;
    m_products = readArray(payload, "pay_list");
    buildContent(payload);
}

void PayCtrl::buildContent(const Json& payload)
{
    // Each reply builds the banner, title, panel and table anew, so the old ones go first;
    // otherwise a reload after a payment would stack them.
    m_centerContent->removeAllChildren();
    m_tableView.reset();
    const engine::Size content = m_centerContent->getContentSize();

    // The banner: only a safe relative resource path is loaded; anything else is an empty banner.
    const std::string banner = readString(payload, "vip_award");
    if (!banner.empty() && engine::ResourcePath::isSafeRelative(banner)) {
        m_banner = engine::Sprite::create(banner);
    } else {
        if (!banner.empty())
            platform::cclog("PayCtrl: refused the banner path");
        m_banner = engine::Sprite::create();
    }
    m_banner->setName("vipBanner");
    m_banner->setAnchorPoint({0.5f, 1});
    m_banner->setPosition(content.width / 2, content.height - kBannerDrop);
    addChildToContent(m_banner);
    const engine::Size bannerSize = m_banner->getContentSize();
    // The banner hangs by its top centre while the button's rectangle starts at its lower left
    // corner. A 600x200 banner at (320, 890) gives the rectangle (20, 690, 600, 200).
    m_bannerButton = UIButton::create(
        {m_banner->getPositionX() - bannerSize.width / 2, m_banner->getPositionY() - bannerSize.height, bannerSize.width,
         bannerSize.height},
        [](UIButton&) {
            auto& context = AppContext::get();
            context.frame().presenModelViewCtrl(context.screens().create(screen::VIPAwardCtrl, {}));
        });
    m_bannerButton->setName("vipButton");
    m_bannerButton->setTouchEnabled(bannerSize.width > 0 && bannerSize.height > 0);   // no area, no tap
    addChildToContent(m_bannerButton);

    // Everything below is measured from here, so a taller banner pushes the title, panel and list
    // down. An empty text still keeps its space.
    const float titleTop = m_banner->getPositionY() - bannerSize.height - kTitleGap;
    if (field(payload, "title").is_array()) {
        RichTextOptions options;
        options.fontSize = kTitleSize;
        options.color = gameSys().yellowColor;
        auto title = display::newRichText({content.width - kTitleInset, kTitleSize * 2});
        title->setName("title");
        display::setRichTextString(RichTextItem::listFromJson(field(payload, "title")), *title->richText, options);
        title->setAnchorPoint({0.5f, 1});
        title->setPosition(content.width / 2, titleTop);
        addChildToContent(title);
    }

    const float panelTop = titleTop - kPanelBelowTitle;
    auto panel = display::scale9DarkBg({content.width - kPanelNarrower, std::max(0.0f, panelTop - kPanelBottom)});
    panel->setPosition(kPanelNarrower / 2, kPanelBottom);
    addChildToContent(panel);

    // With content 900 high and a banner of 200, titleTop is 688 and the list is 623 high with its
    // bottom at 688 - 53 - 623 = 12. The panel runs from 10 to 638, so the list from 12 to 635
    // stays inside it. The two heights are clamped at 0 for a very tall banner.
    const float listHeight = std::max(0.0f, content.height - bannerSize.height - kListShorter);
    m_tableView = engine::TableView::create(std::static_pointer_cast<PayCtrl>(shared_from_this()),
                                            {content.width, listHeight});
    m_tableView->setName("payTable");
    m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_tableView->setPosition(0, titleTop - kListBelowTitle - listHeight);
    addChildToContent(m_tableView);
    // Comes after m_tableView is set, because new rows are given that member as the area in which
    // their buttons react.
    m_tableView->reloadData();
}

size_t PayCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_products.size();
}

engine::Size PayCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> PayCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const std::string identifier = std::to_string(idx);   // a row is handed out again only for its own index
    auto cell = std::dynamic_pointer_cast<PayGoodsCell>(table.dequeueCell(identifier));
    if (!cell)
        cell = PayGoodsCell::create(cellSizeForTable(table, idx), m_tableView, identifier);
    cell->setTag(static_cast<int>(idx));
    const Json& row = element(m_products, idx);
    cell->setData(row);
    // Tags start at 1, so row 0 carries tag 1 and payCallback subtracts it again. The weak binding
    // keeps a button from calling a screen that is gone.
    cell->setRightButton(static_cast<int>(idx) + 1, engine::weakly(this, [](PayCtrl& self, int tag) { self.payCallback(tag); }), row);
    return cell;
}

void PayCtrl::payCallback(int tag)
{
    // The tag is checked against the list held now, which may be shorter than when the button was
    // made. With 5 products, tag 5 pays for index 4, while 0 and 6 do nothing.
    if (tag < 1 || static_cast<size_t>(tag) > m_products.size())
        return;
    // A copy, since a new product list may replace m_products while the payment runs.
    const Json row = m_products[static_cast<size_t>(tag - 1)];
    // The payment may outlive the screen (the back key passes the indicator).
    SDKManager::getInstance()->payProduct(
        row,
        engine::weakly(this, [](PayCtrl& self, const std::string& result) {
            // The service reports text, so the result reaches isPaid as a string.
            if (!self.isFreed())
                self.payResult(Json(result));
        }),
        engine::weakly(this, [](PayCtrl& self) {
            if (!self.isFreed())
                self.startIndicator(true);
        }));
}

bool PayCtrl::isPaid(const Json& result)
{
    // The number 1 and the exact text "1" count as paid; other text such as "01" does not.
    if (result.is_number())
        return result == 1;
    return result.is_string() && result.get<std::string>() == "1";
}

void PayCtrl::payResult(const Json& result)
{
    // The indicator comes down for a failed payment too, or the screen would stay busy. The list
    // is asked for again after a paid result and otherwise stays as it is.
    stopIndicator();
    if (isPaid(result))
        sendRequest("product_list", &PayCtrl::onProductList);
}
