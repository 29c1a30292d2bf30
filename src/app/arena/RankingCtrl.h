#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
}
class UIButton;

// The leaderboards: three icon tabs, 1 the server's power board, 2 the exam
// scores, 3 the cross-server arena. A tab empties the panel area and asks its
// board; the panel comes with the reply, unless another tab was chosen
// meanwhile.
class RankingCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kStripTop = 133;       // the board starts this far below the top
    static constexpr float kIconCellWidth = 125;
    static constexpr float kIconCellHeight = 140;
    static constexpr int kTabs = 3;

    RankingCtrl(engine::Size size, int tab);
    void init() override;
    [[nodiscard]] const char* className() const override { return "RankingCtrl"; }
    void freeCustomData() override;

    // The tab clamped to 1..3; below 1 (or none) is 1.
    [[nodiscard]] static int clampTab(int tab);
    void selectedIndex(int tab);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] int currentTab() const { return m_tab; }
    [[nodiscard]] engine::Node* contentNode() const { return m_contentNode.get(); }
    [[nodiscard]] engine::TableView* iconStrip() const { return m_strip.get(); }

    // The board of `tab` came: its panel, unless another tab is current now.
    void onBoard(int tab, const Json& payload);

private:
    void iconTapped(UIButton& icon);
    engine::Size m_size;
    int m_openTab;
    int m_tab = 0;                                // 0 until the first selection, so that it always runs
    std::weak_ptr<UIButton> m_selected;           // the icon that shows the selection frame
    std::shared_ptr<engine::Node> m_contentNode;
    std::shared_ptr<engine::TableView> m_strip;
};
