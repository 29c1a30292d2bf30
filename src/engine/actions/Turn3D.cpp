/*
 * Imitates a turn in depth on a flat node by rotating it and squeezing its y scale by the cosine
 * of a tilt angle.
 */
#include "engine/actions/Turn3D.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"

namespace engine {

Turn3D::Turn3D(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                         float angleX, float deltaAngleX)
    : FiniteTimeAction(duration), m_radius(radius), m_deltaRadius(deltaRadius), m_angleZ(angleZ),
      m_deltaAngleZ(deltaAngleZ), m_angleX(angleX), m_deltaAngleX(deltaAngleX)
{
}

void Turn3D::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_fromRotation = target->getRotation();
    // Kept from the start because update itself turns the y scale's sign over once the tilt passes
    // 90 degrees.
    m_scaleYSign = target->getScaleY() < 0 ? -1.0f : 1.0f;
}

void Turn3D::update(float t)
{
    if (!m_target)
        return;
    m_target->setRotation(m_fromRotation + m_deltaAngleZ * t);
    const double tilt = (m_angleX + m_deltaAngleX * t) * std::numbers::pi / 180.0;
    // The size of y is taken from the current x scale: with x at 2 and a tilt of 60 degrees, y
    // becomes 1.
    m_target->setScaleY(m_scaleYSign * std::abs(m_target->getScaleX()) * static_cast<float>(std::cos(tilt)));
}

std::shared_ptr<Action> Turn3D::reverse() const
{
    // Begins at the end values and negates the changes, so a tilt from 0 by 90 becomes one from 90
    // by -90.
    return std::make_shared<Turn3D>(getDuration(), m_radius + m_deltaRadius, -m_deltaRadius,
                                         m_angleZ + m_deltaAngleZ, -m_deltaAngleZ, m_angleX + m_deltaAngleX,
                                         -m_deltaAngleX);
}

} // namespace engine
