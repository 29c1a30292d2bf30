#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/math/Color3B.h"

#include <optional>

// Colours of the toolkit: quality colours, colour values and the war-king cycle.
namespace display {

// The name colour of a quality `sort`: 1 green2Color, 2 blueColor, 3 purpleColor,
// 4 yellowColor, anything else whiteColor.
[[nodiscard]] engine::Color3B nickNameColor(const Json& quality);

// A colour value: a triple ([r, g, b] or {r, g, b}) or a text "rrggbb" with an
// optional leading "#". Absent or malformed gives nothing, so the caller
// falls back to its own default.
[[nodiscard]] std::optional<engine::Color3B> ccColor(const Json& value);
[[nodiscard]] inline std::optional<engine::Color3B> ccColor(engine::Color3B color) { return color; }

// Stops the label's actions; a record whose `war_king` is above 0 then tints the
// label through the rainbow cycle for ever. Nothing without a record or label.
void setWarKingLabel(const Json& record, engine::Node* label);

}  // namespace display
