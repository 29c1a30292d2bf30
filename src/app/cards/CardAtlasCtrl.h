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
    static void resetValues();

    // The row height of a group of `count` entries at `row` on `tab`.
    [[nodiscard]] static float groupHeight(int tab, size_t count, size_t row);
    // Opens the detail page of an entry whose `open` is 1; nothing for others.
    static void selectedIndexCard(const Json& entry);
    void selectTab(int tab);

    [[nodiscard]] static int currentTab() { return s_tab; }
    [[nodiscard]] static const std::optional<Json>& groups() { return s_groups; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    std::shared_ptr<HeadView> topBar;
    std::shared_ptr<engine::Node> segmentBar;
    std::shared_ptr<engine::TableView> tableView;

private:
    void onDirectory(const Json& payload);

    static std::optional<Json> s_groups;          // none while a tab loads
    static int s_tab;

    engine::Size m_size;
};
