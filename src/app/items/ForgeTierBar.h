#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <functional>
#include <memory>
#include <vector>

class UIButton;

// The forge's bar of tier buttons: four equal slots, each open tier a button
// with its turning highlight behind it, one highlight shown at a time.
class ForgeTierBar : public engine::Node {
public:
    using TapHandler = std::function<void(int tier)>;
    static constexpr engine::Size kSize{750, 70};

    void init() override;
    [[nodiscard]] const char* className() const override { return "ForgeTierBar"; }

    // Builds a button per open tier; a tap reports the tier (1 when the entry has none).
    void setBottomButton(const Json& openTiers, TapHandler onTap);
    // Shows the highlight at position tier - 1 (position 1 when that is 0 or less) and hides the others.
    void showHighlight(int tier);

    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& buttons() const { return m_buttons; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Node>>& highlights() const { return m_highlights; }
    // The position (from 1) of the shown highlight; 0 when none shows.
    [[nodiscard]] int shownHighlight() const;

private:
    std::vector<std::shared_ptr<UIButton>> m_buttons;
    std::vector<std::shared_ptr<engine::Node>> m_highlights;
};
