#pragma once

#include "app/events/awards/AwardCell.h"

#include <vector>

namespace engine {
class Label;
}
class NameFace;

// A row of the level reward list (226 high): the heading, a gold line, the
// row's rewards as named faces 120 apart, and the claim control "rightBt".
class LevelAwardCell : public AwardCell {
public:
    static constexpr float kRowHeight = 226;
    static constexpr float kFirstRewardX = 90;
    static constexpr float kRewardStep = 120;
    static constexpr float kRewardY = 90;

    explicit LevelAwardCell(engine::Size size);

    [[nodiscard]] const char* className() const override { return "LevelAwardCell"; }

    void setData(const Json& row, ClaimCallback onClaim, UIButton::Callback onFaceTap,
                 UIButtonOptions faceOptions) override;

    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<NameFace>>& rewards() const { return m_rewards; }

private:
    std::shared_ptr<engine::Label> m_title;
    std::vector<std::shared_ptr<NameFace>> m_rewards;
};
