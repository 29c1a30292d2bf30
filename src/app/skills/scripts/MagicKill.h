#pragma once

#include "app/battle/SkillModel.h"
#include "engine/math/Color3B.h"

#include <optional>

// A lightning bolt falls on every target at once; each dips under it and shows
// its effects. The actor's own effects and scale back run T(0.3) into the strike.
class MagicKill : public SkillModel {
public:
    using SkillModel::SkillModel;
    [[nodiscard]] const char* className() const override { return "MagicKill"; }

    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;
    // The target's dip under the bolt, then its effects; consumes its effect list.
    [[nodiscard]] ActionPtr injuredAction(HeroShadowView& target, float dipTime);

protected:
    // The bolt's tint; none for the plain bolt.
    [[nodiscard]] virtual std::optional<engine::Color3B> boltTint() const { return std::nullopt; }
};
