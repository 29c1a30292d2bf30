#pragma once

#include "app/events/boards/RewardPanel.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class Sprite;
}

// The exploration board's reward panel over the board: a box reel when the own
// face lands on a box (`panelType` 1, the landing record in `data`), or one roll
// of the dice after a won boss fight (`panelType` 2, the fight reply with its
// `desc`). The box reel hands back the reply's `box_key` from its next button;
// a roll of six or more hands back the dice reply when the panel is closed.
class IeGetAwardCtrl : public RewardPanel {
public:
    static constexpr int kBox = 1;
    static constexpr int kDice = 2;
    static constexpr int kWinningRoll = 6;
    static constexpr float kDiceButtonDrop = 30;
    static constexpr float kContentInset = 40;        // from the board's left edge
    static constexpr float kContentLift = 100;        // above the board's bottom
    static constexpr float kResultLift = 185;
    static constexpr float kBlinkTime = 1;

    using DoneCallback = std::function<void(const Json&)>;

    IeGetAwardCtrl(const Json& description, DoneCallback onDone);

    void init() override;
    [[nodiscard]] const char* className() const override { return "IeGetAwardCtrl"; }

    // Told when the panel closes without handing anything back.
    void setOnClosedEmpty(std::function<void()> notice) { m_onClosedEmpty = std::move(notice); }

    [[nodiscard]] int panelType() const { return m_panelType; }
    [[nodiscard]] bool closable() const { return m_closable; }
    [[nodiscard]] engine::Label* resultLine() const { return m_result.get(); }
    [[nodiscard]] engine::Node* buttonDie() const { return m_buttonDie.get(); }

protected:
    void onTapAnywhere() override;

private:
    void buildBox();
    void buildDice();
    void onPress();
    void onBoxReply(const Json& reply);
    void onDiceReply(const Json& reply);
    void onFailure(const Json& reply);
    void onDiceRolled();
    void setButtonDie(std::shared_ptr<engine::Node> die);

    Json m_description;
    int m_panelType = kBox;
    std::shared_ptr<engine::Label> m_result;
    std::shared_ptr<engine::Node> m_buttonDie;
    std::function<void()> m_onClosedEmpty;
    bool m_closable = false;
};
