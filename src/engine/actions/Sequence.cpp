/*
 * Turns overall progress into a time, finds the part that time falls in and drives it, finishing
 * the parts passed on the way. A part is started just before its first update, so it reads the
 * node as the earlier parts left it. m_current and m_currentStarted tell which part is running,
 * and stop relies on them to end that one alone.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

namespace {
Sequence::Parts withoutNulls(Sequence::Parts parts)
{
    std::erase(parts, nullptr);
    return parts;
}

// Sums in double so that many short parts lose less to rounding. It sees the list before nulls are
// dropped, hence the check.
float totalDuration(const Sequence::Parts& parts)
{
    double total = 0;
    for (const auto& part : parts)
        if (part)
            total += part->getDuration();
    return static_cast<float>(total);
}
} // namespace

// The base is initialised first, so the total is taken before parts is moved into m_parts.
Sequence::Sequence(Parts parts) : FiniteTimeAction(totalDuration(parts)), m_parts(withoutNulls(std::move(parts)))
{
    // A running total: parts of 1, 2 and 0.5 give ends of 1, 3 and 3.5.
    double end = 0;
    for (const auto& part : m_parts)
        m_ends.push_back(end += part->getDuration());
}

void Sequence::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float t)
{
    // At the end the remaining parts are all completed, even if rounding puts time a little before
    // the last entry of m_ends.
    const bool atEnd = t >= 1;
    const double time = std::clamp(static_cast<double>(t), 0.0, 1.0) * m_duration;
    // With parts of 1 and 2, t = 0.5 gives a time of 1.5: the first part gets 1 and the second
    // (1.5 - 1) / 2 = 0.25.
    while (m_current < m_parts.size() && m_target) {
        FiniteTimeAction& part = *m_parts[m_current];
        if (!m_currentStarted) {
            part.startWithTarget(m_target);
            m_currentStarted = true;
        }
        const double begin = m_current ? m_ends[m_current - 1] : 0.0;
        const double length = m_ends[m_current] - begin;
        if (!atEnd && time + kTimeEpsilon < m_ends[m_current]) {
            part.update(static_cast<float>(std::clamp((time - begin) / length, 0.0, 1.0)));
            return;
        }
        part.update(1);
        if (!m_target)
            return;                               // the part stopped this sequence
        part.stop();
        ++m_current;
        m_currentStarted = false;
    }
}

void Sequence::stop()
{
    // A part not yet started, or already stopped by update, is left alone.
    if (m_current < m_parts.size() && m_currentStarted)
        m_parts[m_current]->stop();
    FiniteTimeAction::stop();
}

std::shared_ptr<Action> Sequence::clone() const
{
    Parts parts;
    for (const auto& part : m_parts)
        parts.push_back(part->cloneFinite());
    auto copy = std::make_shared<Sequence>(std::move(parts));
    copy->setTag(getTag());
    return copy;
}

std::shared_ptr<Action> Sequence::reverse() const
{
    Parts parts;
    for (auto it = m_parts.rbegin(); it != m_parts.rend(); ++it) {
        auto reversed = (*it)->reverseFinite();
        if (!reversed)
            return nullptr;
        parts.push_back(std::move(reversed));
    }
    return std::make_shared<Sequence>(std::move(parts));
}

} // namespace engine
