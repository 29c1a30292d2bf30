/*
 * Runs a two-tab shop screen. selectTab empties the page and asks the server for the tab's goods,
 * onPage stores the answer and reloads the table, and the data source methods turn that page into
 * rows. Row taps come back through the processIndex methods to exchange, which sends one request
 * at a time and refreshes the currency count from the answer. m_tab and m_page belong together,
 * because the tab decides how the page's products are read. The static requestPageData finds the
 * open shop through AppContext, so callbacks without a pointer to it can call it.
 */
#include "app/shops/exchange/PurpleGoldCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/request/ServerApi.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/exchange/DimmedContent.h"
#include "app/shops/exchange/GetCollectCtrl.h"
#include "app/shops/exchange/PurpleGoldCell.h"
#include "app/shops/exchange/PurpleGoldSCell.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/clip/ScissorClip.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr uint8_t kDimAlpha = 180;
constexpr float kBoardInset = 15;
constexpr float kListNarrower = 30;
constexpr float kListShorter = 185;
constexpr float kMoneyRight = 165;
constexpr float kMoneyDrop = 152;
constexpr float kTabX = 40;
constexpr float kTabDrop = 60;
constexpr float kTabGap = 20;
constexpr float kCollectRight = 110;
constexpr float kCollectDrop = 125;     // below the count, above the list
constexpr float kMarkTurn = 120;
constexpr float kMarkPeriod = 2;
// Tag of the rotation action, by which placeTabMark finds and stops it.
constexpr int kMarkTurning = 7;
constexpr int kCardsType = 11;
constexpr int kItemsType = 13;
constexpr const char* kExchangePath = "shop_exchange_card";
constexpr const char* kTabPictures[]{"uiHome/dh_btn_1.png", "uiHome/dh_btn_2.png"};

// The currency count's kind on a tab: 1 soul tokens, 3 shards.
int moneyKind(int tab)
{
    return tab == 2 ? 3 : 1;
}

}  // namespace

PurpleGoldCtrl::PurpleGoldCtrl(engine::Size size) : m_size(size) {}

void PurpleGoldCtrl::freeCustomData()
{
    // Undoes the hold made in init, ahead of the base class's cleanup, so that requestPageData no
    // longer reaches this shop.
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void PurpleGoldCtrl::init()
{
    BaseCtrl::init();
    // Has to come before selectTab at the end of init: requestPageData looks the shop up here and
    // would otherwise return without sending the first request.
    AppContext::get().live().hold(std::static_pointer_cast<PurpleGoldCtrl>(shared_from_this()));
    const float width = m_size.width;
    m_content = DimmedContent::add(*this, m_size, kDimAlpha);
    const engine::Size plate = display::addNewCommonHead(
        m_content.get(), Json(langCN("langCN1001122")),
        [](engine::MenuItem&) { AppContext::get().frame().dismissModelViewCtrl(); });
    const float boardHeight = m_size.height - plate.height;
    auto board = display::scale9Bg({width, boardHeight});   // anchored at its top centre
    board->setName("board");
    board->setPosition(width / 2, boardHeight);
    m_content->addChild(board, 0);
    auto clip = engine::ScissorClip::create(
        {kBoardInset, kBoardInset, width - 2 * kBoardInset, boardHeight - 2 * kBoardInset});
    m_content->addChild(clip, 0);
    auto backdrop = engine::Sprite::create("fight/stage_bg_4.png");
    // The picture is scaled to the full width; one without a width keeps its own scale, which
    // avoids a division by zero.
    if (const float pictureWidth = backdrop->getContentSize().width; pictureWidth > 0)
        backdrop->setScale(width / pictureWidth);
    backdrop->setPosition(width / 2, boardHeight / 2);
    clip->addChild(backdrop);

    m_titleWord = display::newOutlinedLabel(Json(""), 30, gameSys().yellowColor);
    m_titleWord->setName("titleWord");
    // Anchored on the right at the very point where updateMoneyIcon places its left-anchored
    // count, so word and count meet there whatever their lengths.
    m_titleWord->setAnchorPoint({1, 0.5f});
    m_titleWord->setPosition(width - kMoneyRight, m_size.height - kMoneyDrop);
    m_content->addChild(m_titleWord, 3);

    CaptionOptions caption;
    caption.label = Json(langCN("langCN1001315"));
    m_collectButton = display::createLabelButton(gameSys().btnMidYellow, caption, [this](UIButton&) { openCollections(); });
    m_collectButton->setName("collectButton");
    m_collectButton->setPosition(width - kCollectRight, boardHeight - kCollectDrop);
    m_content->addChild(m_collectButton, 3);

    // Tabs are laid from the left by their pictures' widths: a first picture 150 wide is centred
    // at 40 + 75 = 115, and the next tab starts at 40 + 150 + 20 = 210.
    float x = kTabX;
    for (int i = 0; i < 2; ++i) {
        const int tab = i + 1;
        m_tabMarks[i] = engine::Sprite::create("uiHome/btn_back.png");
        m_tabMarks[i]->setName("tabMark" + std::to_string(tab));
        m_tabButtons[i] = UIButton::newButton(kTabPictures[i], [this, tab](UIButton&) { selectTab(tab); });
        m_tabButtons[i]->setName("tab" + std::to_string(tab));
        const engine::Size size = m_tabButtons[i]->getContentSize();
        const engine::Vec2 centre{x + size.width / 2, boardHeight - kTabDrop};
        m_tabButtons[i]->setPosition(centre);
        m_tabMarks[i]->setPosition(centre);
        m_content->addChild(m_tabMarks[i], 2);
        m_content->addChild(m_tabButtons[i], 3);
        x += size.width + kTabGap;
    }

    // With a board 900 high the list is 900 - 185 = 715 high and reaches from 15 to 730, below the
    // collect button centred at 900 - 125 = 775.
    const engine::Size listSize{width - kListNarrower, m_size.height - plate.height - kListShorter};
    m_table = engine::TableView::create(std::static_pointer_cast<PurpleGoldCtrl>(shared_from_this()), listSize);
    m_table->setName("goodsTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kListNarrower / 2, kBoardInset);
    m_content->addChild(m_table, 2);

    // Comes last because it reloads the table and moves the tab marks, which must exist by then.
    selectTab(1);
}

UIButton* PurpleGoldCtrl::tabButton(int tab) const
{
    // Tabs count from 1 but the array from 0; other numbers give null instead of an index outside
    // the array.
    return tab == 1 || tab == 2 ? m_tabButtons[tab - 1].get() : nullptr;
}

void PurpleGoldCtrl::placeTabMark()
{
    for (int i = 0; i < 2; ++i) {
        auto& mark = m_tabMarks[i];
        // Stopping the earlier turn first keeps a tab that is chosen again from gathering several
        // rotations and spinning faster.
        mark->stopActionByTag(kMarkTurning);
        const bool shown = i + 1 == m_tab;
        mark->setVisible(shown);
        if (shown) {
            // A third of a turn in 2 seconds, repeated without end, makes a full turn every 6
            // seconds.
            auto turning = engine::RepeatForever::create(engine::RotateBy::create(kMarkPeriod, kMarkTurn));
            turning->setTag(kMarkTurning);
            mark->runAction(turning);
        }
    }
}

void PurpleGoldCtrl::selectTab(int tab)
{
    // The old goods go before the tab changes: an empty page has no rows, so cards are not read as
    // item groups while the answer is awaited.
    m_page = Json::object();
    m_table->reloadData();
    // A number other than 2 selects tab 1, so m_tab holds either 1 or 2.
    m_tab = tab == 2 ? 2 : 1;
    placeTabMark();
    requestPageData();
}

void PurpleGoldCtrl::requestPageData()
{
    auto self = AppContext::get().live().get<PurpleGoldCtrl>();
    if (!self || self->isFreed())
        return;
    self->sendRequest("shop_topcard", &PurpleGoldCtrl::onPage, Json{{"type", self->m_tab == 2 ? kItemsType : kCardsType}});
}

void PurpleGoldCtrl::onPage(const Json& payload)
{
    if (isFreed())
        return;
    // An answer that is not an object becomes an empty one, which gives no rows and still lets
    // exchange write item_num into the page later.
    m_page = payload.is_object() ? payload : Json::object();
    m_titleWord->setString(langCN(m_tab == 2 ? "langCN1001124" : "langCN1001123"));
    if (has(m_page, "item_num"))
        updateMoneyIcon(moneyKind(m_tab), field(m_page, "item_num"));
    m_table->reloadData();
}

int PurpleGoldCtrl::columns(const Json& page)
{
    return PurpleGoldCell::columns(page);
}

size_t PurpleGoldCtrl::rowCount(const Json& page, int tab)
{
    const Json& product = field(page, "product");
    if (!product.is_array())
        return 0;
    // On this tab a product is a whole group with a row of its own, so the column count plays no
    // part.
    if (tab == 2)
        return product.size();
    const int cols = columns(page);
    if (cols < 1)
        return 0;   // a column count below one lays out nothing
    const auto perRow = static_cast<size_t>(cols);
    // Rounds up so that a partly filled last row counts: 5 cards at 2 per row give (5 + 1) / 2 = 3
    // rows.
    return (product.size() + perRow - 1) / perRow;
}

size_t PurpleGoldCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return rowCount(m_page, m_tab);
}

engine::Size PurpleGoldCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, m_tab == 2 ? kGroupRowHeight : kCardRowHeight};
}

std::shared_ptr<engine::TableViewCell> PurpleGoldCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const engine::Size size = cellSizeForTable(table, idx);
    UIButtonOptions options;
    options.ableBox = m_table;
    // A row is reused only for a row of the same tab.
    auto reused = table.dequeueCell(m_tab == 2 ? "group" : "cards");
    if (m_tab == 2) {
        // The cast yields null when nothing was dequeued as well as for a cell of another class;
        // in both cases a new cell is made.
        auto cell = std::dynamic_pointer_cast<PurpleGoldSCell>(reused);
        if (!cell) {
            cell = PurpleGoldSCell::create(size, m_table);
            // Must match the name asked of dequeueCell above, or the row would not be found for
            // reuse.
            cell->setIdentifier("group");
        }
        cell->setMemberList(element(field(m_page, "product"), idx), engine::weakly(this, [](PurpleGoldCtrl& self, const Json& item, int kind) { self.processIndex2CellSelected(item, kind); }), idx);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PurpleGoldCell>(reused);
    if (!cell) {
        cell = PurpleGoldCell::create(m_page, size);
        cell->setIdentifier("cards");
    }
    cell->setCellData(idx, m_page, engine::weakly(this, [](PurpleGoldCtrl& self, const Json& card) { self.processIndex1CellSelected(card); }), options);
    return cell;
}

void PurpleGoldCtrl::processIndex1CellSelected(const Json& card)
{
    exchange(card, 1);
}

void PurpleGoldCtrl::processIndex2CellSelected(const Json& item, int kind)
{
    if (kind == 2)
        exchange(item, 3);   // a tap on the face (kind 1) exchanges nothing
}

void PurpleGoldCtrl::exchange(const Json& record, int type)
{
    // A record without a cid names nothing to exchange, and a tap during a running request is
    // dropped, not queued.
    if (!has(record, "cid") || m_isConnecting)
        return;
    m_isConnecting = true;
    const int kind = type == 3 ? 3 : 1;
    // Shared by the answer and end callbacks: without it the end callback could lift the lock at
    // once and cut the delay after a successful answer short.
    auto succeeded = std::make_shared<bool>(false);
    // The callbacks may outlive the shop, so they hold it weakly and neither keep it alive nor
    // touch it once it is gone.
    const auto weak = std::weak_ptr<PurpleGoldCtrl>(std::static_pointer_cast<PurpleGoldCtrl>(shared_from_this()));
    const auto unlock = [weak] {
        if (auto self = weak.lock())
            self->m_isConnecting = false;
    };
    const int tab = m_tab;   // the count belongs to the tab that exchanged
    sendRequest(
        kExchangePath,
        [weak, kind, succeeded, tab, unlock](const Json& payload) {
            *succeeded = true;
            auto self = weak.lock();
            if (!self || self->isFreed())
                return;
            // After a switch to the other tab this count would stand beside the wrong currency, so
            // it is dropped; the lock is still released below.
            if (has(payload, "item_num") && self->m_tab == tab) {
                self->updateMoneyIcon(kind, field(payload, "item_num"));
                // Keeps the stored page in step with the number on screen.
                self->m_page["item_num"] = field(payload, "item_num");
            }
            // The lock lasts a moment past the answer, on the shop's own clock.
            self->runAction(
                engine::Sequence::create({engine::Delay::create(kUnlockDelay), engine::Call::create(unlock)}));
        },
        Json{{"type", type}, {"cid", field(record, "cid")}},
        [unlock](const Json&) { unlock(); },
        [succeeded, unlock] {
            if (!*succeeded)
                unlock();   // a status the road handled itself ends the request too
        });
}

engine::Label* PurpleGoldCtrl::moneyLabel() const
{
    // dynamic_cast turns a null pointer into null, so callers get null until a first count has
    // been shown and have to check for it.
    auto* node = dynamic_cast<IconTextNode*>(m_money1Text.get());
    return node ? node->textLabel.get() : nullptr;
}

void PurpleGoldCtrl::updateMoneyIcon(int kind, const Json& count)
{
    // The icon depends on the kind, so the whole node is replaced; leaving the old one attached
    // would draw two counts over each other.
    if (m_money1Text)
        m_money1Text->removeFromParent();
    IconTextOptions look;
    look.fontSize = 26;
    look.enableOutline = true;
    look.color = gameSys().greenColor;
    look.padding = -2;
    look.textOffsetY = -2;
    auto node = display::iconText(kind == 3 ? "uiHome/ico_sui_4.png" : "uiHome/ico_hun_4.png",
                                  Json("x" + display::valueText(count)), look);
    node->setName("money1Text");
    node->setAnchorPoint({0, 0.5f});
    node->setPosition(m_size.width - kMoneyRight, m_size.height - kMoneyDrop);
    m_content->addChild(node, 3);
    m_money1Text = node;
}

void PurpleGoldCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    // Answers on other paths are ignored even when they carry an item_num, since that number need
    // not count this shop's currency.
    if (isFreed() || path != AppContext::get().serverApi()[kExchangePath] || !has(reply, "item_num"))
        return;
    if (auto* label = moneyLabel())
        label->setString(display::valueText(field(reply, "item_num")));   // the bare number, no "x"
}

void PurpleGoldCtrl::openCollections()
{
    const engine::Size size = gameSys().contentSize1.value_or(display::size());
    const Json options{{"subTitles", Json::array({langCN("langCN1001035"), langCN("langCN1001036")})}};
    // The callback ignores its flag and captures no shop: requestPageData looks the shop up itself
    // and does nothing when none is open.
    AppContext::get().frame().presenModelViewCtrl(
        BaseCtrl::create<GetCollectCtrl>(size, options, m_tab, [](bool) { requestPageData(); }));
}
