#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class TableView;
class TouchListener;
}

// The bids of the bidding phase, nickname and amount, on a small panel whose
// lower-left corner is at the given point. A tap anywhere closes it; a drag,
// such as scrolling the list, does not. It never becomes the current screen.
class GuiBidHistoryCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr engine::Size kPanelSize{400, 400};
    static constexpr float kRowHeight = 45;
    static constexpr float kTapSlop = 10;        // farther than this from where it began, a touch is a drag

    // point: {x, y} of the panel's lower-left corner; reply: the bid log payload.
    GuiBidHistoryCtrl(engine::Vec2 point, Json reply);
    static std::shared_ptr<GuiBidHistoryCtrl> create(engine::Vec2 point, const Json& reply)
    {
        return BaseCtrl::create<GuiBidHistoryCtrl>(point, reply);
    }

    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiBidHistoryCtrl"; }
    void freeCustomData() override;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] engine::Node* panel() const { return m_panel.get(); }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }

private:
    engine::Vec2 m_point;
    Json m_reply;
    Json m_rows = Json::array();
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::TouchListener> m_closeListener;
};
