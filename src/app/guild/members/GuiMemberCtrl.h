#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class TableView;
}

// The members of a guild: the player's own (mode 0), with each member's
// contributions, last login and the actions the server grants over him, or
// another guild's (mode 1), read-only. A face opens the member's lineup. An
// action takes effect through the server's confirmation, whose answer on the
// membership path brings the new list.
class GuiMemberCtrl : public HeadBoardCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kHeightLess = 300;
    static constexpr float kTableNarrower = 50;

    // params: the list request's form parameters (none, or {gid}).
    GuiMemberCtrl(int mode, Json params);
    static std::shared_ptr<GuiMemberCtrl> create(int mode = 0, const Json& params = Json::object())
    {
        return BaseCtrl::create<GuiMemberCtrl>(mode, params);
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiMemberCtrl"; }
    void freeCustomData() override;

    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] int mode() const { return m_mode; }
    [[nodiscard]] const Json& list() const { return m_list; }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }

private:
    void onList(const Json& reply);
    void onAction(int type, const Json& uid);

    int m_mode;
    Json m_list = Json::array();
    Json m_params;
    std::shared_ptr<engine::TableView> m_table;
};
