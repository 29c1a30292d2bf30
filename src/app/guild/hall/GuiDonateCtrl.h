#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"

#include <memory>

namespace engine {
class Label;
}
class UIButton;

// The guild donation board: choose how many guild badges to give today, within
// the daily limits, paid with badges or with diamonds. The server decides the
// cost and the yield; the board shows the figures it returns.
class GuiDonateCtrl : public HeadBoardCtrl {
public:
    static constexpr float kBoardHeight = 650;
    static constexpr int kBadgePayment = 0;
    static constexpr int kDiamondPayment = 1;

    explicit GuiDonateCtrl(Json payload);
    static std::shared_ptr<GuiDonateCtrl> create(const Json& payload)
    {
        return BaseCtrl::create<GuiDonateCtrl>(payload);
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiDonateCtrl"; }

    void updateMoneyLabel(double amount);
    // The stepper: the new count is taken only within 0 and both daily limits.
    void step(int delta);
    void donate(int moneyConsume);

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] engine::Label* countLabel() const { return m_countLabel.get(); }
    [[nodiscard]] engine::Label* costLabel() const { return m_costLabel.get(); }
    [[nodiscard]] engine::Label* badgeLabel() const { return m_badgeLabel.get(); }
    [[nodiscard]] engine::Label* leftLabel() const { return m_leftLabel.get(); }
    [[nodiscard]] engine::Label* diamondsLabel() const { return m_diamondsLabel.get(); }
    [[nodiscard]] engine::Label* tipsLabel() const { return m_tipsLabel.get(); }

private:
    void onDonated(const Json& reply);
    void showValues();

    Json m_payload;
    int m_count = 1;
    int m_itemNum = 0;
    int m_postDayMax = 0;
    int m_myPostDay = 0;
    double m_unitCost = 0;
    std::shared_ptr<engine::Label> m_countLabel;
    std::shared_ptr<engine::Label> m_costLabel;
    std::shared_ptr<engine::Label> m_badgeLabel;
    std::shared_ptr<engine::Label> m_leftLabel;
    std::shared_ptr<engine::Label> m_diamondsLabel;
    std::shared_ptr<engine::Label> m_tipsLabel;
};
