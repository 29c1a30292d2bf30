#pragma once

#include "engine/animation/Animate.h"
#include "quillkit/display/EffectIconRow.h"

#include <memory>
#include <string>

// Frame animations and the status-icon row.
namespace display {

// A one-shot animation of every frame of the atlas, loaded into the frame cache,
// in plain byte order of the frame names ("run1", "run10", "run2"), `delay`
// seconds each. getFrameCount() is its frame count; its length is that times the delay.
[[nodiscard]] std::shared_ptr<engine::Animate> newAnimation(const std::string& plist, float delay);

[[nodiscard]] std::shared_ptr<EffectIconRow> ShowEffectIcon();

}  // namespace display
