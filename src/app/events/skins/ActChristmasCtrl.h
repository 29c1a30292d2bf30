#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The card picker of a role-skin bag item: the cards the skin can go on, as
// EquipCell rows with a choose button. Choosing a card asks for the skin's
// info, closes the picker and opens the skin screen, handing it the close
// callback the picker was given. Closing the picker itself runs no callback.
class ActChristmasCtrl : public HeadBoardCtrl, public engine::TableViewDataSource {
public:
    using CloseCallback = std::function<void()>;

    static constexpr float kBoardShorter = 200;   // the board is this much lower than the display
    static constexpr float kRowHeight = 185;
    static constexpr int kChooseButton = 6;

    ActChristmasCtrl(Json item, CloseCallback closeCallback);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ActChristmasCtrl"; }
    void freeCustomData() override;

    void onRequestCall(const Json& answer);
    void rightButtonClick(size_t row, int kind);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] static std::shared_ptr<ActChristmasCtrl> live();
    [[nodiscard]] const Json& list() const { return m_list; }
    [[nodiscard]] engine::TableView* tableView() const { return m_table.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_info.get(); }

private:
    Json m_item;
    CloseCallback m_closeCallback;
    Json m_list = Json::array();
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_info;
};
