#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
}

// The battle records of one guild's war: attacker against defender, the winner
// marked, each fight replayable. A replay's reply carries the fight, which the
// request pipeline plays; coming back, the fight's kept alert shows here once.
class GuiFightResult : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kBoardHeight = 700;

    // reply: the "/guild/pk_list" payload.
    explicit GuiFightResult(Json reply);
    static std::shared_ptr<GuiFightResult> create(const Json& reply) { return BaseCtrl::create<GuiFightResult>(reply); }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiFightResult"; }
    void onEnter() override;
    void freeCustomData() override;

    void replay(const Json& row);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] engine::Node* board() const { return m_board.get(); }

private:
    Json m_reply;
    Json m_rows;
    std::shared_ptr<engine::Node> m_board;
    std::shared_ptr<engine::TableView> m_table;
};
