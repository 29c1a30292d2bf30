#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <optional>

class SaleLayout;
class UIButton;

// Sells bag items in counts: each row's plus and minus choose how many units
// of it go, the bottom bar totals the units and both currencies, and the sell
// button sends "bid_count" pieces in list order. One request at a time, the
// list's or the sale's. Back pops; the bag reloads when it shows again.
class PropsSaleCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 185;
    static constexpr float kListNarrower = 40;

    explicit PropsSaleCtrl(engine::Size size);
    ~PropsSaleCtrl() override;

    void init() override;
    [[nodiscard]] const char* className() const override { return "PropsSaleCtrl"; }

    // One step of a row's counter: its `data` names the kind (plus 1, minus 2).
    void stepClick(UIButton& control);
    void saleClick();

    // The chosen counts as the sale sends them: "101_3-205_1".
    [[nodiscard]] static std::string saleBids(const Json& rows);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] bool isConnecting() const { return m_isConnecting; }
    [[nodiscard]] int units() const { return m_units; }
    [[nodiscard]] const SaleLayout& layout() const { return *m_layout; }

private:
    void requestList();
    void onRows(const Json& payload, bool listReply);
    void showTotals();

    engine::Size m_size;
    Json m_rows = Json::array();
    bool m_isConnecting = false;
    int m_units = 0;
    long long m_total1 = 0;
    long long m_total2 = 0;
    std::unique_ptr<SaleLayout> m_layout;
};
