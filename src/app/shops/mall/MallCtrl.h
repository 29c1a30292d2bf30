#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class TableView;
}
class HeadView;
class LuckDrawView;
class UIButton;

// The root of bottom tab 6: the lucky draws (diamond, soul, fragment and, when
// the server enables them, special draws) and the product shop, with a
// recharge button. The draw record, the product list and the chosen segment
// are the mall's own, gone when it closes. Every draw and
// purchase tap sends its own request; the common reply handling reveals what
// a draw yields.
class MallCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kProductRowHeight = 185;
    static constexpr float kCardHeight = 650;
    static constexpr float kFragmentHeight = 490;
    static constexpr float kLevelRaise = 216;     // players above level 30 start this far down
    static constexpr int kLevelLimit = 30;

    // args: absent, or {index 1 (draws) or 2 (products)}.
    MallCtrl(engine::Size size, Json args);

    void init() override;
    [[nodiscard]] const char* className() const override { return "MallCtrl"; }
    // Never the current controller: the socket's multi-login notice falls back to the main scene.
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void freeCustomData() override;

    void selectSegment(int segment);
    // A draw cell's button; fragment boxes open the fragment draw popup.
    void buttonClickAtIndex(UIButton& button, bool fromFragmentBox);
    // A product row's buy button, tagged with its row number from 1.
    void buttonClickAtIndex1(UIButton& button);
    void scaleButtonClick();                      // the recharge button

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // The draw cells' heights for a record at a list width; index 3 is 0 without the special cell.
    [[nodiscard]] static std::array<float, 4> drawHeights(const Json& record, float listWidth);
    // Where the draw list starts after the record loads: the content offset,
    // or nothing to stay at the top.
    [[nodiscard]] static std::optional<float> placementOffset(int shop, int level, const std::array<float, 4>& heights,
                                                              float viewHeight);

    [[nodiscard]] int segment() const { return m_segment; }
    [[nodiscard]] const std::optional<Json>& drawRecord() const { return m_record; }
    [[nodiscard]] const std::optional<Json>& products() const { return m_products; }
    [[nodiscard]] engine::TableView* getTable() const { return m_table.get(); }
    [[nodiscard]] UIButton* payButton() const { return m_payButton.get(); }
    [[nodiscard]] engine::Node* segmentBar() const { return m_segmentBar.get(); }
    [[nodiscard]] LuckDrawView* popup() const { return m_popup.lock().get(); }

private:
    void onDrawRecord(const Json& payload);
    void onProducts(const Json& payload);
    void onDraw(const Json& payload, const std::function<void(const Json&)>& refresh);
    void sendDraw(const Json& params, std::function<void(const Json&)> refresh);
    void placeList();
    void setListWidth(float width);

    std::optional<Json> m_record;
    std::optional<Json> m_products;
    int m_segment = 0;

    engine::Size m_size;
    Json m_args;
    std::shared_ptr<HeadView> m_head;
    std::shared_ptr<engine::Node> m_segmentBar;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<UIButton> m_payButton;
    std::weak_ptr<LuckDrawView> m_popup;
    float m_listHeight = 0;
};
