#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class TableView;
}  // namespace engine
class UIButton;

// The rewards of each band of arena rankings, as the server lists them, with the
// server's notice at the foot. A modal of both arenas: the request path and the
// title are arguments; of the size only the width is used, as the board's.
class ArenaAwardRuleCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 220;

    explicit ArenaAwardRuleCtrl(engine::Size size, std::string path = "award_rank_list",
                                std::string title = {});   // empty title: langCN1001017
    void init() override;
    [[nodiscard]] const char* className() const override { return "ArenaAwardRuleCtrl"; }
    void freeCustomData() override;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // A face's tooltip, placed in the table's space beside the face.
    void showTip(UIButton& face);

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] const std::string& title() const { return m_title; }
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* footLabel() const { return m_foot.get(); }

    void onList(const Json& payload);            // the reply: the rows and the notice

private:
    float m_width;
    std::string m_path;
    std::string m_title;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_foot;
    Json m_list = Json::array();
};
