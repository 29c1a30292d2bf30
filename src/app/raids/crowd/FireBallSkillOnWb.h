#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <vector>

// The raid's fireballs: every attacker throws one fireball at the boss in each
// wave, one wave per damage value, 0.5 s apart. The first attacker of a wave
// makes the big hit and the last shows the wave's number over the boss.
class FireBallSkillOnWb : public SkillModel {
public:
    static constexpr float kWaveGap = 0.5f;
    static constexpr float kSpeed = 1110;             // points per second
    static constexpr float kHitLead = 0.1f;           // the hit starts this long before the flight ends
    static constexpr float kPi = 3.14f;               // the heading's own pi: a vertical shot turns 90.046 degrees

    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "FireBallSkillOnWb"; }
    // Loads the pictures and atlases of the fireballs, their hits and their numbers, so that an
    // attack does not stall a frame reading them; the caches keep them while the result is held.
    [[nodiscard]] static std::vector<std::shared_ptr<void>> preloadAssets();

    // The fireballs of all waves from the attackers at targets.front(), the boss.
    [[nodiscard]] ActionPtr attackActionsOnWB(const std::vector<std::shared_ptr<engine::Node>>& attackers,
                                              const std::vector<std::shared_ptr<engine::Node>>& targets,
                                              const std::vector<double>& hurtArray) override;
    // One fireball's hit on the boss; wave counts from 1.
    [[nodiscard]] ActionPtr injuredAction(const std::shared_ptr<engine::Node>& boss, bool withNumber, int wave, bool big);

    // The sprite's turn from o to a, and whether it is drawn mirrored.
    struct Heading {
        float rotation;
        bool mirrored;
    };
    [[nodiscard]] static Heading heading(engine::Vec2 from, engine::Vec2 to);
    // The boss's aim point, in the skill layer's space.
    [[nodiscard]] engine::Vec2 aimPoint(const engine::Node& boss) const;

private:
    [[nodiscard]] ActionPtr fireball(const std::shared_ptr<engine::Node>& attacker,
                                     const std::shared_ptr<engine::Node>& boss, int wave, bool big, bool withNumber);
};
