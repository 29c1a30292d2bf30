#pragma once

#include "data/Json.h"
#include "engine/math/Vec2.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class Node;
class TableView;
}  // namespace engine
class UIButton;

// The horizontal reward list of a stage screen: one face with its name per record,
// centred in its cell; a tap on a face shows the item's tooltip over the owner, beside
// the face, until the next tap. The owner keeps the list; the table holds it weakly.
class RewardFaceList : public engine::TableViewDataSource {
public:
    static constexpr int kTipDepth = 10;

    RewardFaceList(engine::Node& owner, engine::Size cellSize);

    // The table showing the list, `width` wide and a cell high; added to `parent` at `position`.
    std::shared_ptr<engine::TableView> createTable(const std::shared_ptr<RewardFaceList>& self, engine::Node& parent,
                                                   float width, engine::Vec2 position);
    void setRecords(const Json& records);         // anything but an array counts as none
    [[nodiscard]] const Json& records() const { return m_records; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

private:
    void showTip(UIButton& face);

    engine::Node& m_owner;
    engine::Size m_cellSize;
    Json m_records = Json::array();
    std::weak_ptr<engine::TableView> m_table;
};
