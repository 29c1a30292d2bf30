#pragma once

#include "app/core/BaseCtrl.h"

#include <memory>

// The fund frame of the operating menu's icon 5: the screen dimmed, a board
// across it and, on the board, the growth-fund page. The size it is given is
// not applied: the frame covers the screen.
class ActivitiesCtrl : public BaseCtrl {
public:
    static constexpr unsigned char kDimAlpha = 180;
    static constexpr float kBoardShorter = 260;
    static constexpr float kContentTaller = 60;
    static constexpr float kContentRaise = 36;    // the content's centre above the screen's middle
    static constexpr float kCloseInset = 34;

    explicit ActivitiesCtrl(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ActivitiesCtrl"; }
    void freeCustomData() override;

    [[nodiscard]] engine::Node* board() const { return m_board.get(); }
    [[nodiscard]] engine::Node* contentNode() const { return m_content.get(); }
    // The fund page, opened by its registered name.
    [[nodiscard]] engine::Node* foundation() const { return m_foundation.get(); }

private:
    std::shared_ptr<engine::Node> m_board;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_foundation;
};
