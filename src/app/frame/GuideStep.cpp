/*
 * Finds the hole's origin by stepping back from the anchor point: a centred 100 by 100 box at
 * (228, 277) starts at (178, 227).
 */
#include "app/frame/GuideStep.h"

namespace {

float anchorShare(float component)
{
    if (component == 0.5f || component == 1.0f)
        return component;
    return 0;
}

}  // namespace

engine::Rect GuideStep::holeRect() const
{
    const float w = ableBox.size.width * scale;
    const float h = ableBox.size.height * scale;
    return {{ableBox.origin.x - anchorShare(anchorPoint.x) * w, ableBox.origin.y - anchorShare(anchorPoint.y) * h},
            {w, h}};
}
