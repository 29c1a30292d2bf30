#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/popups/OverGuideView.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

namespace engine {
class Label;
}

// The reward list dialog: the award's entries five a row on a board, with an OK
// and a close button. One list dialog is open at a time: the open one is the
// live view, and a newer dialog closes the older one.
class AwardPopView : public BaseCtrl, public engine::TableViewDataSource, public OverGuideView {
public:
    explicit AwardPopView(const Json& award);

    void init() override;
    [[nodiscard]] const char* className() const override { return "AwardPopView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void setDanmuData() override {}
    void freeCustomData() override { BaseCtrl::freeCustomData(); }

    [[nodiscard]] size_t getItemNumbers() const;
    [[nodiscard]] size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table,
                                                                          size_t idx) override;

    // The open dialog's award; null without one.
    [[nodiscard]] static const Json& moduleAward();
    [[nodiscard]] static std::shared_ptr<AwardPopView> moduleView();
    [[nodiscard]] const std::shared_ptr<engine::TableView>& tableView() const { return m_tableView; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& panel() const { return m_panel; }

    std::shared_ptr<engine::Label> titleLabel;

private:
    Json m_award;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::TableView> m_tableView;
};
