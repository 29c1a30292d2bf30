#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Vec2.h"

// The dashes: the actor steps toward the enemy side, plays its cast there while
// every target takes its hit run, and goes back to its place. Members give their
// row: the begin effect, the cast (a short script) and the hit run.
class DashSkill : public SkillModel {
public:
    enum class Begin {
        Flourish,                                 // the skill-start burst
        Burst,                                    // the first thunder burst
        Smoke,                                    // the start-up, smoke and flash of the third begin effect
        None,
    };
    enum class Cast {
        Arrows,                                   // five arrows
        Beam,                                     // the light beam
        BlackBeam,                                // the beam tinted black
        Blades,                                   // three thrown blades
        Swords,                                   // the summoning flash, then three flying swords
        Chains,                                   // the start flash, the wheel and one chain per target
        Arrow,                                    // one arrow, whose hits are started by a call
        Bull,                                     // the charging bull, its dust, horn blast and ground bursts
    };
    struct Row {
        Begin begin;
        const char* openingSound;                 // none: silent
        Cast cast;
        // The hit run: a wait before each beat (T), the beats, the flash's frame delay and each beat's sound.
        float beatWait;
        int beats;
        float flashDelay;
        bool flashInFightTime;
        const char* beatSound;
    };
    // What a cast script gives: its actions, and when the hits start (T, from the cast's start).
    struct Script {
        std::vector<ActionPtr> parts;
        float hitDelay = 0;
    };

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;
    [[nodiscard]] bool needsTarget() const override { return true; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The target's hit run; consumes its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);

private:
    struct Stage;
    [[nodiscard]] Script arrows(const Stage& at);
    [[nodiscard]] Script beam(const Stage& at, bool black);
    [[nodiscard]] Script thrown(const Stage& at, bool swords);
    [[nodiscard]] Script chains(const Stage& at, const Targets& targets);
    [[nodiscard]] Script arrow(const Stage& at, const Targets& targets);
    [[nodiscard]] Script bull(const Stage& at);
};
