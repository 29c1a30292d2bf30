#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The player's own damage: the total and a list of the hits, newest on top.
// Rows are never trimmed; a row whose key was shown already is not added again.
class MyHurtView : public engine::Node, public engine::TableViewDataSource {
public:
    static constexpr engine::Size kSize{235, 215};
    static constexpr engine::Size kListSize{195, 115};
    static constexpr float kRowHeight = 30;

    [[nodiscard]] const char* className() const override { return "MyHurtView"; }
    void init() override;

    void setData(const Json& myAtk);

    [[nodiscard]] size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const std::vector<Json>& rows() const { return m_rows; }
    [[nodiscard]] engine::Label& value() const { return *m_value; }
    [[nodiscard]] engine::TableView& list() const { return *m_list; }
    // A row's text as the list shows it.
    [[nodiscard]] static std::string rowText(const Json& row);

private:
    std::vector<Json> m_rows;                     // arrival order; the list draws the last on top
    std::shared_ptr<engine::Label> m_value;
    std::shared_ptr<engine::TableView> m_list;
};
