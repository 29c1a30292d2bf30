#include "engine/views/TableView.h"

#include <algorithm>

#include "engine/events/Touch.h"
#include "engine/views/TableViewDataSource.h"
#include "engine/views/TableViewDelegate.h"

namespace engine {

namespace {
constexpr size_t kMinWaitingCells = 8;   // waiting cells kept beyond twice the cells in sight
} // namespace

std::shared_ptr<TableView> TableView::create(std::weak_ptr<TableViewDataSource> dataSource, Size viewSize)
{
    auto table = Node::create<TableView>();
    table->setDataSource(std::move(dataSource));
    table->setViewSize(viewSize);
    return table;
}

void TableView::init()
{
    ScrollView::init();
    setDirection(Direction::Vertical);
}

void TableView::setVerticalFillOrder(FillOrder order)
{
    if (m_fillOrder == order)
        return;
    m_fillOrder = order;
    if (numberOfCells() > 0)
        reloadData();
}

void TableView::reloadData(bool keepOffset)
{
    const Vec2 previous = getContentOffset();
    m_reloading = true;
    recycleAll();
    m_positions.assign(1, 0.0f);
    if (const auto source = m_dataSource.lock()) {
        const size_t count = source->numberOfCellsInTableView(*this);
        m_positions.reserve(count + 1);
        for (size_t i = 0; i < count; ++i) {
            const Size size = source->cellSizeForTable(*this, i);
            m_positions.push_back(m_positions.back() + std::max(0.0f, isVerticalLayout() ? size.height : size.width));
        }
    }
    const float total = m_positions.back();
    const Size view = getViewSize();
    setContainerSize(isVerticalLayout() ? Size{view.width, total} : Size{total, view.height});
    m_reloading = false;

    Vec2 start;
    if (isVerticalLayout() && m_fillOrder == FillOrder::TopDown)
        start = {0, minContainerOffset().y};
    setContentOffset(keepOffset ? previous : start);
    layoutCells();
}

float TableView::distanceAlong(Vec2 point) const
{
    if (!isVerticalLayout())
        return point.x;
    if (m_fillOrder == FillOrder::BottomUp)
        return point.y;
    return getContainer()->getContentSize().height - point.y;
}

Vec2 TableView::offsetFromIndex(size_t idx) const
{
    if (idx >= numberOfCells())
        return {};
    if (!isVerticalLayout())
        return {m_positions[idx], 0};
    if (m_fillOrder == FillOrder::BottomUp)
        return {0, m_positions[idx]};
    return {0, getContainer()->getContentSize().height - m_positions[idx + 1]};
}

size_t TableView::indexFromContainerPoint(Vec2 point) const
{
    const float d = distanceAlong(point);
    if (numberOfCells() == 0 || d < 0 || d >= m_positions.back())
        return TableViewCell::kInvalidIndex;
    const auto next = std::upper_bound(m_positions.begin() + 1, m_positions.end(), d);
    return static_cast<size_t>(next - (m_positions.begin() + 1));
}

TableViewCell* TableView::cellAtIndex(size_t idx) const
{
    const auto it = m_cellsUsed.find(idx);
    return it == m_cellsUsed.end() ? nullptr : it->second.get();
}

std::vector<size_t> TableView::visibleCellIndices() const
{
    std::vector<size_t> indices;
    indices.reserve(m_cellsUsed.size());
    for (const auto& [idx, cell] : m_cellsUsed)
        indices.push_back(idx);
    return indices;
}

std::shared_ptr<TableViewCell> TableView::dequeueCell(const std::string& identifier)
{
    const auto it = std::find_if(m_cellsFree.begin(), m_cellsFree.end(),
                                 [&](const auto& cell) { return cell->getIdentifier() == identifier; });
    if (it == m_cellsFree.end())
        return nullptr;
    auto cell = *it;
    m_cellsFree.erase(it);
    return cell;
}

void TableView::updateCellAtIndex(size_t idx)
{
    if (idx >= numberOfCells())
        return;
    if (m_cellsUsed.count(idx))
        recycle(idx);
    layoutCells();
}

void TableView::onScrolled()
{
    layoutCells();
}

void TableView::onContainerResized()
{
    for (const auto& [idx, cell] : m_cellsUsed)
        cell->setPosition(offsetFromIndex(idx));
}

void TableView::layoutCells()
{
    if (m_reloading)
        return;
    const size_t count = numberOfCells();
    if (count == 0) {
        recycleAll();
        return;
    }
    // The stretch of the line that the view shows, measured like m_positions.
    const Size view = getViewSize();
    const Vec2 offset = getContentOffset();
    float lo = 0, hi = 0;
    if (!isVerticalLayout()) {
        lo = -offset.x;
        hi = lo + view.width;
    } else if (m_fillOrder == FillOrder::BottomUp) {
        lo = -offset.y;
        hi = lo + view.height;
    } else {
        const float height = getContainer()->getContentSize().height;
        lo = height + offset.y - view.height;
        hi = height + offset.y;
    }
    const size_t first = static_cast<size_t>(
        std::upper_bound(m_positions.begin() + 1, m_positions.end(), lo) - (m_positions.begin() + 1));
    const size_t end = static_cast<size_t>(
        std::lower_bound(m_positions.begin(), m_positions.end() - 1, hi) - m_positions.begin());

    std::vector<size_t> gone;
    for (const auto& [idx, cell] : m_cellsUsed)
        if (idx < first || idx >= end)
            gone.push_back(idx);
    for (const size_t idx : gone)
        recycle(idx);

    const auto source = m_dataSource.lock();
    if (!source)
        return;
    for (size_t idx = first; idx < end && idx < numberOfCells(); ++idx) {
        if (m_cellsUsed.count(idx))
            continue;
        auto cell = source->tableCellAtIndex(*this, idx);
        if (!cell)
            continue;
        // A cell handed back while still listed elsewhere leaves its old place.
        std::erase(m_cellsFree, cell);
        std::erase_if(m_cellsUsed, [&](const auto& entry) { return entry.second == cell; });
        place(*cell, idx);
        m_cellsUsed[idx] = std::move(cell);
    }
}

void TableView::place(TableViewCell& cell, size_t idx)
{
    cell.setIdx(idx);
    cell.setPosition(offsetFromIndex(idx));
    if (cell.getParent() == getContainer())
        return;
    if (cell.getParent())
        cell.removeFromParent(false);
    getContainer()->addChild(cell.shared_from_this());
}

void TableView::recycle(size_t idx)
{
    const auto it = m_cellsUsed.find(idx);
    if (it == m_cellsUsed.end())
        return;
    auto cell = it->second;
    m_cellsUsed.erase(it);
    if (m_touchedCell.lock() == cell)
        endCellTouch(false);
    if (const auto delegate = m_delegate.lock())
        delegate->tableCellWillRecycle(*this, *cell);
    if (cell->getParent() == getContainer())
        cell->removeFromParent(false);   // without cleanup: its buttons keep their listeners
    cell->reset();
    m_cellsFree.push_back(std::move(cell));
    // A data source that never dequeues must not make the waiting list grow without end.
    const size_t keep = std::max(kMinWaitingCells, 2 * m_cellsUsed.size());
    if (m_cellsFree.size() > keep)
        m_cellsFree.erase(m_cellsFree.begin(), m_cellsFree.begin() + static_cast<long>(m_cellsFree.size() - keep));
}

void TableView::recycleAll()
{
    while (!m_cellsUsed.empty())
        recycle(m_cellsUsed.begin()->first);
}

bool TableView::touchBegan(const Touch& touch)
{
    if (!ScrollView::touchBegan(touch))
        return false;
    const size_t idx = indexFromContainerPoint(getContainer()->convertToNodeSpace(touch.getLocation()));
    const auto it = m_cellsUsed.find(idx);
    if (it != m_cellsUsed.end()) {
        m_touchedCell = it->second;
        if (const auto delegate = m_delegate.lock())
            delegate->tableCellHighlight(*this, *it->second);
    }
    return true;
}

void TableView::touchMoved(const Touch& touch)
{
    ScrollView::touchMoved(touch);
    if (isDragging())
        endCellTouch(false);
}

void TableView::touchEnded(const Touch& touch)
{
    bool touched = false;
    if (const auto cell = m_touchedCell.lock(); cell && !isDragging()) {
        const size_t idx = indexFromContainerPoint(getContainer()->convertToNodeSpace(touch.getLocation()));
        touched = idx == cell->getIdx() && cellAtIndex(idx) == cell.get();
    }
    ScrollView::touchEnded(touch);
    endCellTouch(touched);
}

void TableView::touchCancelled(const Touch& touch)
{
    ScrollView::touchCancelled(touch);
    endCellTouch(false);
}

void TableView::endCellTouch(bool touched)
{
    const auto cell = m_touchedCell.lock();
    m_touchedCell.reset();
    if (!cell)
        return;
    if (const auto delegate = m_delegate.lock()) {
        delegate->tableCellUnhighlight(*this, *cell);
        if (touched)
            delegate->tableCellTouched(*this, *cell);
    }
}

} // namespace engine
