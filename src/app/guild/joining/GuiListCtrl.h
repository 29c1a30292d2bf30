#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "app/widgets/board/ListPaging.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

class UIButton;
namespace engine {
class EditBox;
class Label;
class TableView;
}  // namespace engine

// The guilds of the server for a player without one: paged through a load-more
// row, searched by name, applied to row by row, and the way to found a guild,
// after which the player lands in its hall. Rows keep their apply state.
class GuiListCtrl : public HeadBoardCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kMoreRowHeight = 110;
    static constexpr size_t kSearchLength = 50;

    GuiListCtrl();
    static std::shared_ptr<GuiListCtrl> create() { return BaseCtrl::create<GuiListCtrl>(); }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiListCtrl"; }
    void freeCustomData() override;

    [[nodiscard]] bool showMorebutton() const { return m_paging.showMorebutton(); }
    void loadMore();
    void search();
    // Applies to the guild of the row at `tag` (from 1).
    void apply(int tag);
    void openCreate();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] const ListPaging& paging() const { return m_paging; }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_info.get(); }
    [[nodiscard]] engine::EditBox* searchBox() const { return m_searchBox.get(); }

private:
    void onFirstPage(const Json& reply);
    void onPage(const Json& reply);
    void onSearch(const Json& reply);
    void onApply(int tag, const Json& reply);
    void onCreateForm(const Json& reply);
    void onGuildIndex(const Json& reply);

    Json m_rows = Json::array();
    ListPaging m_paging;
    bool m_searched = false;                      // search results end paging for the dialog's life
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_info;
    std::shared_ptr<engine::EditBox> m_searchBox;
};
