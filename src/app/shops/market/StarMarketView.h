#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class NamedEventListener;
class TableView;
}
class UIButton;

// The star market: goods bought with the stars earned in stages, the player's
// star count at the top. A bought row is replaced by the reply's row; the
// counter follows the player record's `v_money4`.
class StarMarketView : public BaseCtrl, public engine::TableViewDataSource {
public:
    StarMarketView(engine::Size size, Json target, std::function<void()> onPurchase);

    void init() override;
    void onEnter() override;
    void onExit() override;
    [[nodiscard]] const char* className() const override { return "StarMarketView"; }
    void freeCustomData() override;

    // A row's buy button, tagged with its row number from 1.
    void buyButtonClick(UIButton& button);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const Json& rows() const { return m_list; }
    [[nodiscard]] engine::TableView* goodsTable() const { return m_table.get(); }
    [[nodiscard]] engine::Label* starLabel() const { return m_starLabel.get(); }
    [[nodiscard]] bool waiting() const { return m_waiting; }

private:
    void onReply(const Json& payload);
    void buildScreen();
    void showDetail(UIButton& face);

    engine::Size m_size;
    Json m_target;
    std::function<void()> m_onPurchase;
    Json m_list = Json::array();
    Json m_starNum;
    bool m_waiting = false;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_starLabel;
    std::shared_ptr<engine::NamedEventListener> m_listener;
};
