#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

class HeadView;
class UIButton;
namespace engine {
class Label;
class NamedEventListener;
class TableView;
}

// The guild shop: goods bought with contribution points, under the currency
// bar. A purchase redraws its row in place from the reply; the contribution
// label follows the player record while the shop is open.
class GuiMallCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 185;
    static constexpr float kBoardLess = 81;
    static constexpr float kTableNarrower = 40;

    explicit GuiMallCtrl(engine::Size size);
    static std::shared_ptr<GuiMallCtrl> create(engine::Size size) { return BaseCtrl::create<GuiMallCtrl>(size); }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiMallCtrl"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void freeCustomData() override;

    void updateLabel(const Json& value);
    // A row's buy button, tagged with its row number from 1.
    void buttonClickAtIndex1(UIButton& button);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] const Json& data() const { return m_data; }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] engine::Label* contributionLabel() const { return m_contribution.get(); }
    [[nodiscard]] HeadView* topBar() const { return m_topBar.get(); }
    [[nodiscard]] bool isListening() const { return m_updateListener != nullptr; }

private:
    void onGoods(const Json& reply);
    void onBought(int tag, const Json& reply);
    void showUserMoney();

    engine::Size m_size;
    Json m_rows = Json::array();
    Json m_data;
    std::shared_ptr<HeadView> m_topBar;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_contribution;
    std::shared_ptr<engine::NamedEventListener> m_updateListener;
};
