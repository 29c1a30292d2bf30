#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ColorLayer;
class Label;
class TableView;
}  // namespace engine
class UIButton;

// The material picker: a modal list of owned records from which the player ticks
// some for a growth or recycling operation, and hands them back to its opener. The
// opener asks for the list, creates the picker with its mode and previous pick,
// may set `limitCount`, fills it with setSelctedData and presents it. The pick and
// the rows are the module's: one picker works at a time.
class selectCardCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    // (mode, the picked rows in pick order)
    using Callback = std::function<void(int mode, const Json& picks)>;
    static constexpr float kRowHeight = 185;
    static constexpr int kDefaultLimit = 6;

    selectCardCtrl(Callback callback, int mode, Json preselection);
    static std::shared_ptr<selectCardCtrl> create(Callback callback, int mode, const Json& preselection = Json());

    void init() override;
    [[nodiscard]] const char* className() const override { return "selectCardCtrl"; }
    void freeCustomData() override;
    static void resetValues();
    [[nodiscard]] static std::shared_ptr<selectCardCtrl> live();

    void setSelctedData(const Json& reply);

    // The most picks of a mode: one in the rebirth modes 4 and 5, else `limitCount`, else 6.
    [[nodiscard]] static int limitFor(int mode, std::optional<int> limitCount);
    [[nodiscard]] static std::string titleFor(int mode);
    // The picked rows, in pick order.
    [[nodiscard]] static Json pickList();
    [[nodiscard]] static const Json& shownRows() { return s_rows; }

    // A tap on row `index` (from 0) whose check mark the cell has just flipped.
    static void rightButtonClick(size_t index, engine::Node& selectedState);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    std::shared_ptr<engine::ColorLayer> alphaLayer;
    Callback selectedCallback;
    int currentNumber = 1;
    std::optional<int> limitCount;
    std::shared_ptr<engine::TableView> tableView;
    std::shared_ptr<engine::Label> infoLabel;
    std::shared_ptr<UIButton> confirmButton;

private:
    void confirm();
    void close();
    void toast(const std::string& text);

    static Json s_rows;                           // the shown rows
    static std::vector<size_t> s_picks;           // indices into s_rows, in pick order
    static Json s_preselection;

    // A picker opened over a live one keeps that one's rows and picks aside, and gives
    // them (and the live mark) back when it closes, so neither wipes the other's pick.
    struct KeptState {
        Json rows;
        std::vector<size_t> picks;
        Json preselection;
    };
    std::weak_ptr<selectCardCtrl> m_below;
    KeptState m_kept;

    engine::Size m_size;
};
