/*
 * Bends the time of an inner action: each update maps t through a curve function and hands the
 * result to the inner action. A table indexed by Ease holds, for each curve, its function, its
 * mirror for reversing and its default parameter. The wrapper takes its duration from the inner
 * action, and start and stop are passed on to it.
 */
#include "engine/actions/EaseAction.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/actions/Delay.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float rateIn(float t, float rate) { return std::pow(t, rate); }
float rateOut(float t, float rate) { return 1 - std::pow(1 - t, rate); }
// Two half-size curves meeting at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float rateInOut(float t, float rate)
{
    return t < 0.5f ? 0.5f * std::pow(2 * t, rate) : 1 - 0.5f * std::pow(2 * (1 - t), rate);
}

// The power never reaches 0 (at t = 0 it is 2^-10, about 0.001), so the end is returned exactly;
// expoOut does the same at 1.
float expoIn(float t, float) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float expoOut(float t, float) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float expoInOut(float t, float)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return t < 0.5f ? 0.5f * std::pow(2.0f, 10 * (2 * t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
}

float sineIn(float t, float) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t, float) { return std::sin(t * kPi / 2); }
float sineInOut(float t, float) { return -0.5f * (std::cos(kPi * t) - 1); }

// Goes below 0 before moving forward: t = 0.5 gives about -0.088. backOut mirrors this and gives
// about 1.088 there.
float backIn(float t, float)
{
    const float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}
float backOut(float t, float)
{
    const float s = kBackOvershoot;
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float backInOut(float t, float)
{
    const float s = kBackOvershoot * 1.525f;
    const float u = 2 * t;
    if (u < 1)
        return 0.5f * u * u * ((s + 1) * u - s);
    const float v = u - 2;
    return 0.5f * (v * v * ((s + 1) * v + s) + 2);
}

// A sine wave of the given period under an exponentially growing envelope. The ends are returned
// exactly, since at t = 0 the wave would leave a small remainder.
float elasticIn(float t, float period)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}
float elasticOut(float t, float period)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float u = 2 * t - 1;
    const float wave = std::sin((u - period / 4) * 2 * kPi / period);
    return u < 0 ? -0.5f * std::pow(2.0f, 10 * u) * wave : 0.5f * std::pow(2.0f, -10 * u) * wave + 1;
}

float bounceOut(float t, float)
{
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f)
        return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float bounceIn(float t, float p) { return 1 - bounceOut(1 - t, p); }
float bounceInOut(float t, float p)
{
    return t < 0.5f ? 0.5f * bounceIn(2 * t, p) : 0.5f * bounceOut(2 * t - 1, p) + 0.5f;
}

// One signature for all curves lets them share a table; those without a parameter ignore the
// second argument.
struct Curve {
    float (*fn)(float, float);
    Ease mirror;                                  // the curve of the reversed action
    float defaultParameter;
};

// Indexed by Ease.
constexpr std::array kCurves{
    Curve{rateIn, Ease::Out, 2},          Curve{rateOut, Ease::In, 2},
    Curve{rateInOut, Ease::InOut, 2},     Curve{expoIn, Ease::ExponentialOut, 0},
    Curve{expoOut, Ease::ExponentialIn, 0}, Curve{expoInOut, Ease::ExponentialInOut, 0},
    Curve{sineIn, Ease::SineOut, 0},      Curve{sineOut, Ease::SineIn, 0},
    Curve{sineInOut, Ease::SineInOut, 0}, Curve{backIn, Ease::BackOut, 0},
    Curve{backOut, Ease::BackIn, 0},      Curve{backInOut, Ease::BackInOut, 0},
    Curve{elasticIn, Ease::ElasticOut, 0.3f}, Curve{elasticOut, Ease::ElasticIn, 0.3f},
    Curve{elasticInOut, Ease::ElasticInOut, 0.45f}, Curve{bounceIn, Ease::BounceOut, 0},
    Curve{bounceOut, Ease::BounceIn, 0},  Curve{bounceInOut, Ease::BounceInOut, 0},
};
// Catches an Ease added without a row, but not rows in the wrong order, which must follow the
// enum.
static_assert(kCurves.size() == static_cast<size_t>(Ease::BounceInOut) + 1);

const Curve& curveOf(Ease ease)
{
    return kCurves[static_cast<size_t>(ease)];
}
} // namespace

// The duration is read while the base is built, before inner is moved from.
EaseAction::EaseAction(Ease ease, std::shared_ptr<FiniteTimeAction> inner, std::optional<float> parameter)
    : FiniteTimeAction(inner ? inner->getDuration() : 0), m_ease(ease),
      m_inner(inner ? std::move(inner) : Delay::create(0)),
      m_parameter(parameter.value_or(curveOf(ease).defaultParameter))
{
}

float EaseAction::apply(Ease ease, float t, std::optional<float> parameter)
{
    const Curve& curve = curveOf(ease);
    return curve.fn(t, parameter.value_or(curve.defaultParameter));
}

void EaseAction::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseAction::update(float t)
{
    m_inner->update(curveOf(m_ease).fn(t, m_parameter));
}

void EaseAction::stop()
{
    // The base stop() clears m_target, so this must come first, and a second stop() does not reach
    // the inner action.
    if (m_target)
        m_inner->stop();
    FiniteTimeAction::stop();
}

std::shared_ptr<Action> EaseAction::clone() const
{
    auto copy = std::make_shared<EaseAction>(m_ease, m_inner->cloneFinite(), m_parameter);
    copy->setTag(getTag());
    return copy;
}

// Mirroring retraces the same states backwards. With In at rate 2, the reverse at t = 0.25 uses
// Out, 0.4375, which on the reversed action is the forward position 0.5625, just what In gives at
// 0.75. Null if the inner action has no reverse.
std::shared_ptr<Action> EaseAction::reverse() const
{
    auto reversed = m_inner->reverseFinite();
    return reversed ? std::make_shared<EaseAction>(curveOf(m_ease).mirror, std::move(reversed), m_parameter) : nullptr;
}

} // namespace engine
