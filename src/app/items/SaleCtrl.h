#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <vector>

class SaleLayout;

// Sells role cards (list type 1), card fragments (11) or stones (4), chosen
// row by row: the selection keeps the order of the picks, the bottom bar
// totals the rows and both currencies, and the sell button sends the chosen
// ids. Back after a sale tells the owned lists to reload from the top.
class SaleCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 172;
    static constexpr float kListNarrower = 10;
    static constexpr int kFragments = 11;

    SaleCtrl(engine::Size size, int listType);
    ~SaleCtrl() override;

    void init() override;
    [[nodiscard]] const char* className() const override { return "SaleCtrl"; }
    void freeCustomData() override;

    // A row's check mark flipped: the row joins or leaves the selection.
    void rightButtonClick(size_t index);
    // The count and both totals from the selection.
    void updateBottomUIData();
    void saleClick();
    void backClick();

    // The chosen rows' ids in pick order: "101,205".
    [[nodiscard]] std::string saleBids() const;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static std::shared_ptr<SaleCtrl> live();
    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] const std::vector<size_t>& selection() const { return m_selection; }
    [[nodiscard]] bool sold() const { return m_sold; }
    [[nodiscard]] const SaleLayout& layout() const { return *m_layout; }

private:
    void onList(const Json& payload);
    void onSold(const Json& payload);

    engine::Size m_size;
    int m_listType;
    Json m_rows = Json::array();
    std::vector<size_t> m_selection;              // row indexes, in pick order
    bool m_sold = false;
    std::unique_ptr<SaleLayout> m_layout;
};
