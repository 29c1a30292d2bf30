#pragma once

#include "app/events/awards/AwardCell.h"

namespace engine {
class Label;
}

// A row of the login reward list (185 high): the row's record drawn as one
// face, its title, and its claim control.
class LandingAwardCell : public AwardCell {
public:
    static constexpr float kRowHeight = 185;
    static constexpr float kFaceX = 90;
    static constexpr float kTitleX = 165;
    static constexpr float kTitleWidth = 320;

    LandingAwardCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);

    [[nodiscard]] const char* className() const override { return "LandingAwardCell"; }

    void setData(const Json& row, ClaimCallback onClaim, UIButton::Callback onFaceTap,
                 UIButtonOptions faceOptions) override;

    [[nodiscard]] engine::Node* face() const { return m_face.get(); }
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }

private:
    std::shared_ptr<engine::Node> m_face;
    std::shared_ptr<engine::Label> m_title;
};
