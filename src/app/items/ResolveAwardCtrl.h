#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
class TableView;
}  // namespace engine
class UIButton;

// The preview dialog of a dismantle or rebirth: what the server would grant, in
// rows of five, with Cancel and Confirm. Confirm hands the request's parameters
// back to the opener and leaves the dialog open; the opener closes it.
class ResolveAwardCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    using ConfirmCallback = std::function<void(const Json& params)>;
    static constexpr int kPerRow = 5;
    static constexpr float kRowHeight = 174;
    static constexpr float kBoardHeight = 540;

    ResolveAwardCtrl(Json payload, Json params, ConfirmCallback onConfirm);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ResolveAwardCtrl"; }
    void freeCustomData() override;

    // The payload's rewards: an array is the list itself, an object gives its `list`.
    [[nodiscard]] static Json rewardsOf(const Json& payload);
    // The payload's `title` when it is an object that has one, else the default caption.
    [[nodiscard]] static std::string titleOf(const Json& payload);
    [[nodiscard]] static size_t getItemNumbers(size_t items) { return (items + kPerRow - 1) / kPerRow; }
    [[nodiscard]] static float boxHeight(size_t items) { return getItemNumbers(items) <= 1 ? 200 : 230; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Node* box() const { return m_box.get(); }
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] UIButton* cancelButton() const { return m_cancel.get(); }
    [[nodiscard]] UIButton* confirmButton() const { return m_confirm.get(); }
    [[nodiscard]] UIButton* closeButton() const { return m_close.get(); }

private:
    void close();

    Json m_payload;
    Json m_params;
    Json m_rewards;
    ConfirmCallback m_onConfirm;
    std::shared_ptr<engine::Node> m_box;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<UIButton> m_cancel;
    std::shared_ptr<UIButton> m_confirm;
    std::shared_ptr<UIButton> m_close;
};
