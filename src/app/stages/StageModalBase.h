#pragma once

#include "app/core/BaseCtrl.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class TableView;
}  // namespace engine
class RewardFaceList;
class UIButton;

// What the normal stage modal and the copy/activity stage modal share: the dim
// and the board, the reward panel with its list, EXP and money, the ticket row
// "need/held", the fight and sweep buttons laid out by the record's `sweep`, the
// sweep button restored by replacing it, and the in-flight marks. A mark ends with
// its request, also when the road handles the reply's status itself.
class StageModalBase : public BaseCtrl {
public:
    static constexpr int kFightTag = 2;
    static constexpr int kSweepTag = 3;
    static constexpr engine::Size kCellSize{128, 160};
    static constexpr float kSweepHold = 0.5f;     // the sweep button stays dead this long after a sweep

    explicit StageModalBase(Json stage);
    ~StageModalBase() override;

    [[nodiscard]] const Json& stageData() const { return m_stage; }
    [[nodiscard]] UIButton* fightButton() const { return m_fightButton.get(); }
    [[nodiscard]] UIButton* sweepButton() const { return m_sweepButton.get(); }
    [[nodiscard]] UIButton* formationButton() const { return m_formationButton.get(); }
    [[nodiscard]] engine::Node* ticketRow() const { return m_ticketRow.get(); }
    [[nodiscard]] engine::Label* ticketLabel() const { return m_ticketLabel.get(); }
    [[nodiscard]] engine::Label* expLabel() const { return m_expLabel.get(); }
    [[nodiscard]] engine::Label* moneyLabel() const { return m_moneyLabel.get(); }
    [[nodiscard]] engine::TableView* rewardList() const { return m_table.get(); }
    [[nodiscard]] bool fightInFlight() const { return m_fighting; }
    [[nodiscard]] bool sweepInFlight() const { return m_sweeping; }

protected:
    // The dim over the screen and the board (`board` high, its centre `drop` below the
    // modal's); the modal is the screen's width and `height` high and swallows touches.
    void buildFrame(float height, float board, float drop);
    void addCloseButton(engine::Vec2 at);
    virtual void closeTapped();                   // the modal goes, by identity
    // The reward panel, its top left at `topLeft`, `width` wide.
    void buildRewardPanel(engine::Vec2 topLeft, float width);
    void buildButtons(float y);                   // both hidden, centres `y` above the bottom
    void buildTicketRow();
    void buildFormationButton(engine::Vec2 at);
    // Lays the buttons out for a sweep state; false for a state other than 0, 1 or 2.
    bool layoutButtons(int sweep);
    void showTickets(const Json& held);           // "need/held", an absent count as ""
    void showRewards();                           // the list and the EXP and money values
    void restoreSweepButton();                    // a new active button in place of the greyed one
    void showSweepBoard(const Json& payload);     // the card-gain sound and the sweep board
    void runAfter(float seconds, std::function<void()> step);

    // A fight tap: nothing while a fight is on its way or canFight() says no.
    void fight();
    void sweep();

    [[nodiscard]] virtual bool canFight() const { return true; }
    virtual void beforeFight() {}
    [[nodiscard]] virtual std::string fightPath() const = 0;
    [[nodiscard]] virtual std::string sweepPath() const = 0;
    [[nodiscard]] virtual Json stageParams() const = 0;
    virtual void fightSucceeded(const Json& payload);     // the progress record, the guide's highlight
    virtual void sweepSucceeded(const Json& payload) = 0;
    // Whether the sweep button comes back active when a sweep ends.
    [[nodiscard]] virtual bool restoresSweep() const = 0;

    Json m_stage;
    bool m_hasStage = false;
    float m_buttonY = 0;

private:
    void buttonTapped(UIButton& button);
    std::shared_ptr<UIButton> newSweepButton();
    void endSweep();

    bool m_fighting = false;
    bool m_sweeping = false;
    std::shared_ptr<RewardFaceList> m_rewards;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<UIButton> m_fightButton;
    std::shared_ptr<UIButton> m_sweepButton;
    std::shared_ptr<UIButton> m_formationButton;
    std::shared_ptr<engine::Node> m_ticketRow;
    std::shared_ptr<engine::Label> m_ticketLabel;
    std::shared_ptr<engine::Label> m_expLabel;
    std::shared_ptr<engine::Label> m_moneyLabel;
};
