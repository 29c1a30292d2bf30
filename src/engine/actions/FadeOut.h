/*
 * A FadeTo with its end fixed at 0, starting from whatever opacity the node has then.
 */
#pragma once
#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the node out to transparent.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    static std::shared_ptr<FadeOut> create(float duration) { return std::make_shared<FadeOut>(duration); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    // Ends at 255, even if the fade-out began at a lower opacity.
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;
};

} // namespace engine
