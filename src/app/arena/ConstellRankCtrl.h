#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The team-score board panel: a row a team, with its members' faces, and the
// server's notice at the foot. Built from a payload its creator received; it asks
// nothing itself.
class ConstellRankCtrl : public engine::Node, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 306;
    static constexpr float kFootHeight = 40;

    ConstellRankCtrl(engine::Size size, Json payload);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ConstellRankCtrl"; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;
    static void selectedCellIndex(const Json& member);   // the member's lineup popup

    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* noticeLabel() const { return m_notice.get(); }

private:
    engine::Size m_size;
    Json m_payload;
    Json m_rows = Json::array();
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_notice;
};
