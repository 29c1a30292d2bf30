/*
 * Puts the offers of one payload into a table inside a modal frame. The constructor keeps the
 * payload and its pay_list rows, init builds the frame, the header and the table from them, and
 * the table then calls back for the row count, the row size and the cells. Rows come from m_rows,
 * which is filled before init runs, so the one reload at the end of init shows them.
 */
#include "app/shops/offers/LimitTimePayCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/shops/offers/OfferPageHeader.h"
#include "app/widgets/shop/FoundationCell.h"
#include "data/JsonRead.h"
#include "engine/views/TableView.h"

LimitTimePayCtrl::LimitTimePayCtrl(Json payload)
{
    // A payload that is not an object is replaced by an empty one, so the reads of pay_list here
    // and of title in init still have an object to look in.
    m_payload = payload.is_object() ? std::move(payload) : Json::object();
    m_rows = readArray(m_payload, "pay_list");
}

void LimitTimePayCtrl::init()
{
    BaseCtrl::init();
    const engine::Size boardSize = OfferPageHeader::addModalFrame(*this, kBoardShorter);
    const engine::Size screen = getContentSize();
    m_contentNode = Node::create<engine::Node>();
    m_contentNode->setName("content");
    m_contentNode->setContentSize(boardSize);
    // The content node is as high as the board and is raised by half the difference, 200 / 2 =
    // 100, so that page positions count from the board's lower edge.
    m_contentNode->setPosition(0, (screen.height - boardSize.height) / 2);
    addChild(m_contentNode, 1);
    m_background = OfferPageHeader::build(*m_contentNode, boardSize, "chImage/t_xsczhd.png", 303);
    OfferPageHeader::fillInfo(*m_background, field(m_payload, "title"), kTitleSize);

    // The table takes this controller as its data source by shared_ptr; shared_from_this needs an
    // existing owner, which is why this cannot move to the constructor.
    m_tableView = engine::TableView::create(std::static_pointer_cast<LimitTimePayCtrl>(shared_from_this()),
                                            OfferPageHeader::listSize(boardSize));
    m_tableView->setName("offerTable");
    m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_tableView->setPosition(OfferPageHeader::listOrigin(boardSize));
    m_contentNode->addChild(m_tableView, 3);
    m_tableView->reloadData();
}

void LimitTimePayCtrl::offerTapped()
{
    auto& frame = AppContext::get().frame();
    frame.dismissAllModelViewCtrl();
    frame.goPayCtrl();
}

size_t LimitTimePayCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size LimitTimePayCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, OfferPageHeader::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> LimitTimePayCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<FoundationCell>(table.dequeueCell());
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type.
    if (!cell)
        cell = FoundationCell::create(cellSizeForTable(table, idx), m_tableView);
    // A reused cell still holds the offer of its former row, so the data is set on new and reused
    // cells alike.
    cell->limitPayData(element(m_rows, idx), [](const Json&) { offerTapped(); },
                       std::weak_ptr<engine::Node>(shared_from_this()));
    return cell;
}
