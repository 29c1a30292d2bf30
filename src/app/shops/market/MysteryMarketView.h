/*
 * Declares the mystery market page, which is also the data source of its goods table: the table
 * asks it for the number, size and content of the cells, and `m_list` holds the rows behind them.
 * List requests carry a FollowUp, a pointer to an argumentless member, from `requestData` to
 * `onList`, so the caller picks the step tied to that request. The countdown, the counts and the
 * waiting mark are plain members, readable from outside through const getters.
 */
#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/core/Scheduler.h"
#include "engine/views/TableViewDataSource.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class StencilClip;
class TableView;
}
class UIButton;

// The mystery market: goods that the server draws and replaces on a timer or
// on a refresh, which the server charges (free, a ticket or diamonds). One
// waiting mark covers list requests and purchases: whatever comes while it is
// set is dropped, an automatic refresh too.
class MysteryMarketView : public BaseCtrl, public engine::TableViewDataSource {
public:
    using FollowUp = void (MysteryMarketView::*)();

    // `target` and both callbacks are taken by value, so the view can outlive the variables they
    // came from. An empty std::function throws when it is called, so each callback needs a test
    // before use.
    MysteryMarketView(engine::Size size, Json target, std::function<void()> closePage,
                      std::function<void()> onPurchase);

    void init() override;
    void onEnter() override;
    void onExit() override;
    [[nodiscard]] const char* className() const override { return "MysteryMarketView"; }
    void freeCustomData() override;

    void requestData(FollowUp followUp, Json params);
    void refreshCallback();
    void buyButtonClick(UIButton& button);
    void getGoldClick();
    void tick();

    size_t numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table, size_t idx) override;
    std::shared_ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView& table, size_t idx) override;

    // Refers to the stored list itself: whatever replaces `m_list` changes what the caller sees,
    // so copy it to keep a state.
    [[nodiscard]] const Json& rows() const { return m_list; }
    // This and the node getters below lend a raw pointer without ownership; it is null until the
    // member has been set.
    [[nodiscard]] engine::TableView* goodsTable() const { return m_table.get(); }
    [[nodiscard]] bool waiting() const { return m_waiting; }
    [[nodiscard]] int freeNumber() const { return m_freeNumber; }
    [[nodiscard]] int ticketNumber() const { return m_ticketNumber; }
    [[nodiscard]] int refreshTotalTimeNumber() const { return m_refreshTotalTimeNumber; }
    [[nodiscard]] int refreshCurrentTimeNumber() const { return m_refreshCurrentTimeNumber; }
    [[nodiscard]] int needDiamondNumber() const { return m_needDiamondNumber; }
    [[nodiscard]] engine::Label* timeLabel() const { return m_timeLabel.get(); }
    [[nodiscard]] engine::Label* priceLabel() const { return m_priceLabel.get(); }
    [[nodiscard]] engine::Node* freeLine() const { return m_freeLine.get(); }
    [[nodiscard]] engine::Node* ticketLine() const { return m_ticketLine.get(); }
    [[nodiscard]] UIButton* refreshButton() const { return m_refreshButton.get(); }
    [[nodiscard]] UIButton* getGoldButton() const { return m_getGold.get(); }
    // The lock lasts only for this expression, so the pointer stays valid only as long as another
    // owner keeps the node.
    [[nodiscard]] engine::Node* floatingChange() const { return m_floating.lock().get(); }
    [[nodiscard]] engine::Node* bigFace() const { return m_bigFace.get(); }
    [[nodiscard]] engine::StencilClip* faceClip() const { return m_faceClip.get(); }

private:
    void onList(const Json& payload, FollowUp followUp);
    void buildScreen();
    void updateScreen();
    void addBigFace();
    void showCounts();
    void stopTimer();

    engine::Size m_size;
    Json m_target;
    std::function<void()> m_closePage;
    std::function<void()> m_refreshMoney;
    // Starts as an array, so `rows()` gives an empty array and not null before a list has been
    // stored.
    Json m_list = Json::array();
    bool m_waiting = false;
    int m_freeNumber = 0;
    int m_ticketNumber = 0;
    int m_refreshTotalTimeNumber = 3600;
    int m_refreshCurrentTimeNumber = 0;
    int m_needDiamondNumber = 20;
    // An empty optional stands for no running timer, so no handle value has to be reserved for
    // that.
    std::optional<engine::Scheduler::Handle> schedulerEntry_Time;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<engine::Node> m_panel;
    std::shared_ptr<engine::Label> m_timeLabel, m_priceLabel, m_freeCount, m_ticketCount;
    std::shared_ptr<engine::Node> m_freeLine, m_ticketLine;
    std::shared_ptr<UIButton> m_refreshButton, m_getGold;
    // Weak, so this member does not keep the node alive; once its owners let go, `floatingChange`
    // returns null.
    std::weak_ptr<engine::Node> m_floating;
    std::shared_ptr<engine::StencilClip> m_faceClip;
    std::shared_ptr<engine::Node> m_bigFace;
};
