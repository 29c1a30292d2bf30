#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/label/Label.h"

#include <functional>
#include <memory>
#include <string>

class ProgressBar;
class UIButton;

// Small builders the top bars share.
namespace headbar {

// An empty label added to `parent`; an outline of 0 draws none.
std::shared_ptr<engine::Label> addValueLabel(engine::Node& parent, float fontSize, engine::Vec2 anchor,
                                             engine::Vec2 position, engine::Color3B colour, int outline);
void addIcon(engine::Node& parent, const std::string& file, engine::Size size, engine::Vec2 position);
// A button without a picture (a hidden one would refuse touches) over `bar`: its
// width and its height less the lowest 18 units, at depth `z`; silent, not scaling.
std::shared_ptr<UIButton> addTapButton(engine::Node& bar, std::function<void()> onTap, int z = 0);

// value / max in percent; a max of 0 or less gives an empty bar.
[[nodiscard]] float staminaPercent(double value, double max);
// "value/max" and the bar, `value` 0 and `max` 0.1 when absent.
void showStamina(const Json& ap, engine::Label& label, ProgressBar& bar);

}  // namespace headbar
