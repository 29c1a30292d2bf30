#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <optional>

namespace engine {
class Label;
class Sprite;
class TableView;
}  // namespace engine
class FoundationCell;
class UIButton;

// The growth fund page inside the fund frame: the fund is bought once, then
// claimed row by row as the server makes rows claimable. The texts and the
// buy area are built once, from the first answer.
class FoundationCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr int kDefaultNum = 4888;
    static constexpr int kDefaultVipLimit = 3;
    static constexpr const char* kPrice = "1000";   // fixed text: the server decides the real price

    explicit FoundationCtrl(engine::Size size);

    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;
    [[nodiscard]] const char* className() const override { return "FoundationCtrl"; }
    void freeCustomData() override;

    void buyFoundation();
    void claim(FoundationCell& row);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_tableView.get(); }
    [[nodiscard]] UIButton* buyButton() const { return m_buttonItem_phb.get(); }
    [[nodiscard]] engine::Label* boughtLabel() const { return m_buyFoundationLabel.get(); }
    [[nodiscard]] engine::Node* infoNode() const { return m_info.get(); }
    [[nodiscard]] const std::optional<Json>& rows() const { return m_list; }

private:
    void onFund(const Json& payload);
    void onBuy(const Json& payload);
    void buildInfo(const Json& payload);
    void applyBuyState(const Json& button);
    void scrollToClaimable();

    std::optional<Json> m_payload;
    std::optional<Json> m_list;

    engine::Size m_size;
    std::shared_ptr<engine::Node> m_background;
    std::shared_ptr<engine::Node> m_info;
    std::shared_ptr<engine::TableView> m_tableView;
    std::shared_ptr<UIButton> m_buttonItem_phb;
    std::shared_ptr<engine::Sprite> m_dialogImg;
    std::shared_ptr<engine::Label> m_priceLabel, m_priceLabelText, m_buyFoundationLabel;
};
