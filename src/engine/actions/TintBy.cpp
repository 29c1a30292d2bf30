/*
 * Shifts each channel from the colour read at the start, then rounds and limits the result to 0 to
 * 255.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

TintBy::TintBy(float duration, int deltaR, int deltaG, int deltaB) : FiniteTimeAction(duration), m_dr(deltaR), m_dg(deltaG), m_db(deltaB) {}

void TintBy::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_from = target->getColor();
}

void TintBy::update(float t)
{
    if (!m_target)
        return;
    const auto shift = [t](uint8_t a, int d) {
        // From 200 with a delta of 100, t = 1 gives 300, limited to 255; the cast alone would wrap
        // it to 44.
        return static_cast<uint8_t>(std::clamp(std::lround(a + d * t), 0L, 255L));
    };
    m_target->setColor({shift(m_from.r, m_dr), shift(m_from.g, m_dg), shift(m_from.b, m_db)});
}

std::shared_ptr<Action> TintBy::reverse() const
{
    // Limited channels do not come back exactly: 200 + 100 stops at 255, and the reverse then ends
    // at 155.
    return std::make_shared<TintBy>(getDuration(), -m_dr, -m_dg, -m_db);
}

} // namespace engine
