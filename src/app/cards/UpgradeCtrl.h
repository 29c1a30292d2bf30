#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class TableView;
}  // namespace engine
class IconTextNode;
class ProgressBar;
class UIButton;

// The level-up screen: the player picks up to ten materials for a card and sees
// the level, bar and stats they would bring, previewed from the server's level
// table; "/card/do_upgrade" feeds them.
class UpgradeCtrl : public BaseCtrl, public engine::TableViewDataSource {
public:
    static constexpr float kTopHeight = 276;
    static constexpr size_t kMaxPicks = 10;
    static constexpr int kDefaultAutoAddLevel = 20;

    UpgradeCtrl(engine::Size size, Json key);

    void init() override;
    [[nodiscard]] const char* className() const override { return "UpgradeCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<UpgradeCtrl> live();

    std::shared_ptr<engine::Node> updateInfoNode(engine::Size size, const Json& base);
    void initCurrentCardInfo(const Json& card, engine::Size size);
    void initBottomUI(engine::Size size);

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // The level that total experience `total` reaches from `level` under `cap`.
    [[nodiscard]] static int getCurrentLevelWithArray(const Json& table, int level, double total, int cap);
    [[nodiscard]] double getAllSelectedItemExpValue() const;
    // The bar's percentage at level `level` with `total`, 0 to 100.
    [[nodiscard]] static int barPercent(const Json& table, int level, double total);
    // Whether the card is full with the picks made so far.
    [[nodiscard]] bool isFull() const;
    [[nodiscard]] int cap() const;
    [[nodiscard]] const std::vector<size_t>& picks() const { return m_picks; }
    [[nodiscard]] const Json& materials() const { return m_stuff; }

    void autoAdd();
    void itemClick(UIButton& item);
    void upgrade();
    void refreshPreview();

    std::shared_ptr<engine::Node> topContent;
    std::shared_ptr<engine::Node> centerContent;
    std::shared_ptr<engine::TableView> tableView;
    std::shared_ptr<engine::Node> infoNode;
    std::shared_ptr<engine::Label> levelLalbel;
    std::shared_ptr<engine::Label> addlevelLalbel;
    std::shared_ptr<engine::Label> nickName;
    std::shared_ptr<ProgressBar> levelProgressNode;
    std::shared_ptr<engine::Label> moeny1Title;
    std::shared_ptr<IconTextNode> moneyNode1;
    std::shared_ptr<IconTextNode> moneyNode2;
    std::shared_ptr<UIButton> upgradeButton;
    std::shared_ptr<UIButton> autoAddButton;

private:
    void onInfo(const Json& data);
    void onUpgraded(const Json& data);
    void takeReply(const Json& data);
    void reloadList();
    [[nodiscard]] engine::Label* previewLabel(size_t position) const;
    static void toast(const std::string& text);

    Json m_card;
    Json m_stuff;                                 // null before the first reply
    Json m_levels = Json::object();
    std::vector<size_t> m_picks;                  // indices into m_stuff, in pick order
    std::string m_fullMessage;

    engine::Size m_size;
    Json m_key;
    float m_headHeight = 0;
};
