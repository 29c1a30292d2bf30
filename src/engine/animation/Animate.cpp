/*
 * Turns elapsed time into a frame of a shared animation and puts it on the target sprite. Endless
 * animations count seconds in step, finite ones get a fraction through update, and both end in
 * showAt, which remembers the index shown. Without a sprite from startWithTarget, showAt does
 * nothing.
 */
#include "engine/animation/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
// A null animation becomes an empty one of a single round, so m_animation needs no null check
// elsewhere.
std::shared_ptr<Animation> orEmpty(std::shared_ptr<Animation> animation)
{
    return animation ? std::move(animation) : Animation::create({}, 0);
}
} // namespace

// The base is initialised before the member, so the duration is read before the pointer is moved
// away.
Animate::Animate(std::shared_ptr<Animation> animation)
    : FiniteTimeAction(animation ? animation->getDuration() : 0), m_animation(orEmpty(std::move(animation)))
{
}

void Animate::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    m_original = m_sprite ? m_sprite->getSpriteFrame() : nullptr;
    m_shown = kNone;
}

void Animate::step(float dt)
{
    if (!m_animation->isForever()) {
        FiniteTimeAction::step(dt);
        return;
    }
    m_elapsed += dt;
    showAt(m_elapsed);
}

void Animate::update(float t)
{
    showAt(std::clamp(static_cast<double>(t), 0.0, 1.0) * m_duration);
}

void Animate::showAt(double time)
{
    if (!m_sprite || m_animation->getFrameCount() == 0)
        return;
    const double round = m_animation->getRoundDuration();
    size_t index = m_animation->getFrameCount() - 1;   // the end of the last round
    if (round > 0) {
        // With rounds of 0.3 s and two loops, 0.35 s lies 0.05 s into round 1; at 0.6 s rounds is
        // 2, so the last frame stays.
        const double rounds = std::floor((time + kTimeEpsilon) / round);
        if (m_animation->isForever() || rounds < m_animation->getLoops())
            index = m_animation->frameIndexAt(std::max(0.0, time - rounds * round));
    }
    if (index == m_shown)
        return;
    m_shown = index;
    m_sprite->setSpriteFrame(m_animation->getFrames()[index].spriteFrame);
}

void Animate::stop()
{
    // Has to come before m_sprite is cleared; if no frame was shown, there is nothing to undo.
    if (m_sprite && m_animation->getRestoreOriginalFrame() && m_shown != kNone)
        m_sprite->setSpriteFrame(m_original);
    m_sprite = nullptr;
    m_original.reset();
    FiniteTimeAction::stop();
}

bool Animate::isDone() const
{
    return !m_animation->isForever() && FiniteTimeAction::isDone();
}

std::shared_ptr<Action> Animate::clone() const
{
    auto copy = std::make_shared<Animate>(m_animation);
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> Animate::reverse() const
{
    return std::make_shared<Animate>(m_animation->reversed());
}

} // namespace engine
