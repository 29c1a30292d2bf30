#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <vector>

namespace engine {
class TableView;
}

// The leaderboard's cross-server panel: a segment bar of the server's tiers, the
// player's place, tier title and power, and the rows of the chosen tier. Built
// from the payload its screen received; choosing another tier asks for its rows.
// A tier reply that comes after yet another tier was chosen is dropped. Each
// panel keeps its own payload and current segment.
class CrossServerRankCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 180;
    static constexpr float kBarHeight = 90;

    CrossServerRankCtrl(engine::Size size, Json payload);
    [[nodiscard]] bool usesBaseCtor() const override { return false; }   // a panel: no socket, never current
    void init() override;
    [[nodiscard]] const char* className() const override { return "CrossServerRankCtrl"; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;
    void reloadData();
    void selectedCellIndex(size_t index) const;   // the lineup popup of the 0-based row

    // A segment of the bar (from 1) was chosen.
    void segmentChosen(int segment);

    [[nodiscard]] const Json& payload() const { return m_payload; }
    [[nodiscard]] int currentSegment() const { return m_segment; }
    [[nodiscard]] const std::vector<Json>& indexs() const { return m_indexs; }
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Node* header() const { return m_header.get(); }
    [[nodiscard]] engine::Node* segmentBar() const { return m_bar.get(); }

private:
    void buildHeader(engine::Node& strip);

    engine::Size m_size;
    Json m_payload;
    int m_segment = 0;
    std::vector<Json> m_indexs;                   // the tier entries, one a segment, the last entry first
    std::shared_ptr<engine::Node> m_bar;
    std::shared_ptr<engine::Node> m_header;
    std::shared_ptr<engine::TableView> m_table;
};
