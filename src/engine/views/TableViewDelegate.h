#pragma once

namespace engine {

class TableView;
class TableViewCell;

// Touch feedback of a table view. Highlight comes when a touch starts on a cell,
// unhighlight when it ends, turns into a drag or is cancelled; touched follows
// unhighlight on a release that was no drag and ended on the same cell.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual void tableCellTouched(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void tableCellHighlight(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void tableCellUnhighlight(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void tableCellWillRecycle(TableView& /*table*/, TableViewCell& /*cell*/) {}
};

} // namespace engine
