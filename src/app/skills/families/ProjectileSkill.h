#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Color3B.h"
#include "engine/math/Vec2.h"

#include <optional>

// The projectile skills: the actor gathers itself, one missile per target leaves
// it at the same moment and flies straight to its own target, and each target's
// hit reaction and effects play as its missile arrives. Members give their row.
class ProjectileSkill : public SkillModel {
public:
    enum class Path {
        CentreToCentre,                           // turned toward its target
        LowerEdges,                               // along the ground, 50 px beyond the target
        ShortOfTarget,                            // 25 px up, stopping 100 px short, turned
    };
    enum class Reaction {
        Fireball,                                 // scorch, blast, recoil, then the effects
        Whirlwind,                                // hurt swirl, recoil, then the effects
        Standard,                                 // injuredAnimation started by a call
    };
    struct Row {
        Path path;
        const char* atlas;                        // the missile's frames
        float frameDelay;
        bool frameInFightTime;                    // T(frameDelay), else plain seconds
        bool looped;                              // loops until it lands, else plays once
        float scale;
        engine::Vec2 anchor;
        float speedTime;                          // 222 px per T(speedTime)
        float lead;                               // the reaction starts this long before arrival
        bool leadInFightTime;
        Reaction reaction;
        float lastPause;                          // 0: none
        bool pauseInFightTime;
        std::optional<engine::Color3B> tint;      // of the missile and the ghost-mist start-up
    };
    // How a missile is turned: its rotation in degrees and whether it is mirrored.
    struct Heading {
        float rotation;
        bool mirrored;
    };

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;

    // The heading of a fireball from `from` to `to`; 0, unmirrored, at the same point.
    [[nodiscard]] static Heading heading(engine::Vec2 from, engine::Vec2 to);
    // The wait before a target's hit reaction in a flight of `flight` seconds with
    // a lead of `lead`: none when the flight is no longer than the lead.
    [[nodiscard]] static float hitWait(float flight, float lead);
    // Where a ghost-mist wave from `from` to `to` stops: 100 px short of `to` on the line between them.
    [[nodiscard]] static engine::Vec2 waveEnd(engine::Vec2 from, engine::Vec2 to);

    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The ghost-mist start-up for the rows that stop short; the base flourish for the others.
    [[nodiscard]] ActionPtr getBeginEffectAction(engine::Node& actor) override;
    // The hit reaction of the fireball and whirlwind rows, effects included; consumes the effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);

private:
    [[nodiscard]] ActionPtr missile(HeroShadowView& actor, const Combatant& target);

    float m_startDelay = 0;                       // written by each ghost-mist start-up, read by its waves
};
