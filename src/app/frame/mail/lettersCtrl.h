#pragma once

#include "app/core/BaseCtrl.h"
#include "app/widgets/board/ListPaging.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The mail list, pushed on the home tab's stack: mails loaded page by page
// through a load-more row; a mail's control claims it or opens an arena.
// Each list keeps its own pages loaded, page total and mails so far, so a
// new list starts from page 1.
class lettersCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    explicit lettersCtrl(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "lettersCtrl"; }

    void loadingRequest(int page);
    [[nodiscard]] bool showMorebutton() const { return m_paging.showMorebutton(); }
    void loadingMoreButtonClick();
    // Runs the control of the mail at `index`, counted from 1.
    void buttonClickAtIndex(int index);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_table.get(); }
    [[nodiscard]] engine::Label* messageLabel() const { return m_message.get(); }
    [[nodiscard]] const Json& mails() const { return m_mails; }
    [[nodiscard]] const ListPaging& paging() const { return m_paging; }

private:
    void onMails(const Json& reply);
    void onClaim(int index, const Json& reply);
    [[nodiscard]] float rowsHeight() const;

    engine::Size m_size;
    ListPaging m_paging;
    Json m_mails = Json::array();
    int m_generation = 0;                         // rebuilt rows never come back from an older build
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_message;
};
