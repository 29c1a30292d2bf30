#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>

namespace engine {
class TableView;
}
class UIButton;

// The forge's draft picker: the drafts of one tier in rows of four. A locked
// draft shows its tooltip; any other is asked for its detail, handed to the
// opener with the draft, and the picker closes.
class StolePaperCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    using Callback = std::function<void(const Json& draft, const Json& detail)>;

    StolePaperCtrl(Callback callback, int tier);

    void init() override;
    [[nodiscard]] const char* className() const override { return "StolePaperCtrl"; }
    void freeCustomData() override;

    void draftTap(UIButton& face);
    void close();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] UIButton* closeButton() const { return m_close.get(); }
    [[nodiscard]] const Json& rows() const { return m_rows; }

private:
    void onDrafts(const Json& reply);

    Callback m_callback;
    int m_tier;
    engine::Size m_size;
    Json m_rows = Json::array();
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<UIButton> m_close;
};
