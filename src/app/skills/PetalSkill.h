#pragma once

#include "app/skills/StrikeSkill.h"

// A storm of petals on every target, one recoil beat each.
class PetalSkill : public StrikeSkill {
public:
    using StrikeSkill::StrikeSkill;
    [[nodiscard]] const char* className() const override { return "PetalSkill"; }
    [[nodiscard]] const Row& row() const override;
};
