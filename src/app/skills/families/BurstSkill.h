#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Color3B.h"
#include "engine/math/Vec2.h"

#include <optional>
#include <vector>

// The area bursts: the actor swells at its slot, shows its begin effect, and one
// large effect plays over the enemy half (or the first target's column); every
// target is hit at once at a set moment of it. Members give their row.
class BurstSkill : public SkillModel {
public:
    enum class Point {
        Fixed,                                    // (595, 344), or (155, 344) for a right actor, never mirrored
        FirstTarget,                              // (the first target's x, 344)
    };
    enum class Begin { Flourish, Burst };
    // A moment of the main effect (the row's first sprite): a fixed T(value), `value`
    // frames before its end, or a share `value` of its length.
    struct When {
        enum class Kind { Fixed, FramesBeforeEnd, Share } kind;
        float value;
    };
    enum class Scale {
        Plain,
        ToScreenTop,                              // the fist: its top edge reaches the top of the screen
    };
    struct Sprite {
        const char* atlas;
        engine::Vec2 anchor;
        float scale;
        Scale rule;
        int z;
        float frameDelay;                         // T
        When start;
        bool onMain;                              // a child of the main effect at `at`, else at the effect point
        engine::Vec2 at;
        const char* sound;                        // plays as it starts
        std::optional<engine::Color3B> tint;
    };
    struct Row {
        Point point;
        Begin begin;
        const char* openingSound;
        std::vector<Sprite> sprites;              // the first is the main effect
        When hit;
        bool burstHit;                            // the burst flash at 0.05 plain a frame, else the plain hit
        const char* hitSound;
        bool closeInGroup;                        // the closing T(0.3) after the hit, inside the group
    };

    static constexpr float kFistHeight = 378;     // the fist's nominal frame is 434 x 378
    static constexpr float kFistAnchorY = 213.0f / 379;

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;
    [[nodiscard]] bool needsTarget() const override { return row().point == Point::FirstTarget; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The fist's scale: the screen height above the skill layer's y over the frame's share above its anchor.
    [[nodiscard]] float fistScale() const;
};
