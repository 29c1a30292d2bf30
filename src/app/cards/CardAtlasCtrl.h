#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <optional>

namespace engine {
class TableView;
}
class HeadView;

// The card directory: the role cards (tab 1) and the equipment (tab 2) that the
// server lists, in groups. Every tab selection asks "/card/card_directory" again;
// an entry marked open shows its detail page by catalogue id.
class CardAtlasCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    explicit CardAtlasCtrl(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "CardAtlasCtrl"; }
    void freeCustomData() override;

    // The row height of a group of `count` entries at `row` on `tab`.
    [[nodiscard]] static float groupHeight(int tab, size_t count, size_t row);
    // Opens the detail page of an entry whose `open` is 1; nothing for others.
    static void selectedIndexCard(const Json& entry);
    void selectTab(int tab);

    [[nodiscard]] int currentTab() const { return m_tab; }
    [[nodiscard]] const std::optional<Json>& groups() const { return m_groups; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    std::shared_ptr<HeadView> topBar;
    std::shared_ptr<engine::Node> segmentBar;
    std::shared_ptr<engine::TableView> tableView;

private:
    void onDirectory(const Json& payload);

    std::optional<Json> m_groups;                 // none while a tab loads
    int m_tab = 1;

    engine::Size m_size;
};
