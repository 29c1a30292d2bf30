#pragma once
#include <memory>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// A camera orbit, approximated in 2D: the turn about z becomes the node's rotation
// (by the change of the z angle), and the angle about x squashes the node
// vertically by its cosine (scale y = |scale x| * cos, keeping the sign of scale y).
// The radius has no 2D meaning and is only kept for the reverse.
class Turn3D : public FiniteTimeAction {
public:
    Turn3D(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX);
    static std::shared_ptr<Turn3D> create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                                               float deltaAngleX)
    {
        return std::make_shared<Turn3D>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX,
                                             deltaAngleX);
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override { return freshCopy(*this); }
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

private:
    float m_radius, m_deltaRadius;
    float m_angleZ, m_deltaAngleZ;
    float m_angleX, m_deltaAngleX;
    float m_fromRotation = 0;
    float m_scaleYSign = 1;
};

} // namespace engine
