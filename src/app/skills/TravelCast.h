#pragma once

#include "app/skills/CastFrame.h"

#include <optional>

// The travelling skeleton of the screen-wide casts: the actor moves to a cast
// point, casts there while the dim backdrop runs beside it, takes the hits when
// the slowest member of the cast group has ended, waits for the backdrop, and
// goes back to its slot before its own effects show.
class TravelCast {
public:
    using ActionPtr = CastFrame::ActionPtr;
    using Targets = CastFrame::Targets;
    static constexpr float kUnit = 0.048f;

    enum class Point {
        Dash,                                     // the dash point
        Low,                                      // the dash point's x at y 294
        Middle,                                   // the dash point's x at y 344
    };
    struct Shake {
        float t;
        int beats;
        const char* sound;
        float at;                                 // units from the arrival
    };
    struct Row {
        Point point;
        CastFrame::Backdrop backdrop;
        std::optional<Shake> shake;
    };
    // Where the actor casts, in field coordinates, and its x on the stage.
    struct Place {
        engine::Vec2 point;
        float cx;
    };

    [[nodiscard]] static Place castPoint(SkillModel& skill, HeroShadowView& actor, const Targets& targets, Point point);
    // The whole cast: the members of the cast group start at the arrival; `beside` runs with the backdrop.
    [[nodiscard]] static ActionPtr compose(SkillModel& skill, HeroShadowView& actor, const Targets& targets,
                                           const Row& row, const ActionPtr& scaleUp, engine::Vec2 point,
                                           CastFrame::Cast cast, std::vector<ActionPtr> beside = {});
};
