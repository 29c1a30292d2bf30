#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class NamedEventListener;
class TableView;
}  // namespace engine
class HeadView;
class UIButton;

// The root of bottom tab 5: the items the player holds, as the server serves
// them, one row per item with an optional action button that the server names.
// A button opens the exchange shop, skill training, a role-skin screen or the
// rename dialog, or asks the server to carry its action out and merges the
// answer into the rows. The list is asked for every time the screen enters
// the scene. The rows and the busy flag are the screen's own; the static
// callbacks reach the live bag.
class BagCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 185;
    static constexpr float kListNarrower = 40;

    explicit BagCtrl(engine::Size size);

    void init() override;
    void onEnter() override;
    [[nodiscard]] const char* className() const override { return "BagCtrl"; }
    void itemSaleTapped() override { saleitemCallback(); }
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    // The item sale screen, full size without the tab bar, on the current tab's stack.
    static void saleitemCallback();
    // Reloads the live bag keeping its scroll offset: the close callback of codes 12 and 14.
    static void closeCallbackRequset();

    void segmentClickDataUpdate(const Json& rows);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static std::shared_ptr<BagCtrl> live();
    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_infoLabel.get(); }
    [[nodiscard]] UIButton* saleButton() const { return m_saleButton.get(); }

private:
    void loadList(bool keepOffset);
    void onList(const Json& payload, bool keepOffset);
    void onActionButton(UIButton& button);
    void rename(const Json& row);
    void defaultAction(UIButton& button, const Json& row);
    void onAction(const std::weak_ptr<UIButton>& tapped, const Json& payload);
    void removeRow(const Json& bid);

    engine::Size m_size;
    Json m_rows;                                  // absent until the first list
    bool m_busy = false;                          // a default action is on its way
    std::shared_ptr<engine::NamedEventListener> m_refreshAsked;
    std::shared_ptr<HeadView> m_head;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_infoLabel;
    std::shared_ptr<UIButton> m_saleButton;
};
