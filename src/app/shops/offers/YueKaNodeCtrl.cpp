/*
 * Lists the monthly cards and takes a purchase through two steps. requestData asks for the cards
 * and onCards refills the header text and the table, as often as an answer comes. A tap on a row
 * goes to buyCard, which asks the server first; onCheck starts the payment through SDKManager only
 * on status 1, and the cards are requested again afterwards. The callbacks hold the controller
 * weakly and test isFreed before they use it.
 */
#include "app/shops/offers/YueKaNodeCtrl.h"

#include "app/core/channel/SDKManager.h"
#include "app/shops/offers/OfferPageHeader.h"
#include "app/widgets/shop/FoundationCell.h"
#include "app/widgets/shop/PayProductRow.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/views/TableView.h"
#include "quillkit/display/RichTextHolder.h"

YueKaNodeCtrl::YueKaNodeCtrl(engine::Size size) : m_size(size) {}

void YueKaNodeCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    m_background = OfferPageHeader::build(*this, m_size, "chImage/word_yk.png", 330);
    m_tableView = engine::TableView::create(std::static_pointer_cast<YueKaNodeCtrl>(shared_from_this()),
                                            OfferPageHeader::listSize(m_size));
    m_tableView->setName("cardTable");
    m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_tableView->setPosition(OfferPageHeader::listOrigin(m_size));
    addChild(m_tableView, 3);
    // m_cards is still unset here, so the table loads with no rows and stays empty until the first
    // answer.
    m_tableView->reloadData();
    m_loads = 0;
    requestData();
}

void YueKaNodeCtrl::requestData()
{
    sendRequest("paymooncard", &YueKaNodeCtrl::onCards);
}

void YueKaNodeCtrl::payResultFinish(const Json& /*result*/)
{
    // The result itself is not read: the page takes the new state of the cards from the server's
    // next answer.
    requestData();
}

void YueKaNodeCtrl::onCards(const Json& payload)
{
    if (isFreed())
        return;
    m_cards = readArray(payload, "pay_list");
    // The former text is removed first, or each answer would lay another one over it. fillInfo
    // returns null when the title is not a list, so the pointer may be empty.
    if (m_infoText)
        m_infoText->removeFromParent();
    m_infoText = OfferPageHeader::fillInfo(*m_background, field(payload, "title"));
    // The offset is read before the reload, which may move the list. It is not restored on the
    // first answer, as it then belongs to the empty table.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    if (m_loads > 0)
        m_tableView->setContentOffset(offset);   // later answers keep the player's place
    ++m_loads;
}

void YueKaNodeCtrl::buyCard(const Json& card)
{
    // The card is captured by value, because a new answer may replace m_cards while this request
    // is under way. The request itself carries the card's price as its type.
    sendRequest("paymooncard_buy", engine::weakly(this, [card](YueKaNodeCtrl& self, const Json& payload) {
        if (!self.isFreed())
            self.onCheck(card, payload);
    }), Json{{"type", PayProductRow(card).price()}});
}

void YueKaNodeCtrl::onCheck(const Json& card, const Json& payload)
{
    if (readInt(payload, "status") != 1)
        return;   // the server's popups say why
    // The whole card goes to the payment. The first callback ends the indicator and fetches the
    // cards again, the second starts the indicator, so both must leave a freed page alone.
    SDKManager::getInstance()->payProduct(
        card,
        engine::weakly(this, [](YueKaNodeCtrl& self, const std::string&) {
            if (!self.isFreed()) {
                self.stopIndicator();
                self.requestData();
            }
        }),
        engine::weakly(this, [](YueKaNodeCtrl& self) {
            if (!self.isFreed())
                self.startIndicator(true);
        }));
}

size_t YueKaNodeCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_cards ? m_cards->size() : 0;
}

engine::Size YueKaNodeCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, OfferPageHeader::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> YueKaNodeCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<FoundationCell>(table.dequeueCell());
    if (!cell)
        cell = FoundationCell::create(cellSizeForTable(table, idx), m_tableView);
    // The row is set on reused cells too, and its tap hands back the card that buyCard needs.
    cell->setYuekaData(m_cards ? element(*m_cards, idx) : Json(), engine::weakly(this, [](YueKaNodeCtrl& self, const Json& card) { self.buyCard(card); }));
    return cell;
}
