/*
 * Lays out a shop screen and runs its table from rows sent by the server. init() builds the bar,
 * board, labels and a still empty table, then requests the goods; onGoods() fills m_rows and
 * reloads. A row's button carries its number from 1, which buttonClickAtIndex1() turns back into a
 * row for ShopBuy, and onBought() puts the reply in that row's place. The contribution label is
 * fed by the goods reply, and by the player record after a purchase or an update event.
 * freeCustomData() takes the event listener off again.
 */
#include "app/guild/hall/GuiMallCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/board/ScreenDim.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "app/widgets/shop/ShopBuy.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr int kDimAlpha = 128;
constexpr const char* kListPanel = "uiHome/team_exchange_bg.png";
constexpr const char* kMoneyIcon = "uiHome/ico_money_8.png";
constexpr float kCloseRight = 34;
constexpr float kCloseTop = 50;
constexpr float kTitleLeft = 30;
constexpr float kTitleDrop = 110;
constexpr float kMoneyLeft = 250;
constexpr float kListTopRoom = 150;
constexpr float kListBottomRoom = 20;
constexpr float kPanelMargin = 8;

}  // namespace

GuiMallCtrl::GuiMallCtrl(engine::Size size) : m_size(size) {}

void GuiMallCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    setTouchOneByOne();
    addChild(ScreenDim::create(kDimAlpha), -2);
    const GameSys& sys = gameSys();

    // The bar gets this controller as a weak pointer: the controller owns the bar, so a strong one
    // back would keep both alive for good.
    m_topBar = BaseCtrl::create<HeadView>(std::weak_ptr<engine::Node>(shared_from_this()));
    m_topBar->setAnchorPoint({0.5f, 1});
    m_topBar->setPosition(m_size.width / 2, m_size.height);
    addChild(m_topBar, 10);
    // The lower edge of the bar; the board and everything placed on it are measured down from
    // here.
    const float boardTop = m_size.height - HeadView::kSize.height;

    // One title; choosing it does nothing.
    display::SegmentBarOptions options;
    options.kerning = -3;
    options.showBg = false;
    auto strip = display::newSegementBar({Json(langCN("langCN10088"))}, [](int) {}, options);
    strip->setName("segmentBar");
    strip->setPosition(0, boardTop - strip->getContentSize().height);
    addChild(strip, 5);

    // Clamped so that a height under kBoardLess gives an empty board and not a negative size.
    const engine::Size boardSize{m_size.width, std::max(0.f, m_size.height - kBoardLess)};
    auto board = display::scale9Bg(boardSize);
    board->setName("guildShopBoard");
    board->setPosition(m_size.width / 2, boardTop);
    addChild(board, 0);

    auto close = engine::MenuItemImage::create("uiHome/ico_close_0.png", "uiHome/ico_close_1.png");
    close->setName("guildShopClose");
    close->setCallback([](engine::MenuItem&) { AppContext::get().frame().dismissModelViewCtrl(); });
    close->setPosition(m_size.width - kCloseRight, boardTop - kCloseTop);
    auto menu = engine::Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu, 11);

    auto title = display::newOutlinedLabel(Json(langCN("langCN10089")), 39, sys.whiteColor, 2, sys.fontBold);
    title->setName("guildShopTitle");
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(kTitleLeft, boardTop - kTitleDrop);
    addChild(title, 2);
    auto icon = engine::Sprite::create(kMoneyIcon, {40, 40});
    icon->setPosition(kMoneyLeft, boardTop - kTitleDrop);
    addChild(icon, 2);
    m_contribution = display::newOutlinedLabel(Json(""), 26, sys.whiteColor);
    m_contribution->setName("guildShopMoney");
    m_contribution->setAnchorPoint({0, 0.5f});
    m_contribution->setPosition(kMoneyLeft + 26, boardTop - kTitleDrop);
    addChild(m_contribution, 2);

    // boardTop cancels out, leaving the board height less 150 and 20. For a screen 1000 high the
    // board is 919 and the list 749; the clamp keeps a short screen from going negative.
    const engine::Size listSize{boardSize.width - kTableNarrower,
                                std::max(0.f, boardTop - kListTopRoom - (boardTop - boardSize.height) - kListBottomRoom)};
    const float listBottom = boardTop - boardSize.height + kListBottomRoom;
    // The panel reaches 8 past the list on each side, so its size grows by 16 while its position
    // moves back by 8.
    auto panel = display::scale9Sprite(kListPanel, {0, 0, 80, 80}, {20, 20, 40, 40},
                                       {listSize.width + 2 * kPanelMargin, listSize.height + 2 * kPanelMargin});
    panel->setPosition(kTableNarrower / 2 - kPanelMargin, listBottom - kPanelMargin);
    addChild(panel, 1);
    // This object is the table's data source, so the count, size and cell methods below answer its
    // calls. m_rows starts as an empty array, and the first reload shows no rows.
    m_table = engine::TableView::create(std::static_pointer_cast<GuiMallCtrl>(shared_from_this()), listSize);
    m_table->setName("guildShopTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kTableNarrower / 2, listBottom);
    addChild(m_table, 2);
    m_table->reloadData();

    sendRequest("shop_market_guild", &GuiMallCtrl::onGoods);

    // Without a runtime no listener is registered, and the label then changes only with the goods
    // and purchase replies.
    if (auto* runtime = engine::Runtime::instance()) {
        m_updateListener = runtime->getEventDispatcher().addCustomEventListener(
            NEED_UPDATE_USER_DATA,
            engine::weakly(this, [](GuiMallCtrl& self, const engine::NamedEvent&) { self.showUserMoney(); }), 1);
    }
}

void GuiMallCtrl::freeCustomData()
{
    gameState().modules().replace("MallTypeCell");
    // The listener is removed only when there is one and the runtime still exists. The pointer is
    // reset in either case, so a second call removes nothing.
    if (auto* runtime = engine::Runtime::instance(); runtime && m_updateListener)
        runtime->getEventDispatcher().removeEventListener(m_updateListener);
    m_updateListener.reset();
    if (m_topBar)
        m_topBar->freeCustomData();               // with it the player panel it may have opened
    BaseCtrl::freeCustomData();
}

void GuiMallCtrl::updateLabel(const Json& value)
{
    // The label exists only after init() has reached it.
    if (m_contribution)
        m_contribution->setString(toText(value));
}

void GuiMallCtrl::showUserMoney()
{
    // A record without v_money8 leaves the last shown amount standing.
    if (!isFreed() && has(USER_DATA(), "v_money8"))
        updateLabel(field(USER_DATA(), "v_money8"));
}

void GuiMallCtrl::onGoods(const Json& reply)
{
    // The reply can arrive after the screen was freed, when the table must no longer be touched.
    if (isFreed())
        return;
    m_data = reply;
    // The rows must be in place before the reload, because the table reads its count and cells
    // from m_rows.
    m_rows = readArray(reply, "list");
    m_table->reloadData();
    updateLabel(has(reply, "gongxian_num") ? field(reply, "gongxian_num") : Json(0));
}

void GuiMallCtrl::buttonClickAtIndex1(UIButton& button)
{
    const int tag = button.tagIndex;
    // Tags count from 1: with 3 rows, 1 to 3 pass, 0 and 4 are refused. The first test is needed
    // for 0, which would pass the second and then index row -1.
    if (tag < 1 || static_cast<size_t>(tag) > m_rows.size())
        return;
    // The tag is captured by value, since the button's cell may serve another row by the time the
    // reply comes.
    ShopBuy::send(*this, ShopBuyFrom::GuildShop, m_rows[static_cast<size_t>(tag - 1)],
                  engine::weakly(this, [tag](GuiMallCtrl& self, const Json& reply) { self.onBought(tag, reply); }),
                  [](const Json&) {});
}

void GuiMallCtrl::onBought(int tag, const Json& reply)
{
    // The tag is checked again against the rows as they are now, not as they were at the tap; its
    // lower bound was settled before sending.
    if (isFreed() || !reply.is_object() || static_cast<size_t>(tag) > m_rows.size())
        return;                                   // a payload that is no row changes nothing
    m_rows[static_cast<size_t>(tag - 1)] = reply;
    m_table->reloadData(true);                    // row i redrawn, the list where it was
    showUserMoney();
}

size_t GuiMallCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size GuiMallCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiMallCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // Gives null both when no cell is free for reuse and when the cell is of another type; a new
    // one is then made under the same identifier.
    auto cell = std::dynamic_pointer_cast<MallTypeCell>(table.dequeueCell("goods"));
    if (!cell)
        cell = MallTypeCell::create(cellSizeForTable(table, idx), m_table, "goods");
    // The conditional makes a temporary, which the reference keeps alive to the end of the method.
    // An index past the end draws from an empty object.
    const Json& row = idx < m_rows.size() ? m_rows[idx] : Json::object();
    // Row 0 gets tag 1, undone by the subtraction in buttonClickAtIndex1(). It is set on every
    // call because a reused cell still carries its former row's tag.
    cell->setRightButton(static_cast<int>(idx) + 1, [this](UIButton& button) { buttonClickAtIndex1(button); },
                         readInt(row, "disable"));
    const Json& currency = field(field(row, "money"), "type");
    // A currency type that is not a number is passed on as no value.
    cell->setCellData(row, asNumber(currency) ? std::optional<int>(toInt(currency)) : std::nullopt);
    return cell;
}
