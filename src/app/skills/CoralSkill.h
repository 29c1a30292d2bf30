/*
 * Copies LapisSkill's row at compile time and replaces only the shot picture, so any other change
 * to that row reaches this barrage too.
 */
#pragma once

#include "app/skills/LapisSkill.h"

// The lapis barrage with balls for fists.
class CoralSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "CoralSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    static constexpr Row kRow = [] {
        Row row = LapisSkill::kRow;
        row.shot = "animation/coral/paiqiu.png";
        return row;
    }();
};
