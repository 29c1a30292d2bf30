#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class Label;
class Sprite;
class TableView;
}  // namespace engine
class UIButton;

// The exchange shop: tab 1 trades soul tokens for cards, tab 2 shards for
// items. The server sends each tab's goods, the grid's column count and the
// player's currency count; one exchange request runs at a time. The tab, the
// page and the request lock are the shop's own.
class PurpleGoldCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kCardRowHeight = 480;
    static constexpr float kGroupRowHeight = 360;
    static constexpr float kUnlockDelay = 0.5f;

    explicit PurpleGoldCtrl(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PurpleGoldCtrl"; }
    [[nodiscard]] std::function<void()> pageRequest() override { return &PurpleGoldCtrl::requestPageData; }
    void freeCustomData() override;

    // Asks the open shop's current tab again; nothing without an open shop.
    static void requestPageData();
    void selectTab(int tab);
    void processIndex1CellSelected(const Json& card);
    void processIndex2CellSelected(const Json& item, int kind);
    void updateMoneyIcon(int kind, const Json& count);
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;
    void openCollections();

    // The cards per grid row: none when absent, 2 when not a number.
    [[nodiscard]] static int columns(const Json& page);
    [[nodiscard]] static size_t rowCount(const Json& page, int tab);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] const Json& page() const { return m_page; }
    [[nodiscard]] bool isConnecting() const { return m_isConnecting; }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] engine::Node* money1Text() const { return m_money1Text.get(); }
    [[nodiscard]] engine::Label* moneyLabel() const;
    [[nodiscard]] engine::Label* titleWord() const { return m_titleWord.get(); }
    [[nodiscard]] UIButton* tabButton(int tab) const;
    [[nodiscard]] UIButton* collectButton() const { return m_collectButton.get(); }

private:
    void onPage(const Json& payload);
    void exchange(const Json& record, int type);
    void placeTabMark();

    int m_tab = 1;
    Json m_page = Json::object();
    bool m_isConnecting = false;

    engine::Size m_size;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Node> m_money1Text;
    std::shared_ptr<engine::Label> m_titleWord;
    std::shared_ptr<UIButton> m_tabButtons[2];
    std::shared_ptr<engine::Sprite> m_tabMarks[2];
    std::shared_ptr<UIButton> m_collectButton;
};
