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
// may set `limitCount`, fills it with setSelctedData and presents it. Each picker
// keeps its own rows and pick; the live one is the top picker, and the statics act on it.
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
    [[nodiscard]] static std::shared_ptr<selectCardCtrl> live();

    void setSelctedData(const Json& reply);

    // The most picks of a mode: one in the rebirth modes 4 and 5, else `limitCount`, else 6.
    [[nodiscard]] static int limitFor(int mode, std::optional<int> limitCount);
    [[nodiscard]] static std::string titleFor(int mode);
    // The live picker's picked rows, in pick order, and its shown rows.
    [[nodiscard]] static Json pickList();
    [[nodiscard]] static const Json& shownRows();
    [[nodiscard]] Json picks() const;

    // A tap on row `index` (from 0) whose check mark the cell has just flipped.
    static void rightButtonClick(size_t index, engine::Node& selectedState);
    void pickRow(size_t index, engine::Node& selectedState);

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

    Json m_preselection;
    Json m_rows = Json::array();                  // the shown rows
    std::vector<size_t> m_picks;                  // indices into m_rows, in pick order

    // A picker opened over a live one gives the live mark back to it when it closes.
    std::weak_ptr<selectCardCtrl> m_below;

    engine::Size m_size;
};
