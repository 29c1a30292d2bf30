#pragma once

#include "app/core/BaseCtrl.h"
#include "app/events/promotions/ActivityCellMager.h"
#include "app/events/promotions/PromotionCell.h"
#include "app/events/promotions/PromotionPage.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class TableView;
}
class HeadView1;

// The promotion pages: a menu strip of pages, a head banner and a body of
// server-described cells. A menu press asks for its page; a cell button runs
// its action, and a reply that asks for a refresh redraws the body in place.
class ActivityList : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kBandHeight = 140;
    static constexpr float kBandAlpha = 90;
    static constexpr engine::Size kMenuCell{125, 140};
    static constexpr float kMenuInset = 60;
    static constexpr float kArrowInset = 22;
    static constexpr float kHeadHeight = 280;

    explicit ActivityList(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ActivityList"; }
    void freeCustomData() override;

    // Asks for a page: `parms`, when given, become the parameters in use.
    void refreshRequest(const std::optional<Json>& parms = std::nullopt, bool keepOffset = false);
    void requestFinishAlertCallback(const Json& reply, const std::string& url) override;
    // Replaces the child named "activitybgImg" with a sprite of `path` at the screen's centre.
    void setBackgroundImage(const std::string& path, bool fitWidth, int z = -1);

    // onEvent of the body cells: what 1 a button, what 2 a face.
    void onCellEvent(int type, engine::Node& node, int what);
    void selectMenu(size_t index);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    [[nodiscard]] engine::TableView* menuTable() const { return tableView.get(); }
    [[nodiscard]] engine::TableView* bodyTable() const { return tableView1.get(); }
    [[nodiscard]] PromotionCell* head() const { return headView.get(); }
    [[nodiscard]] const Json& menuItems() const { return topMenus; }
    [[nodiscard]] const Json& page() const { return curData; }
    [[nodiscard]] const Json& parameters() const { return defaultParm; }
    [[nodiscard]] size_t selectedIndex() const { return m_selected; }

private:
    void onPage(const Json& payload, bool keepOffset);
    void reloadBody(bool keepOffset);
    [[nodiscard]] std::shared_ptr<engine::TableViewCell> menuCell(engine::TableView& table, size_t idx);
    [[nodiscard]] const Json& bodyRows() const;

    engine::Size m_size;
    std::shared_ptr<HeadView1> topBar;
    std::shared_ptr<PromotionCell> headView;
    std::shared_ptr<engine::TableView> tableView;
    std::shared_ptr<engine::TableView> tableView1;
    Json topMenus = Json::array();
    Json curData;
    Json defaultParm = Json::object();
    size_t m_selected = 0;     // from 0: the first item
    std::map<size_t, engine::Size> m_cellSizes;
};
