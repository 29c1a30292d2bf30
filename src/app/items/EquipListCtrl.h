#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Listener;
class TableView;
}  // namespace engine
class EquipCell;
class HeadView1;
class UIButton;

// What the player owns of one family, in one or two segments: role cards and
// card fragments (showType 1), equipment and equipment fragments (2), or
// stones (3). A row opens the detail page, the level-up screen, equipment
// strengthening or stone composition, or combines a fragment; the top button
// opens the sale or dismantle screen; the bag bar buys room. Other screens
// announce changes with "need_refresh_equipList", whose data "1" reloads from
// the top and anything else keeps the scroll offset. Each list keeps its own
// segment, body, rows and reload mode; the static top-button action reaches
// the live list.
class EquipListCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 172;
    static constexpr float kBottomMargin = 60;    // empty room after the last row when the rows overflow

    EquipListCtrl(engine::Size size, Json options);

    void init() override;
    [[nodiscard]] const char* className() const override { return "EquipListCtrl"; }
    void saleButtonTapped() override { openSaleScreen(); }
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    // The top button's action, for the last list built: the sale or dismantle screen.
    static void scaleButtonClick();

    // The first segment: 2 for cards while `role` of `remind` is 1, for equipment while `equip` is 1.
    [[nodiscard]] static int startSegment(int showType);
    // The right-hand button kind of a segment's rows; 0 for none.
    [[nodiscard]] static int buttonKind(int showType, int segment);

    // The info line of an empty list (and of the pickers): yellow, wrapping at the screen width less 60,
    // hung by its top centre.
    [[nodiscard]] static std::shared_ptr<engine::Label> createInfoLabel(float screenWidth);

    void segmentSelected(int segment);
    void sendListRequest();
    // Reloads the rows; keepOffset keeps the scroll position. Applies the bottom margin.
    void reloadList(bool keepOffset);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static std::shared_ptr<EquipListCtrl> live();
    [[nodiscard]] int showType() const { return m_showType; }
    [[nodiscard]] int segment() const { return m_segment; }
    [[nodiscard]] const Json& requestBody() const { return m_body; }
    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] const std::string& updateType() const { return m_updateType; }

    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_infoLabel.get(); }
    [[nodiscard]] engine::Node* bagBar() const { return m_bagBar.get(); }
    [[nodiscard]] engine::Label* bagLabel() const { return m_bagLabel.get(); }
    [[nodiscard]] UIButton* topButton() const { return m_topButton.get(); }
    [[nodiscard]] engine::Node* segmentBar() const { return m_segmentBar.get(); }

private:
    void onList(const Json& payload);
    void showBagNumber(const Json& payload);
    void buyBagRoom();
    void onRowButton(size_t row, int kind);
    void onFaceTap(size_t row);
    void combine(size_t row);
    void onCombined(size_t row, const Json& payload);
    void showItemTip(size_t row);
    void applyBottomMargin();
    void buildBagBar();
    // The top button's action for this list.
    void openSaleScreen() const;

    engine::Size m_size;
    Json m_options;
    int m_showType = 1;
    int m_segment = 1;
    Json m_body;                                  // the current request body
    Json m_segmentBody;                           // the segment's own body, for the top button
    Json m_rows = Json::array();
    std::string m_updateType = "1";
    std::shared_ptr<HeadView1> m_topBar;
    std::shared_ptr<engine::Node> m_segmentBar;
    std::shared_ptr<UIButton> m_topButton;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_infoLabel;
    std::shared_ptr<engine::Node> m_bagBar;
    std::shared_ptr<engine::Label> m_bagLabel;
    std::shared_ptr<engine::Listener> m_refreshListener;
};
