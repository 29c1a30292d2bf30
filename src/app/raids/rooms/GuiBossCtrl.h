#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Label;
class TableView;
}  // namespace engine

// The guild boss room list, a modal board: how many bosses are still alive out
// of how many, and one row per room with its challenge button. It follows the
// room pushes (161) while it is open. The reply and its rooms are the list's
// own.
class GuiBossCtrl : public HeadBoardCtrl, public engine::TableViewDataSource {
public:
    using Reopen = std::function<void(int operateType)>;

    static constexpr float kRowHeight = 180;
    static constexpr const char* kRulesImage = "uiHome/ico_act_21.png";

    // `reply` is the list reply ({list, boss_num, max_boss_num}); `callBack`
    // opens the list again and goes to every row's raid.
    GuiBossCtrl(Json reply, Reopen callBack);
    static std::shared_ptr<GuiBossCtrl> create(const Json& reply, Reopen callBack)
    {
        return BaseCtrl::create<GuiBossCtrl>(reply, std::move(callBack));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiBossCtrl"; }
    void freeCustomData() override;

    void addSocket() override;
    void removeSocket() override;
    void socketReceiveCallback(int packetType, const Json& body) override;

    void updateBossNum(const Json& reply);
    void setInfo();
    // The first room whose `no` equals `no` as it comes (5 never matches "5"), and its index.
    [[nodiscard]] std::optional<size_t> getRoomByNo(const Json& no) const;
    void updateListData(const Json& body);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] const Json& rooms() const { return m_rooms; }
    [[nodiscard]] engine::TableView* table() const { return m_table.get(); }
    [[nodiscard]] engine::Label* countLabel() const { return m_count.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_info.get(); }

    Reopen callBack;

private:
    Json m_reply;
    Json m_rooms = Json::array();

    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Label> m_count;
    std::shared_ptr<engine::Label> m_info;
};
