#pragma once

#include "app/core/BaseCtrl.h"

#include <memory>

class YueKaNodeCtrl;

// The monthly-card frame over the whole screen (whatever size it is given):
// a swallowing dim, the board, the monthly-card page and a close button.
class YuekaCtrl : public BaseCtrl {
public:
    static constexpr float kBoardShorter = 260;
    static constexpr float kContentTaller = 60;
    static constexpr float kContentRaise = 36;

    explicit YuekaCtrl(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "YuekaCtrl"; }
    void freeCustomData() override;

    [[nodiscard]] YueKaNodeCtrl* yuekaNode() const { return m_monthlyCardNode.get(); }

private:
    std::shared_ptr<YueKaNodeCtrl> m_monthlyCardNode;
};
