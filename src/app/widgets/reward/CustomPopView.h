#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/popups/OverGuideView.h"
#include "app/widgets/reward/CustomPopMessage.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>

class CellButton;

// The pick-one dialog of a type-6 popup: entries five a row, one of them checked,
// and a confirm button that hands on the button's event with the pick's `ico` as
// `item_id`. Read-only, it is a preview: taps pick nothing and confirm closes it.
class CustomPopView : public BaseCtrl, public engine::TableViewDataSource, public OverGuideView {
public:
    // onConfirm(0, event, done); done closes this dialog.
    using ConfirmCallback = std::function<void(int index, const Json& event, std::function<void()> done)>;

    CustomPopView(const Json& message, ConfirmCallback onConfirm = {}, bool readOnly = false);

    void init() override;
    [[nodiscard]] const char* className() const override { return "CustomPopView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void setDanmuData() override {}
    void freeCustomData() override { BaseCtrl::freeCustomData(); }

    // Makes entry `index` the pick (not read-only); the table keeps its scroll offset.
    void pick(size_t index);
    void confirm();

    [[nodiscard]] size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table,
                                                                          size_t idx) override;

    [[nodiscard]] std::optional<size_t> pickedIndex() const { return m_picked; }
    [[nodiscard]] bool isReadOnly() const { return m_readOnly; }
    [[nodiscard]] const CustomPopMessage& message() const { return m_message; }
    [[nodiscard]] const std::shared_ptr<engine::TableView>& tableview() const { return m_tableview; }
    [[nodiscard]] const std::shared_ptr<CellButton>& confirmButton() const { return m_confirm; }

private:
    void closeSelf();                              // done of a confirm: this dialog closes, not another

    CustomPopMessage m_message;
    ConfirmCallback m_onConfirm;
    bool m_readOnly;
    std::optional<size_t> m_picked;
    std::shared_ptr<engine::TableView> m_tableview;
    std::shared_ptr<CellButton> m_confirm;
};
