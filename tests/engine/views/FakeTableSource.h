/*
 * Feeds a table from a plain list of row lengths and records what the table asks for and reports.
 * The counters tell cells asked for from cells newly built, which shows whether reuse works.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/views/TableView.h"
#include "engine/views/TableViewDataSource.h"
#include "engine/views/TableViewDelegate.h"

// A table's data source and delegate for tests: rows of given lengths, cells reused
// through dequeueCell, and a log of the delegate's calls ("h2 u2 t2").
class FakeTableSource : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    explicit FakeTableSource(std::vector<float> lengths, float breadth = 400)
        : lengths(std::move(lengths)), breadth(breadth) {}

    // The list is read on each call, so a test may change lengths and then call reloadData.
    size_t numberOfCellsInTableView(engine::TableView&) override { return lengths.size(); }
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override
    {
        ++sizesAsked;
        // Only a horizontal table takes the length as the width; vertical and both ways take it as
        // the height.
        const bool horizontal = table.getDirection() == engine::ScrollView::Direction::Horizontal;
        return horizontal ? engine::Size{lengths[idx], breadth} : engine::Size{breadth, lengths[idx]};
    }
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override
    {
        ++cellsAsked;
        // A null result means that no cell is free for reuse, and only then is one built and
        // counted.
        auto cell = table.dequeueCell("row");
        if (!cell) {
            cell = engine::TableViewCell::create("row");
            ++cellsBuilt;
        }
        // Runs for new and reused cells alike, so a callback that adds children must check whether
        // they are already there.
        if (onCell)
            onCell(*cell, idx);
        return cell;
    }

    void tableCellTouched(engine::TableView&, engine::TableViewCell& cell) override { note("t", cell); }
    void tableCellHighlight(engine::TableView&, engine::TableViewCell& cell) override { note("h", cell); }
    void tableCellUnhighlight(engine::TableView&, engine::TableViewCell& cell) override { note("u", cell); }

    std::vector<float> lengths;
    float breadth;
    int sizesAsked = 0, cellsAsked = 0, cellsBuilt = 0;
    std::string log;
    std::function<void(engine::TableViewCell&, size_t)> onCell;

private:
    void note(const char* what, const engine::TableViewCell& cell)
    {
        if (!log.empty())
            log += ' ';
        log += what + std::to_string(cell.getIdx());
    }
};
