#pragma once
#include <memory>
#include <optional>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// The easing curves. Rate-based: In, Out, InOut (parameter: the rate, default 2).
// Elastic: the parameter is the period (default 0.3, 0.45 for in-out).
enum class Ease {
    In, Out, InOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    SineIn, SineOut, SineInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

// Plays an action along an easing curve instead of at constant speed. Back and
// elastic curves overshoot (the inner action sees t outside 0..1). The reverse plays
// the reversed action along the mirrored curve (in becomes out).
class EaseAction : public FiniteTimeAction {
public:
    EaseAction(Ease ease, std::shared_ptr<FiniteTimeAction> inner, std::optional<float> parameter = std::nullopt);
    static std::shared_ptr<EaseAction> create(Ease ease, std::shared_ptr<FiniteTimeAction> inner,
                                              std::optional<float> parameter = std::nullopt)
    {
        return std::make_shared<EaseAction>(ease, std::move(inner), parameter);
    }

    // The curve itself: the eased time for t in 0..1.
    [[nodiscard]] static float apply(Ease ease, float t, std::optional<float> parameter = std::nullopt);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    Ease m_ease;
    std::shared_ptr<FiniteTimeAction> m_inner;
    float m_parameter;
};

} // namespace engine
