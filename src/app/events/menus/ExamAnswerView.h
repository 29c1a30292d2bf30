#pragma once

#include "app/core/BaseCtrl.h"
#include "app/events/menus/ExamMessage.h"
#include "data/Json.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class NineSliceSprite;
}
class UIButton;

// One modal step of the quiz: the speaker, the text and a column of buttons.
// An answer button sends its request and marks the right and the tapped
// answer; every other button, and the close button, hands the step back to the
// opener's step callback, which runs the chain. The panel is never the current
// controller and subscribes to nothing. Its step and buttons are its own, so a
// panel torn down under the next one leaves the next one's state alone.
class ExamAnswerView : public BaseCtrl {
public:
    // value: null when closed; the answer reply 1.5 s after it arrived;
    // {"data": the button record} for a button that is not an answer.
    using StepCallback = std::function<void(ExamAnswerView& panel, const Json& value)>;

    static constexpr engine::Size kButtonSize{630, 90};
    static constexpr float kButtonGap = 10;
    static constexpr float kColumnWidth = 680;
    static constexpr float kAnswerDelay = 1.5f;
    static constexpr float kMarkInset = 50;       // a mark's centre from its button's right edge

    ExamAnswerView(ExamMessage step, StepCallback onStep);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ExamAnswerView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    // Forgets the step and the buttons; the base teardown does not run.
    void freeCustomData() override;

    [[nodiscard]] const ExamMessage& step() const { return m_step; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& buttons() const { return m_buttons; }
    [[nodiscard]] engine::NineSliceSprite* board() const { return m_board.get(); }
    [[nodiscard]] engine::Node* closeButton() const;
    [[nodiscard]] bool isClosed() const { return m_closed; }

private:
    void buildColumn();
    void onButton(size_t index);
    void onAnswer(size_t tapped, const Json& reply);
    void putMark(size_t index, const char* picture, const char* name);
    void callStep(const Json& value);

    ExamMessage m_step;
    StepCallback m_onStep;
    std::shared_ptr<engine::Node> m_column;
    std::shared_ptr<engine::NineSliceSprite> m_board;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
    bool m_closed = false;
};
