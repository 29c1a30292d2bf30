/*
 * Starts all parts on the same node, then gives each its own progress from the shared time until
 * it ends. m_finished marks the parts already completed and stopped, so update skips them and stop
 * ends just the rest. A part may stop the whole spawn from within its update, which is why
 * m_target is checked between parts.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

namespace engine {

namespace {
Spawn::Parts withoutNulls(Spawn::Parts parts)
{
    std::erase(parts, nullptr);
    return parts;
}

float longest(const Spawn::Parts& parts)
{
    float longest = 0;
    for (const auto& part : parts)
        if (part)
            longest = std::max(longest, part->getDuration());
    return longest;
}
} // namespace

// The base is initialised first, so the longest duration is found before parts is moved from.
Spawn::Spawn(Parts parts) : FiniteTimeAction(longest(parts)), m_parts(withoutNulls(std::move(parts))) {}

void Spawn::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Sized at the start, so a stop before any start finds it empty and touches no part.
    m_finished.assign(m_parts.size(), false);
    for (const auto& part : m_parts)
        part->startWithTarget(target);
}

void Spawn::update(float t)
{
    const bool atEnd = t >= 1;
    const double time = std::clamp(static_cast<double>(t), 0.0, 1.0) * m_duration;
    for (size_t i = 0; i < m_parts.size() && m_target; ++i) {
        if (m_finished[i])
            continue;
        FiniteTimeAction& part = *m_parts[i];
        const double length = part.getDuration();
        // With parts of 1 and 4, t = 0.5 gives a time of 2: the first part gets 1 and is stopped,
        // the second gets 0.5.
        const bool ends = atEnd || time + kTimeEpsilon >= length;
        // The division is reached only when length is greater than time by more than the
        // tolerance, so length is not zero here.
        part.update(ends ? 1.0f : static_cast<float>(time / length));
        // If the part stopped this spawn, stop() has already stopped that part as well, as it was
        // not yet marked finished.
        if (ends && m_target) {
            part.stop();
            m_finished[i] = true;
        }
    }
}

void Spawn::stop()
{
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (i < m_finished.size() && !m_finished[i])
            m_parts[i]->stop();
    FiniteTimeAction::stop();
}

std::shared_ptr<Action> Spawn::clone() const
{
    Parts parts;
    for (const auto& part : m_parts)
        parts.push_back(part->cloneFinite());
    auto copy = std::make_shared<Spawn>(std::move(parts));
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> Spawn::reverse() const
{
    Parts parts;
    for (const auto& part : m_parts) {
        auto reversed = part->reverseFinite();
        if (!reversed)
            return nullptr;
        // A part that ends early going forward has to start late in reverse: with parts of 1 and
        // 3, the first waits 2.
        const float lead = getDuration() - part->getDuration();
        if (lead > 0)
            reversed = Sequence::create({Delay::create(lead), reversed});
        parts.push_back(std::move(reversed));
    }
    return std::make_shared<Spawn>(std::move(parts));
}

} // namespace engine
