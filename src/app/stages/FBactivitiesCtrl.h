#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"
#include "engine/views/TableViewDelegate.h"

#include <memory>
#include <optional>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The stages of one activity chapter, a row each. Opened with the sub-list's
// parameters it asks for them itself; else the opener hands it the reply with
// setContentData. A row tap asks for the stage and opens the activity stage modal
// over the list; the rows are drawn again on every enter and after a sweep.
class FBactivitiesCtrl : public BaseCtrl, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kRowHeight = 181;
    static constexpr int kStageModalTag = 11;

    FBactivitiesCtrl(engine::Size size, std::optional<Json> params);
    void init() override;
    [[nodiscard]] const char* className() const override { return "FBactivitiesCtrl"; }
    void onEnter() override;
    void freeCustomData() override;

    void setContentData(const Json& payload);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;
    void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;

    [[nodiscard]] bool isConnecting() const { return m_connecting; }
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_info.get(); }

private:
    void reload();
    [[nodiscard]] static std::shared_ptr<FBactivitiesCtrl> live();

    Json m_rows = Json::array();
    bool m_connecting = false;                    // a row's stage is being asked for

    engine::Size m_size;
    std::optional<Json> m_params;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_info;
};
