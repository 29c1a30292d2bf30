#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Vec2.h"
#include "engine/sprites/Sprite.h"

#include <array>
#include <memory>
#include <vector>

struct CastRow;

// The devices of the screen-wide casts, each built once here and set by the row
// of the class that uses it: the dim backdrop, the stage node, the scene shake,
// the target shake and hits, sounds and effect sprites, and the frame that runs a
// cast row (scale-up, opening, main part, closing). Every time is fight time
// except the closing's plain pause.
class CastFrame {
public:
    using ActionPtr = SkillModel::ActionPtr;
    using Targets = SkillModel::Targets;

    enum class Fill {
        Width,                                    // a uniform scale of the screen width over the picture's
        Screen,                                   // each axis scaled to the screen
    };
    // Fade to 210 over `in` units, hold, fade out; a unit is `unit` seconds of fight time.
    struct Backdrop {
        float in, hold, out;
        float unit;
        int z;
        Fill fill = Fill::Width;
        const char* second = nullptr;             // a picture stretched over the screen with it, both in one holder
    };
    enum class Parent { Stage, Layer, Field, Actor };
    // An empty sprite that waits d units, plays its atlas n times at k units a frame and goes.
    struct EffectSprite {
        const char* asset;
        Parent parent;
        engine::Vec2 position;
        engine::Vec2 anchor;
        float scale;
        int z;
        float k;
        float d;
        int n = 1;
        float scaleY = 0;                         // 0: the scale on both axes
    };
    // Where a cast's effect sprites go.
    struct Parents {
        std::shared_ptr<engine::Node> stage, layer, field, actor;
    };

    static constexpr float kStrong = 10, kLight = 5;
    // The six impact points of the enemy half on the stage, shared by the booms of two members.
    static constexpr std::array<engine::Vec2, 6> kImpactPoints{
        {{605, 244}, {475, 644}, {700, 494}, {475, 94}, {700, 44}, {605, 344}}};
    static constexpr int kShakeTag = 0x5ce5;
    static constexpr const char* kBackdrop = "animation/hd.png";

    // The backdrop picture (or another), transparent, at the screen centre on the actor's field at z.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> backdropSprite(HeroShadowView& actor, int z, Fill fill,
                                                                        const char* picture = kBackdrop);
    // The backdrop with its fades; it removes itself.
    [[nodiscard]] static ActionPtr dimBackdrop(HeroShadowView& actor, const Backdrop& row);
    // The stage: a node of the layer's size at (x, x), x the layer's own x, on the skill layer or on
    // `parent` (a node in the field's space) at z.
    [[nodiscard]] static std::shared_ptr<engine::Node> stage(SkillModel& skill, bool mirrored,
                                                             const std::shared_ptr<engine::Node>& parent = nullptr,
                                                             int z = 0);
    // An instant step that jolts the running scene to (+-a, -a) and back; negative x for a right actor.
    [[nodiscard]] static ActionPtr sceneShake(bool right, float a);
    // Stops the running scene's shakes and puts it back at (0, 0).
    static void settleScene();
    // The recoil of one beat: 20 px away from the screen's middle by the target's x, scale 0.95, over t and back.
    [[nodiscard]] static ActionPtr recoil(const HeroShadowView& target, float t);
    // All targets beat together `beats` times; the sound plays once per target per beat. A first
    // flash, when given, shows on each target in the first beat only.
    [[nodiscard]] static ActionPtr targetShake(const Targets& targets, float t, int beats, const char* sound,
                                               const char* firstFlash = nullptr);
    // Every target's effect list, all at once, each after one beat with the sound when given; the
    // lists are consumed now.
    [[nodiscard]] static ActionPtr hits(SkillModel& skill, const Targets& targets, const char* beatSound = nullptr);
    // One target's hit by the row's kind, to be run anywhere; its list is consumed now.
    [[nodiscard]] static ActionPtr targetHit(SkillModel& skill, const SkillModel::Combatant& target, const CastRow& row);
    // Every target's hit by the row, all at once.
    [[nodiscard]] static ActionPtr hits(SkillModel& skill, const Targets& targets, const CastRow& row);
    // An instant step that starts the action on the node as its own, so that it ends with the node.
    [[nodiscard]] static ActionPtr start(const std::shared_ptr<engine::Node>& node, std::shared_ptr<engine::Action> action);
    // The skill layer, the actor's field and the actor, and the stage when there is one.
    [[nodiscard]] static Parents parentsOf(SkillModel& skill, HeroShadowView& actor,
                                           std::shared_ptr<engine::Node> stage = nullptr);
    [[nodiscard]] static ActionPtr sound(const char* path);
    // Builds the sprite on its parent; the action plays it and removes it.
    [[nodiscard]] static ActionPtr effectSprite(const EffectSprite& row, float unit, const Parents& parents);
    // The same, with a sound that starts as it starts playing.
    [[nodiscard]] static ActionPtr effectSprite(const EffectSprite& row, float unit, const Parents& parents,
                                                const char* sound);
    // After `seconds` of fight time (already scaled), the action.
    [[nodiscard]] static ActionPtr after(float seconds, ActionPtr action);
    // An instant step that removes what a cast leaves behind.
    [[nodiscard]] static ActionPtr removal(const std::vector<std::shared_ptr<engine::Node>>& leftovers);
    // The cast closing: the actor's own list, the plain pause, the scale back by 1 / 1.2.
    [[nodiscard]] static ActionPtr closing(SkillModel& skill, HeroShadowView& actor, const ActionPtr& scaleUp);

    // A cast by its row: the scale-up, an opening before, the main part (the row's backdrop, hits,
    // target shake, scene shake and sound, and the member's own parts), the closing, and then the
    // removal of what the cast leaves (its stage and the given nodes).
    struct Cast {
        std::vector<ActionPtr> parts;             // the member's own parts of the main part
        std::vector<std::shared_ptr<engine::Node>> leftovers;
    };
    [[nodiscard]] static ActionPtr compose(SkillModel& skill, HeroShadowView& actor, const Targets& targets,
                                           const CastRow& row, const ActionPtr& scaleUp, Cast cast);
};
