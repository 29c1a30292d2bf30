#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>

class PropsDetialView;
namespace engine {
class NineSliceSprite;
class TableView;
}  // namespace engine

// Another player's profile and team: the popup asks the server for them by the
// tapped row's `uid`, `sid` and `sname`, shows the profile on its top panel and
// the team two cards a row below. Presented as a modal of the main frame, or put
// on a caller's own layer with `needRemove`, which then removes it on closing.
// Each popup keeps its own profile and team, so that a second one opened over
// the first (the chat layer stands above the modals) never changes the first.
class EnemyFormationCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 355;
    static constexpr float kGuildOffset = 30;

    EnemyFormationCtrl(engine::Size size, Json target);

    void init() override;
    [[nodiscard]] const char* className() const override { return "EnemyFormationCtrl"; }
    void freeCustomData() override;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // The frame's closing button.
    void closeButtonCallback();
    // Tips over the whole popup: a card's fighting tip, and an item's beside its slot.
    void showFightTips(const engine::Node& button, const Json& card);
    void showItemTip(const engine::Node& slot, const Json& entry);

    // The popup opened last, while it is open.
    [[nodiscard]] static std::shared_ptr<EnemyFormationCtrl> current();

    [[nodiscard]] float guildOffset() const { return g; }
    [[nodiscard]] const Json& userInfo() const { return m_userInfo; }
    [[nodiscard]] const Json& teamList() const { return m_teamList; }
    [[nodiscard]] engine::TableView* table() const { return tableView.get(); }
    [[nodiscard]] std::weak_ptr<engine::Node> tableNode() const;
    [[nodiscard]] engine::Node* profile() const { return m_profile.get(); }

    bool needRemove = false;

    // The reply of the profile request: the profile, the team, and the layout for a guild.
    void onUserInfo(const Json& data);

private:
    void layOut();                                // the panels and the table for the offset g
    void buildProfile();
    std::shared_ptr<PropsDetialView> tipBeside(const engine::Node& item);   // over the whole popup

    engine::Size m_size;
    Json m_target;
    Json m_userInfo = Json::object();
    Json m_teamList = Json::array();
    float g = 0;
    std::shared_ptr<engine::NineSliceSprite> m_profilePanel;
    std::shared_ptr<engine::NineSliceSprite> m_tableBackground;
    std::shared_ptr<engine::TableView> tableView;
    std::shared_ptr<engine::Node> m_profile;
};
