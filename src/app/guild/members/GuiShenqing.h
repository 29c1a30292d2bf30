#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "app/widgets/board/ListPaging.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class Label;
class TableView;
}

// The players who applied to join the player's guild, page by page, each
// accepted or rejected with one request; an answered applicant leaves the list
// once the server agrees. The information line speaks when the list is empty.
class GuiShenqing : public HeadBoardCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kHeightLess = 200;
    static constexpr float kTableNarrower = 50;
    static constexpr float kMoreRowHeight = 110;

    // payload: the hall's guild_apply_list reply.
    explicit GuiShenqing(Json payload);
    static std::shared_ptr<GuiShenqing> create(const Json& payload) { return BaseCtrl::create<GuiShenqing>(payload); }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiShenqing"; }
    void freeCustomData() override;

    [[nodiscard]] bool showMorebutton() const { return m_paging.showMorebutton(); }
    void loadMore();
    // Sends the record's `tag` (10 accept, 11 reject) for its `uid`.
    void answer(const Json& record);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // The content offset after a page made the rows `growth` higher: the new
    // rows in sight, one applicant row back.
    [[nodiscard]] static float pageOffset(float growth);

    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] const ListPaging& paging() const { return m_paging; }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_info.get(); }

private:
    void onPage(const Json& reply);
    void onAnswer(const Json& uid, const Json& reply);
    void showEmpty(const Json& msg);

    Json m_payload;
    Json m_rows = Json::array();
    ListPaging m_paging;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_info;
};
