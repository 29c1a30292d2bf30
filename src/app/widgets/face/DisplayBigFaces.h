#pragma once

#include "app/widgets/face/BigCard.h"
#include "app/widgets/face/BigFace.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <optional>
#include <string>

// Big card art, full cards and the stage medallion.
namespace display {

// The big art of a record. Role cards (`type` 1) show the layout of `skin`,
// else of `ico`, else the flat picture "cardRole/card_1_" + id + ".png"; other
// kinds their face picture. The layout is always built; `animate` plays its
// timeline from frame 0 in a loop.
[[nodiscard]] std::shared_ptr<BigFace> createBigFace(const Json& record, bool animate = false,
                                                     const Json& show101And102 = Json(),
                                                     const Json& show301 = Json());

// The big art with a row of the record's `star` stars (gap 3) at `starPosition`.
[[nodiscard]] std::shared_ptr<BigFace> createBigFaceAndInfo(const Json& record, bool animate = false,
                                                            engine::Vec2 starPosition = {55, 90});

[[nodiscard]] std::shared_ptr<BigCard> createBigCard(const Json& record);

// The quality background of a big card: kind 100 its placeholder, others "uiCardBg/card_bg_" + sort.
[[nodiscard]] std::string bigImageBg(int kind, std::int64_t sort);

// The 224 x 224 stage medallion, anchored at its centre; with a delay it floats
// after it, 2.2 s a cycle.
[[nodiscard]] std::shared_ptr<engine::Node> stageFace(const Json& stage, std::optional<float> delay = {});

}  // namespace display
