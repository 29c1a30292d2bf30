#pragma once

#include "app/battle/SkillModel.h"
#include "app/skills/CastFrame.h"
#include "engine/math/Vec2.h"

// The barrages: a series of shots flies to every target at once, each shot ending
// in a short hit reaction; a target's effects come after its last hit, the actor's
// own after every series. Members give their row; the dimmed ones darken the field
// and play a cast on the actor first.
class BarrageSkill : public SkillModel {
public:
    static constexpr float kBallSpin = 0.192f;    // one turn of a spinning ball, plain seconds

    enum class Begin {
        Flourish,                                 // the skill-start burst on the actor
        Burst,                                    // the first thunder burst
        ThornCast,                                // the thorn star, burst and wave
        FistCast,                                 // the three fist-cast sprites, beside the whole dim backdrop
        Charge,                                   // the backdrop, the custom-3 effect and the charge; shots after T(0.48)
        Own,                                      // the member builds its cast itself
    };
    enum class Hit {
        Meteor,
        Sting,
        Fist,
        FistBoom,                                 // the fist hit with a boom turned as its shot
        Purple,
    };
    enum class Shots {
        Star,                                     // six speed-based shots on parallel lines, hit beside the aim
        Needle,                                   // six fixed-time shots, delays in fight time
        Moonstone,                                // two speed-based shots hitting beyond the target
        Balls,                                    // three spinning balls on one line to the target's centre
    };
    struct Row {
        Begin begin;
        const char* shot;                         // a picture for the speed-based shots, else a looping atlas
        Shots shots;
        Hit hit;
        const char* theme;                        // the sound before the first shot; none when null
        float lead = 0;                           // fixed-time shots start this far ahead of the actor
        float scale = 0;                          // the picture's uniform scale; 0: 0.8 across only
        float flight = 0.13f;                     // speed-based shots fly 222 px per T(flight)
        bool fromDashPoint = false;               // the shots start from the dash point, the actor stays put
        CastFrame::Backdrop backdrop{0, 0, 0, 0, -2};   // none when it lasts no unit
    };

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // One shot's hit reaction at `at` on the target, with its effects on the last shot; the boom
    // of the fist-and-boom hit takes the shot's rotation and is mirrored for a right actor.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target, engine::Vec2 at, bool last, bool mirror = false,
                                          float rotation = 0);

protected:
    // Every target's series from `origin`, all together.
    [[nodiscard]] ActionPtr allSeries(HeroShadowView& actor, const Targets& targets, engine::Vec2 origin);
    [[nodiscard]] ActionPtr backdrop(HeroShadowView& actor);

private:
    [[nodiscard]] ActionPtr series(HeroShadowView& actor, const Combatant& target, engine::Vec2 origin);
    [[nodiscard]] ActionPtr thornCast(HeroShadowView& actor);
    [[nodiscard]] ActionPtr fistCast(HeroShadowView& actor);
    [[nodiscard]] ActionPtr charge(HeroShadowView& actor);
};
