#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <optional>

namespace engine {
class TableView;
}
class RichTextHolder;

// The monthly-card page inside its frame: the server's text, the card
// picture and one row per card. A card's purchase is checked by the server
// first, then paid through the payment service; every result, and every
// payment action run from a popup of this page, reloads the list.
class YueKaNodeCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    explicit YueKaNodeCtrl(engine::Size size);

    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;
    [[nodiscard]] const char* className() const override { return "YueKaNodeCtrl"; }

    void requestData();
    void payResultFinish(const Json& result) override;
    // A card's buy button or state node: the purchase check with the card's price as `type`.
    void buyCard(const Json& card);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_tableView.get(); }
    [[nodiscard]] engine::Node* background() const { return m_background.get(); }
    [[nodiscard]] int loads() const { return m_loads; }

private:
    void onCards(const Json& payload);
    void onCheck(const Json& card, const Json& payload);

    std::optional<Json> m_cards;
    int m_loads = 0;

    engine::Size m_size;
    std::shared_ptr<engine::Node> m_background;
    std::shared_ptr<RichTextHolder> m_infoText;
    std::shared_ptr<engine::TableView> m_tableView;
};
