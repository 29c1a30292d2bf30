#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"
#include "engine/views/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TableView;
}
class UIButton;

// The gold-coin market: a two-level category tree on the left and the goods
// of the selected sub-category on the right. The whole catalogue comes in one
// `market_gold` reply kept as text in the store; a stored text that decodes
// is used without asking the server.
class GoldCoinView : public BaseCtrl, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kTreeWidth = 200;
    static constexpr float kEntryHeight = 80;

    struct SubCategory {
        std::string id;
        std::string title;
    };
    struct Category {
        std::string id;
        std::string title;
        bool open = false;
        std::vector<SubCategory> subs;
    };
    // One visible entry of the tree: a category, or one of its sub-categories (sub >= 0).
    struct Entry {
        size_t category = 0;
        int sub = -1;
    };

    GoldCoinView(engine::Size size, Json target, std::function<void()> onPurchase);

    void init() override;
    void onEnter() override;
    [[nodiscard]] const char* className() const override { return "GoldCoinView"; }
    void freeCustomData() override;

    // Builds the tree and the goods map from a `market_gold` payload.
    void buildFrom(const Json& reply);
    void selectCategory(size_t category);
    void selectSub(size_t category, size_t sub);
    void buyButtonClick(UIButton& button);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;
    void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;

    [[nodiscard]] const std::vector<Category>& categories() const { return m_categories; }
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    [[nodiscard]] const std::string& selectedSub() const { return m_selectedSub; }
    [[nodiscard]] const Json& shownRows() const { return m_rows; }
    [[nodiscard]] engine::TableView* treeTable() const { return m_tree.get(); }
    [[nodiscard]] engine::TableView* goodsTable() const { return m_goods.get(); }
    [[nodiscard]] bool waiting() const { return m_waiting; }

private:
    void loadData();
    void onReply(const Json& payload);
    void refreshEntries();
    void showGoods(const std::string& subId);
    void showDetail(UIButton& face);

    engine::Size m_size;
    Json m_target;
    std::function<void()> m_onPurchase;
    std::vector<Category> m_categories;
    std::vector<Entry> m_entries;
    Json m_values = Json::object();
    Json m_rows = Json::array();
    std::string m_selectedSub;
    std::string m_wantedSub;
    int m_lastCategory = -1;
    bool m_selectedOnce = false;
    bool m_waiting = false;
    std::shared_ptr<engine::TableView> m_tree;
    std::shared_ptr<engine::TableView> m_goods;
    std::shared_ptr<engine::Node> m_panel;
};
