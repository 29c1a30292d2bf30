#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/views/TableViewDataSource.h"
#include "engine/views/TableViewDelegate.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class TableView;
}
class UIButton;

// The buddy screen's card picker, a modal view: the candidate cards for a
// place, each row with a button that puts its card in. 0.2 s after a success
// the caller hears of it and the picker closes itself. The picker on screen is
// the live one; it keeps the `parmter` it was opened with.
class FirendSelectedCard : public BaseCtrl, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using Picked = std::function<void(const Json& payload)>;
    static constexpr float kRowHeight = 172;

    FirendSelectedCard(engine::Size size, const Json& args, Picked onPicked);
    void init() override;
    [[nodiscard]] const char* className() const override { return "FirendSelectedCard"; }
    void freeCustomData() override;

    [[nodiscard]] static std::shared_ptr<FirendSelectedCard> current();
    [[nodiscard]] const Json& parmter() const { return m_parmter; }
    void setCellShowData(const Json& payload);

    [[nodiscard]] size_t numberOfCellsInTableView(engine::TableView& table) override;
    [[nodiscard]] engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table,
                                                                          size_t idx) override;
    void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;   // a console line

    std::shared_ptr<engine::TableView> tableView;
    std::shared_ptr<engine::Label> infoLabel;
    Json candidates = Json::array();

private:
    void onList(const Json& payload);
    void pick(size_t index);
    void onPick(const Json& payload);
    void close();

    Json m_parmter;

    engine::Size m_size;
    Picked m_onPicked;
};
