#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Node;
class TableView;
}  // namespace engine

// Stone composition: the stone levels on the left, red-dotted where something
// can be composed, and the chosen level's stones on the right, each with the
// owned count and a compose button. The recipe list is cached in the store
// and asked for again, with its version, every time the screen enters the
// display; the owned counts come with every reply. Each screen keeps its own
// levels, counts and flags.
class ComposeStoneCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kLevelWidth = 200;
    static constexpr float kLevelRowHeight = 86;
    // 230 would leave the compose button over the lowest line of the face (its info): the row
    // holds the face and, under it, the button.
    static constexpr float kGridRowHeight = 256;
    static constexpr int kPerRow = 3;
    static constexpr int kDefaultLimit = 3;

    explicit ComposeStoneCtrl(engine::Size size);

    void init() override;
    void onEnter() override;
    [[nodiscard]] const char* className() const override { return "ComposeStoneCtrl"; }
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    // How many stones one composition takes; absent, not a number or not above 0 counts as 3.
    [[nodiscard]] static int combinLimit(const Json& reply);
    // A level can compose when one of its entries' owned count, looked up under `cid`, reaches the limit.
    [[nodiscard]] static bool isMarked(const Json& level, const Json& myStone, int limit);
    // The first marked level, else 0.
    [[nodiscard]] static size_t firstMarked(const Json& levels, const Json& myStone, int limit);
    // The grid's rows for n entries.
    [[nodiscard]] static size_t gridRows(size_t entries) { return (entries + kPerRow - 1) / kPerRow; }

    void selectLevel(size_t index);
    void compose(const Json& entry);
    void closeClick();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static std::shared_ptr<ComposeStoneCtrl> live();
    [[nodiscard]] const Json& levels() const { return m_levels; }
    [[nodiscard]] const Json& myStone() const { return m_myStone; }
    [[nodiscard]] size_t selected() const { return m_selected; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool changed() const { return m_changed; }
    [[nodiscard]] engine::TableView* levelTable() const { return m_levelTable.get(); }
    [[nodiscard]] engine::TableView* gridTable() const { return m_gridTable.get(); }
    [[nodiscard]] engine::Node* panel() const { return m_panel.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_infoLabel.get(); }

private:
    void cacheRequest();
    void onStones(const Json& reply, const std::optional<Json>& cached);
    void onComposed(const Json& payload);
    void refreshCounts();
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> levelCell(engine::TableView& table, size_t idx);
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> gridCell(engine::TableView& table, size_t idx);
    void showTip(const engine::Node& face, const Json& entry);

    engine::Size m_size;
    Json m_levels = Json::array();
    Json m_myStone = Json::object();
    int m_limit = kDefaultLimit;
    size_t m_selected = 0;
    Json m_entries = Json::array();               // the chosen level's `right`
    bool m_busy = false;
    bool m_changed = false;                       // survives every entry until the screen closes
    std::shared_ptr<engine::TableView> m_levelTable;
    std::shared_ptr<engine::TableView> m_gridTable;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::Label> m_infoLabel;
};
