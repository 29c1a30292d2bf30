#pragma once
#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the node in to full opacity.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    static std::shared_ptr<FadeIn> create(float duration) { return std::make_shared<FadeIn>(duration); }

    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;
};

} // namespace engine
