#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
}

// The invite panel, a modal view: the player's own invite code (only shown)
// and the server's explanation lines, two rows of a table filled when the
// invite reply arrives. Each panel keeps its reply and its built comments block.
class FriendSharedCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowWidth = 750;
    static constexpr float kCodeRowHeight = 310;
    static constexpr float kEmptyCommentsHeight = 200;

    FriendSharedCtrl() = default;
    void init() override;
    [[nodiscard]] const char* className() const override { return "FriendSharedCtrl"; }

    std::shared_ptr<engine::Node> createContentNode(engine::Size size);
    // The comments block of the reply, built once; null without `comment`.
    std::shared_ptr<engine::Node> createNode2WithSize();
    [[nodiscard]] float getNode2CellHeight();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_table.get(); }

private:
    void onInvite(const Json& reply);

    std::shared_ptr<engine::TableView> m_table;
    Json m_reply;
    std::shared_ptr<engine::Node> m_comments;
    int m_generation = 0;                         // a new reply never reuses rows of an older one
    bool m_loaded = false;
};
