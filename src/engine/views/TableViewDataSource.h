#pragma once
#include <cstddef>
#include <memory>

#include "engine/math/Size.h"

namespace engine {

class TableView;
class TableViewCell;

// What a table view shows: how many cells, each one's size (sizes may differ), and
// the cell for an index, built anew or taken from dequeueCell. The table asks for
// sizes on every reload and for cells only while they are in sight.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    [[nodiscard]] virtual size_t numberOfCellsInTableView(TableView& table) = 0;
    [[nodiscard]] virtual Size cellSizeForTable(TableView& table, size_t idx) = 0;
    [[nodiscard]] virtual std::shared_ptr<TableViewCell> tableCellAtIndex(TableView& table, size_t idx) = 0;
};

} // namespace engine
