/*
 * Keeps the state of a rewards screen and acts as a data source for tables. It holds one left
 * table and two right ones, and since the row callbacks receive the table being asked about, a
 * single object can answer for several. What is on show is described by a selected index, a shown
 * level and the JSON rows and badges. Clicks come in through the two click methods and replies
 * through requestFinishAlertCallback.
 */
#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Label;
class Sprite;
class TableView;
}  // namespace engine
class RichTextHolder;
class UIButton;
class VipAwardCell;

// The VIP rewards screen: the VIP levels on the left, the chosen level's
// rewards with their claim states on the right. Level 99 is the summary page,
// a list of headed sections. The levels, rows, badges and choice are the
// screen's own.
class VIPAwardCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr int kSummaryLevel = 99;
    static constexpr float kLeftRowHeight = 80;
    static constexpr float kRowHeight = 136;
    static constexpr float kHeaderRowHeight = 100;

    VIPAwardCtrl();

    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;
    [[nodiscard]] const char* className() const override { return "VIPAwardCtrl"; }

    void getAwardVipListStart(const std::optional<Json>& params = std::nullopt);
    void createRightTable();
    void createRightTable1();
    [[nodiscard]] static std::string getVipLabel(int level);
    void leftcellClickButton(size_t index);
    // Takes the same arguments as VipAwardCell::ClaimCallback, so a row's claim click can be
    // forwarded here unchanged.
    void rightCellButtonClick(VipAwardCell& row, engine::Node& claimButton);
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // This and the getters below lend a pointer without sharing ownership; it is null while the
    // member is still empty.
    [[nodiscard]] engine::TableView* leftTable() const { return m_leftTable.get(); }
    [[nodiscard]] engine::TableView* rightTable() const { return m_rightTable.get(); }
    [[nodiscard]] engine::TableView* rightTable1() const { return m_rightTable1.get(); }
    [[nodiscard]] engine::Label* rightTitle() const { return m_rightTitle.get(); }
    [[nodiscard]] engine::Sprite* headerArt() const { return m_headerArt.get(); }
    [[nodiscard]] RichTextHolder* richText() const { return m_richText.get(); }
    [[nodiscard]] int selectedIndex() const { return m_selected; }
    [[nodiscard]] int shownLevel() const { return m_shownLevel; }
    [[nodiscard]] int claimLevel() const { return m_claimLevel; }
    [[nodiscard]] const Json& rows() const { return m_rows; }

private:
    void onAwardList(const Json& payload);
    // Tests the shown level and not the selected index, so an m_selected of 99 would not count as
    // the summary.
    [[nodiscard]] bool onSummary() const { return m_shownLevel == kSummaryLevel; }
    [[nodiscard]] engine::TableView* shownTable() const;
    [[nodiscard]] std::shared_ptr<engine::TableView> makeRightTable(float shorter, const char* name);
    void fillLeftRow(engine::TableViewCell& cell, size_t index);
    void markClaimed(const Json& id);   // the row of that id on the shown page
    void reloadLeft();
    void showFaceTip(VipAwardCell& row, UIButton& face);

    // Starts without a value, whereas the badges and rows start as an empty object and an empty
    // array.
    std::optional<Json> m_menu;
    Json m_badges = Json::object();
    Json m_rows = Json::array();
    int m_selected = 0;
    int m_shownLevel = 0;
    int m_claimLevel = 1;

    engine::Size m_size;
    engine::Size m_rightCSize;
    std::shared_ptr<engine::TableView> m_leftTable, m_rightTable, m_rightTable1;
    std::shared_ptr<engine::Node> m_rightContentNode;
    std::shared_ptr<engine::Label> m_rightTitle;
    // The last claim of a level page, for a popup's follow-up claim request.
    struct PendingClaim {
        int level = 0;
        Json id;
    };
    // Being optional, it tells "no claim" apart from a claim with level 0. It holds the id by
    // value, so it does not depend on the row staying in the list.
    std::optional<PendingClaim> m_pendingClaim;
    std::shared_ptr<engine::Sprite> m_headerArt;
    std::shared_ptr<RichTextHolder> m_richText;
};
