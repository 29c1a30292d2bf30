#pragma once

#include "app/cards/SkillDetailCell1.h"
#include "app/cards/SkillTrainPage.h"
#include "app/core/BaseCtrl.h"
#include "app/core/MarketRefreshView.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class TableView;
}
class SkillDetailCell;
class UIButton;

// The skill screen, a modal view: a strip of the cards whose skills can grow,
// and for the selected card a page of two tabs, training ("/card/role_skill_train",
// "/card/do_role_skill_train") and book learning (switchLearn, learnBook). The
// server decides everything; each training and learned book bursts over the
// card's skills.
class SkillDetailCtrl : public BaseCtrl, public engine::TableViewDataSource, public MarketRefreshView {
public:
    using CloseCallback = std::function<void()>;
    static constexpr float kStripHeight = 150;
    static constexpr engine::Size kStripCell{125, 140};
    static constexpr const char* kBurstPlist = "animation/qianghua_ani.plist";

    // The strip and the selected card for a given card (null: none) over the team.
    struct Candidates {
        std::vector<Json> strip;
        Json selected = Json::object();
    };
    [[nodiscard]] static Candidates chooseCandidates(const Json& card, const Json& team);

    SkillDetailCtrl(engine::Size size, Json card, CloseCallback closeCallback = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "SkillDetailCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<SkillDetailCtrl> live();

    void switchTapBack(int tab);
    void startRequestPageDataByLearn();
    void startRequestPageData();
    // The market's refresh: the learning page again, applied while the learning tab shows.
    void skillDetailCtrlUpdatByBuy() override;
    void learnSendMsg(const Json& type, const Json& bookBid, const Json& cid);
    void r_learnSendMsg(const Json& payload);
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] const std::optional<SkillTrainPage>& page() const { return m_page; }
    [[nodiscard]] const std::vector<Json>& candidates() const { return m_candidates; }
    [[nodiscard]] const Json& selectedCard() const { return m_selected; }

    size_t numberOfCellsInTableView1();
    std::shared_ptr<engine::Node> createItem(const Json& card, size_t index, engine::TableView& table);
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex1(engine::TableView& table, size_t idx);
    [[nodiscard]] static engine::Size cellSizeForTable1() { return kStripCell; }

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // The burst over a first row: with a payload, the training refresh too (training tab only).
    void playBurst(SkillDetailCell* cell, const std::optional<Json>& payload);
    void showTips(UIButton& face);

    std::shared_ptr<engine::TableView> tableView1;   // the card strip
    std::shared_ptr<engine::TableView> tableView;    // the page

private:
    void selectStripCard(Json card);   // a copy: the strip's reload frees the tapped button's record
    void requestPage(int tab, int restoreTab);
    void onTrain(SkillDetailCell& cell);
    void redrawBookRow();
    [[nodiscard]] SkillDetailCell* firstRow() const;
    [[nodiscard]] Json pageParams() const;
    // A book row's learn handler, bound weakly to this screen.
    [[nodiscard]] SkillDetailCell1::Learn learnHandler();

    std::optional<SkillTrainPage> m_page;         // the kept page
    int m_pageTab = 1;                            // the tab the kept page was asked for
    std::vector<Json> m_candidates;
    Json m_selected = Json::object();
    int m_tab = 1;                                // 1 training, 2 learning

    engine::Size m_size;
    Json m_card;
    CloseCallback m_closeCallback;
};
