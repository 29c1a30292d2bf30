/*
 * Lists the rows under the payload's "list" in a vertical table over a dark background. The table
 * asks this panel, as its data source, for the count, the size and the cells, and each time the
 * rows are read afresh from m_payload. A tap on a cell comes back through its callback to
 * selectedCellIndex.
 */
#include "app/arena/TanXianRankCtrl.h"

#include "app/arena/CrossServerCtrlCell.h"
#include "app/widgets/board/LineupPopup.h"
#include "data/JsonRead.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"

namespace {
constexpr float kPanelNarrower = 30;
constexpr float kPanelLower = 10;
}  // namespace

// A payload that isn't an object is replaced by an empty one, which leaves the table without rows.
TanXianRankCtrl::TanXianRankCtrl(engine::Size size, Json payload)
    : m_size(size), m_payload(payload.is_object() ? std::move(payload) : Json::object())
{
}

void TanXianRankCtrl::init()
{
    BaseCtrl::init();
    setName("TanXianRankCtrl");
    setContentSize(m_size);
    const engine::Size area{m_size.width - kPanelNarrower, m_size.height - kPanelLower};
    auto panel = display::scale9DarkBg(area);
    panel->setPosition(kPanelNarrower / 2, 0);
    addChild(panel, 0);
    m_table = engine::TableView::create(std::static_pointer_cast<TanXianRankCtrl>(shared_from_this()), area);
    m_table->setName("explorationTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kPanelNarrower / 2, 0);
    addChild(m_table, 1);
    reloadData();
}

void TanXianRankCtrl::reloadData()
{
    // Does nothing before init has made the table, or when the payload has no list.
    if (m_table && has(m_payload, "list"))
        m_table->reloadData();
}

size_t TanXianRankCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return readArray(m_payload, "list").size();
}

engine::Size TanXianRankCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> TanXianRankCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // With no cell to reuse, or one of another type, the cast gives null and a new cell is made.
    auto cell = std::dynamic_pointer_cast<CrossServerCtrlCell>(table.dequeueCell());
    if (!cell)
        cell = engine::Node::create<CrossServerCtrlCell>(engine::Size{table.getViewSize().width, kRowHeight}, m_table,
                                                         [this](size_t index) { selectedCellIndex(index); });
    cell->setData(element(readArray(m_payload, "list"), idx), 2);
    return cell;
}

void TanXianRankCtrl::selectedCellIndex(size_t index) const
{
    const Json& rows = readArray(m_payload, "list");
    // The index comes from a cell, so it is checked against the list before the row is read.
    if (index < rows.size())
        LineupPopup::open(rows[index]);
}
