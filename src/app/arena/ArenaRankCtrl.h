#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
}

// The board panel of the leaderboard's tabs 1 (power, kind 2) and 2 (exam score,
// kind 3): the player's own place and value, then the rows. Every row opens the
// player's lineup popup. Each panel keeps its own payload, rows and kind.
class ArenaRankCtrl : public engine::Node, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 185;
    static constexpr float kHeaderHeight = 70;

    ArenaRankCtrl(engine::Size size, Json payload, int kind);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ArenaRankCtrl"; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;
    void selectedCellIndex(size_t index) const;   // the lineup popup of the 0-based row

    [[nodiscard]] const Json& payload() const { return m_payload; }
    [[nodiscard]] int kind() const { return m_kind; }
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Node* header() const { return m_header.get(); }

private:
    void buildHeader();

    engine::Size m_size;
    Json m_payload;
    Json m_rows;
    int m_kind;
    std::shared_ptr<engine::Node> m_header;
    std::shared_ptr<engine::TableView> m_table;
};
