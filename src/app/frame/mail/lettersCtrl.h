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
// The pages loaded, the page total and the mails so far are module state,
// cleared when the list closes, so the next one starts from page 1.
class lettersCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    explicit lettersCtrl(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "lettersCtrl"; }
    void freeCustomData() override;
    static void resetValues();

    void loadingRequest(int page);
    [[nodiscard]] static bool showMorebutton() { return s_paging.showMorebutton(); }
    void loadingMoreButtonClick();
    // Runs the control of the mail at `index`, counted from 1.
    void buttonClickAtIndex(int index);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* getTable() const { return m_table.get(); }
    [[nodiscard]] engine::Label* messageLabel() const { return m_message.get(); }
    [[nodiscard]] static const Json& mails() { return s_mails; }
    [[nodiscard]] static const ListPaging& paging() { return s_paging; }

private:
    void onMails(const Json& reply);
    void onClaim(int index, const Json& reply);
    [[nodiscard]] float rowsHeight() const;

    static ListPaging s_paging;
    static Json s_mails;
    static int s_generation;                      // rebuilt rows never come back from an older build

    engine::Size m_size;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_message;
};
