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
// invite reply arrives. The reply and the built comments block are module state.
class FriendSharedCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowWidth = 750;
    static constexpr float kCodeRowHeight = 310;
    static constexpr float kEmptyCommentsHeight = 200;

    FriendSharedCtrl() = default;
    void init() override;
    [[nodiscard]] const char* className() const override { return "FriendSharedCtrl"; }
    void freeCustomData() override;
    static void resetValues();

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

    static Json s_reply;
    static std::shared_ptr<engine::Node> s_comments;
    static int s_generation;                      // a new panel never reuses rows of an old one

    std::shared_ptr<engine::TableView> m_table;
    bool m_loaded = false;
};
