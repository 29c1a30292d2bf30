#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
}

// The limited-time recharge offers, a modal list built once from the home's
// payload; it never asks the server itself. Any tap on an offer closes every
// modal view and opens the recharge screen, where the offers are bought.
class LimitTimePayCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kBoardShorter = 200;
    static constexpr float kTitleSize = 23;       // title entries without a size

    explicit LimitTimePayCtrl(Json payload);
    void init() override;
    [[nodiscard]] const char* className() const override { return "LimitTimePayCtrl"; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_tableView.get(); }
    [[nodiscard]] engine::Node* background() const { return m_background.get(); }
    static void offerTapped();

private:
    Json m_payload = Json::object();
    Json m_rows = Json::array();

    std::shared_ptr<engine::Node> m_contentNode;
    std::shared_ptr<engine::Node> m_background;
    std::shared_ptr<engine::TableView> m_tableView;
};
