/*
 * Moves the frost burst from a fixed point to the first target by copying the base row and
 * changing its point. Other edits to the base row carry over.
 */
#pragma once

#include "app/skills/FrostBurstSkill.h"

// FrostBurstSkill over the first target's column.
class FrostBurstOnVerticalSkill : public FrostBurstSkill {
public:
    using FrostBurstSkill::FrostBurstSkill;
    [[nodiscard]] const char* className() const override { return "FrostBurstOnVerticalSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    // The copy needs FrostBurstSkill::kRow to be initialized first, which the order of definitions
    // through the include provides.
    inline static const Row kRow = [] {
        Row r = FrostBurstSkill::kRow;
        r.point = Point::FirstTarget;
        return r;
    }();
};
