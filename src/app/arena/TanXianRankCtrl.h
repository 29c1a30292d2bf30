#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
}

// The exploration board panel: player rows with the server's caption (`text`)
// and value (`t_time`), each opening that player's lineup. Built from a payload
// its creator received.
class TanXianRankCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 180;

    TanXianRankCtrl(engine::Size size, Json payload);
    [[nodiscard]] bool usesBaseCtor() const override { return false; }   // a panel: no socket, never current
    void init() override;
    [[nodiscard]] const char* className() const override { return "TanXianRankCtrl"; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;
    void reloadData();
    void selectedCellIndex(size_t index) const;   // the lineup popup of the 0-based row

    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }

private:
    engine::Size m_size;
    Json m_payload;
    std::shared_ptr<engine::TableView> m_table;
};
