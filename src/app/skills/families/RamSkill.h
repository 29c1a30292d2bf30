#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

// The rams: the actor fades from its slot, is set down just outside the field and
// flies across it along one row or down one column, then fades in at home. The
// hits come from the fight scene's contact test; targets the flight missed get
// theirs at the flight's end. Members give their row.
class RamSkill : public SkillModel {
public:
    enum class Path {
        NearestRow,                               // the nearest target's y
        FirstRow,                                 // the first target's y
        Column,                                   // the first target's x, downward
    };
    enum class Turn {
        Sideways,                                 // by +90 or -90 for the flight, then back
        UpsideDown,                               // set to 180 for the flight, then to 0
        None,
    };
    struct Row {
        Path path;
        const char* atlas;                        // the flight sprite's loop; none: no sprite
        float spriteScale;
        engine::Size frame;                       // nominal frame size, not the art's
        engine::Vec2 anchor;
        float spriteRotation;
        Turn turn;
        bool soundAfterJump;                      // else before the fade-out
    };
    // Where the flight starts and ends, along its path (x for a row, y for a column).
    struct Span {
        float start;
        float end;
    };

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;
    [[nodiscard]] bool needsTarget() const override { return true; }
    [[nodiscard]] std::vector<std::string> assets() const override;

    // The jump points for an actor of own scale `scale`; `height` is the screen height.
    [[nodiscard]] static Span span(const Row& row, float scale, bool leftward, float height);
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
};
