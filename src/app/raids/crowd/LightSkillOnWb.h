#pragma once

#include "app/battle/SkillModel.h"

#include <memory>
#include <vector>

// The boss's strike back: its begin effect, then lightning on every target in
// each wave, 0.5 s apart, with the wave's number over each target.
class LightSkillOnWb : public SkillModel {
public:
    static constexpr float kWaveGap = 0.5f;
    static constexpr float kStep = 0.05f;             // each of the target's two moves
    static constexpr float kDrop = 12;
    static constexpr float kRaise = 120;              // the lightning above the target's bottom centre

    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "LightSkillOnWb"; }
    // Loads the lightning's atlas ahead of the strikes; the caches keep it while the result is held.
    [[nodiscard]] static std::shared_ptr<void> preloadAssets();

    // attackers.front() is the boss.
    [[nodiscard]] ActionPtr attackActionsOnWB(const std::vector<std::shared_ptr<engine::Node>>& attackers,
                                              const std::vector<std::shared_ptr<engine::Node>>& targets,
                                              const std::vector<double>& hurtArray) override;
    // One target's hit, run on the target; wave counts from 1.
    [[nodiscard]] ActionPtr injuredAction(const std::shared_ptr<engine::Node>& target, float step, int wave);
};
