/*
 * Shows the team-score board as a scrolling table with a line of notice text below it. init takes
 * the rows from the payload and builds the table, which then calls back for the count, sizes and
 * cells. A tap on a member goes from the cell straight to selectedCellIndex with that member's
 * data, so no row index is involved.
 */
#include "app/arena/ConstellRankCtrl.h"

#include "app/arena/ConstellRankCell.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/board/LineupPopup.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

namespace {
constexpr float kPanelNarrower = 30;
}  // namespace

ConstellRankCtrl::ConstellRankCtrl(engine::Size size, Json payload) : m_size(size), m_payload(std::move(payload)) {}

void ConstellRankCtrl::init()
{
    engine::Node::init();
    setName("ConstellRankCtrl");
    setContentSize(m_size);
    // Has to come before reloadData, since the table's row count is taken from m_rows.
    m_rows = readArray(m_payload, "list");
    // A panel 800 high gives a table of 760 that starts at y 40, above the notice.
    const engine::Size area{m_size.width - kPanelNarrower, m_size.height - kFootHeight};
    auto panel = display::scale9DarkBg(area);
    panel->setPosition(kPanelNarrower / 2, kFootHeight);
    addChild(panel, 0);
    m_table = engine::TableView::create(std::static_pointer_cast<ConstellRankCtrl>(shared_from_this()), area);
    m_table->setName("teamTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kPanelNarrower / 2, kFootHeight);
    addChild(m_table, 1);
    m_table->reloadData();
    m_notice = display::newLabel(field(m_payload, "notice"), 24);
    m_notice->setName("teamNotice");
    m_notice->setColor(gameSys().darkColor);
    // Anchored at the right, so a longer notice grows to the left from a fixed end.
    m_notice->setAnchorPoint({1, 0.5f});
    m_notice->setPosition(m_size.width - 30, kFootHeight / 2);
    addChild(m_notice, 1);
}

size_t ConstellRankCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size ConstellRankCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> ConstellRankCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // Null when there is no cell to reuse or it has another type; a new cell is made in both
    // cases.
    auto cell = std::dynamic_pointer_cast<ConstellRankCell>(table.dequeueCell());
    if (!cell)
        cell = engine::Node::create<ConstellRankCell>(engine::Size{table.getViewSize().width, kRowHeight}, m_table);
    // Reused and new cells are both filled here. The handler is a static function, so the member
    // buttons keep no pointer to this panel.
    cell->setData(idx, element(m_rows, idx), &ConstellRankCtrl::selectedCellIndex);
    return cell;
}

void ConstellRankCtrl::selectedCellIndex(const Json& member)
{
    LineupPopup::open(member);
}
