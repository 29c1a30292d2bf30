#pragma once

#include "app/battle/Hero.h"
#include "quillkit/ui/UIButton.h"

#include <memory>

// The tap area of a combatant; it carries the model so that the tips panel can show it.
class HeroButton : public UIButton {
public:
    using UIButton::UIButton;
    [[nodiscard]] const char* className() const override { return "HeroButton"; }

    std::shared_ptr<Hero> hero;
};
