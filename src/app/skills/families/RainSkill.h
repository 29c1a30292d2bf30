#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Vec2.h"

#include <vector>

// The rains: nine projectiles slant down at 40 degrees from the screen edge on the
// actor's side onto nine fixed points over the opposing half, each bursting where
// it lands, while every target takes a fast run of hit beats from T(0.3) on,
// whatever has landed. Members give their row.
class RainSkill : public SkillModel {
public:
    enum class Opening { Custom1, Custom3 };
    struct Row {
        const char* projectile;                   // a picture, or an atlas that loops from the start
        bool loops;
        const char* burst;
        engine::Vec2 burstAnchor;
        float burstScale;
        const char* impactSound;
        bool sceneShake;
        int beats;
        float lead;                               // T before each beat
        bool hitSound;
        Opening opening;
        bool backSplash;                          // the splash behind the field and the dim backdrop
    };

    static constexpr float kUnit = 0.048f;       // the frame unit of the backdrops and the pearl's staging
    static constexpr float kTan40 = 0.838497f;    // tan(40 x 3.14 / 180)

    using SkillModel::SkillModel;
    [[nodiscard]] virtual const Row& row() const = 0;
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The target's hit run; consumes its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target);

protected:
    // The two debug lines: the skill layer's size and its place in the fight scene.
    void logLayer() const;
    // The nine projectiles, built now, each as its launch, flight and impact.
    [[nodiscard]] std::vector<ActionPtr> projectiles(HeroShadowView& actor);
    [[nodiscard]] ActionPtr hitRuns(const Targets& targets);
    // The dim backdrop on the field at z -2: 10 units in, `hold` held, 10 out.
    [[nodiscard]] static ActionPtr backdrop(HeroShadowView& actor, float hold);
};
