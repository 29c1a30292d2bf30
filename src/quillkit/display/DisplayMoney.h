#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"
#include "quillkit/display/MoneyNode.h"

#include <memory>
#include <optional>
#include <string>

// Currency and experience amounts, and the floating currency change.
namespace display {

inline constexpr int kMoneyExp = 9;   // the currency kind drawn as an EXP amount

// The icon of a currency kind: 1 to 3 the currencies, 4 stars, any other kind that of 1.
[[nodiscard]] std::string moneyIcon(int kind);

// Icon and value (kind 9: newExpNode). The label's left middle stands at
// (icon width + gap, h/2 - 3), h the taller of icon and label. Colour none:
// yellowColor; font "": fontName; outline 0: none.
[[nodiscard]] std::shared_ptr<MoneyNode> createMoneyNodeWithSingleValue(int kind, const Json& value, float gap = 5,
                                                                        std::optional<engine::Color3B> color = {},
                                                                        float fontSize = 26,
                                                                        const std::string& font = {},
                                                                        int outline = 2);
// The same for a MoneyValue {type, num}.
[[nodiscard]] std::shared_ptr<MoneyNode> createMoneyNode(const Json& money, float gap = 5,
                                                         std::optional<engine::Color3B> color = {},
                                                         float fontSize = 26, const std::string& font = {},
                                                         int outline = 2);

// The small currency amount of rows: 30 high, icon at 0.8 unless a scale is given.
[[nodiscard]] std::shared_ptr<MoneyNode> newMoney1Node(const Json& value, float gap = 5, float fontSize = 23,
                                                       int kind = 1, std::optional<engine::Color3B> color = {},
                                                       int outline = 0, std::optional<float> iconScale = {},
                                                       int shadow = 0);

// "EXP" in blue followed by the value; 30 high.
[[nodiscard]] std::shared_ptr<MoneyNode> newExpNode(const Json& value, float fontSize = 24, float gap = 5);

// The icon and the text, rising 200 units over `duration` and then removing itself.
[[nodiscard]] std::shared_ptr<engine::Node> showIconAndNumber(const Json& text, int kind = 3, float duration = 0.5f);

}  // namespace display
