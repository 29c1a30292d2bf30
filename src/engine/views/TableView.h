#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/views/ScrollView.h"
#include "engine/views/TableViewCell.h"

namespace engine {

class TableViewDataSource;
class TableViewDelegate;

// A scroll view of cells laid in one line: vertical (also when it scrolls both ways)
// or horizontal. Only the cells in sight exist in the container; the others are
// asked of the data source when they scroll in, and the ones that scroll out wait
// for dequeueCell. A vertical table fills from the top (cell 0 at the top) or from
// the bottom. The container is exactly as long as the cells together.
//
// The data source and delegate are held weakly: a screen that owns the table serves
// it, and the table asks nothing once the screen is gone.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    static std::shared_ptr<TableView> create(std::weak_ptr<TableViewDataSource> dataSource, Size viewSize);

    void init() override;
    [[nodiscard]] const char* className() const override { return "TableView"; }

    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource) { m_dataSource = std::move(dataSource); }
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate) { m_delegate = std::move(delegate); }
    void setVerticalFillOrder(FillOrder order);  // reloads when it changes
    [[nodiscard]] FillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Asks the count and sizes again and rebuilds the cells in sight. keepOffset false
    // shows the start: cell 0 at the top (top-down), at the bottom (bottom-up) or at
    // the left; true keeps the offset, brought into the new range.
    void reloadData(bool keepOffset = false);
    void updateCellAtIndex(size_t idx);           // asks the data source again for a cell in sight
    [[nodiscard]] TableViewCell* cellAtIndex(size_t idx) const;   // null unless in sight
    // A waiting cell of that identifier, taken out of the waiting list; null when none waits.
    [[nodiscard]] std::shared_ptr<TableViewCell> dequeueCell(const std::string& identifier = {});

    [[nodiscard]] size_t numberOfCells() const { return m_positions.empty() ? 0 : m_positions.size() - 1; }
    [[nodiscard]] std::vector<size_t> visibleCellIndices() const;
    [[nodiscard]] Vec2 offsetFromIndex(size_t idx) const;     // the cell's origin in the container
    [[nodiscard]] size_t indexFromContainerPoint(Vec2 point) const;   // kInvalidIndex outside every cell

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onScrolled() override;
    void onContainerResized() override;

private:
    [[nodiscard]] bool isVerticalLayout() const { return getDirection() != Direction::Horizontal; }
    [[nodiscard]] float distanceAlong(Vec2 containerPoint) const;  // from the start edge of cell 0
    void layoutCells();
    void recycle(size_t idx);
    void recycleAll();
    void place(TableViewCell& cell, size_t idx);
    void endCellTouch(bool touched);

    std::weak_ptr<TableViewDataSource> m_dataSource;
    std::weak_ptr<TableViewDelegate> m_delegate;
    FillOrder m_fillOrder = FillOrder::TopDown;
    std::vector<float> m_positions;               // start of each cell along the line, then the total
    std::map<size_t, std::shared_ptr<TableViewCell>> m_cellsUsed;
    std::vector<std::shared_ptr<TableViewCell>> m_cellsFree;
    std::weak_ptr<TableViewCell> m_touchedCell;
    bool m_reloading = false;
};

} // namespace engine
