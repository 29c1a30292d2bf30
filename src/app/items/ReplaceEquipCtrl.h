#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The slot picker: the candidates for one slot of the team (a role card for
// a team slot, an equipment or a stone for a card's tile) as EquipCell rows.
// A row's button asks the server to put that record into the slot; the new
// team comes back in the reply's common fields, and the picker then returns
// the tab to its root. showType 10 only hands the record to onPicked.
class ReplaceEquipCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    using Picked = std::function<void(const Json& record)>;

    static constexpr float kRowHeight = 172;
    static constexpr float kListGap = 13;         // the list's top below the head
    static constexpr float kListShorter = 26;
    static constexpr float kInfoDrop = 33;
    static constexpr float kPopDelay = 0.2f;      // from a pick's success to the pop to the root

    ReplaceEquipCtrl(engine::Size size, Json options, Json position, Picked onPicked = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "ReplaceEquipCtrl"; }
    void freeCustomData() override;

    // The head title of a showType; the support picker's is empty for 1.
    [[nodiscard]] virtual std::string titleText() const;
    // The row button kind of a showType.
    [[nodiscard]] static int buttonKind(int showType);
    // The body of the pick request for a chosen record.
    [[nodiscard]] virtual Json pickBody(const Json& record) const;

    void pick(size_t row);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] int showType() const { return m_showType; }
    [[nodiscard]] const Json& rows() const { return m_rows; }
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_infoLabel.get(); }
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }

protected:
    [[nodiscard]] virtual std::string listPath() const { return "chooseCardList"; }
    [[nodiscard]] virtual std::string pickPath() const { return "cardDoActive"; }
    virtual void onList(const Json& payload);

    [[nodiscard]] const Json& parmter() const { return m_parameter; }
    [[nodiscard]] const Json& position() const { return m_position; }

private:
    void onPickDone(const Json& payload);

    engine::Size m_size;
    int m_showType = 0;
    Json m_parameter;
    Json m_position;
    Picked m_onPicked;
    Json m_rows = Json::array();
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_infoLabel;
    std::shared_ptr<engine::Label> m_title;
};
