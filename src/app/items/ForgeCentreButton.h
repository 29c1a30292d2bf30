#pragma once

#include "engine/core/Node.h"
#include "quillkit/ui/UIButton.h"

#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The button over the forge wheel's centre that opens the draft picker: the plus
// picture and its caption, which hide while a draft is shown; it stays tappable.
class ForgeCentreButton : public engine::Node {
public:
    static constexpr engine::Size kSize{150, 150};

    explicit ForgeCentreButton(UIButton::Callback onTap) : m_onTap(std::move(onTap)) {}

    void init() override;
    [[nodiscard]] const char* className() const override { return "ForgeCentreButton"; }

    void hiddenSpriteAndFont(bool visible);

    [[nodiscard]] UIButton* button() const { return m_button.get(); }
    [[nodiscard]] engine::Sprite* plus() const { return m_plus.get(); }
    [[nodiscard]] engine::Label* caption() const { return m_caption.get(); }

private:
    UIButton::Callback m_onTap;
    std::shared_ptr<UIButton> m_button;
    std::shared_ptr<engine::Sprite> m_plus;
    std::shared_ptr<engine::Label> m_caption;
};
