#pragma once

#include "app/skills/families/BarrageSkill.h"
#include "quillkit/display/DisplaySound.h"

// On a dimmed field, the emerald cast over and under the actor, a ball held on it,
// then three spinning balls at every target, each ending in a purple hit.
class EmeraldSkill : public BarrageSkill {
public:
    using BarrageSkill::BarrageSkill;
    [[nodiscard]] const char* className() const override { return "EmeraldSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    static constexpr float kUnit = 0.048f;
    static constexpr Row kRow{.begin = Begin::Own,
                              .shot = "animation/emerald/ktld_09.png",
                              .shots = Shots::Balls,
                              .hit = Hit::Purple,
                              .theme = display::MUSIC_EMERALD1,
                              .scale = 1.2f,
                              .flight = 0.23f,
                              .backdrop = {5, 20, 5, 0.068f, -2}};

private:
    // The five sprites of the cast in the upper and lower containers, about the point q.
    [[nodiscard]] ActionPtr emeraldCast(engine::Node& upper, engine::Node& lower, engine::Vec2 q);
    [[nodiscard]] ActionPtr heldBall(HeroShadowView& actor);
};
