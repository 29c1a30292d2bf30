/*
 * Recolours the bolt by overriding boltTint(), which MagicKill::attackActions asks for at each
 * target; the strike itself is inherited.
 */
#pragma once

#include "app/skills/scripts/MagicKill.h"

// MagicKill with a black bolt.
class MagicBlackKill : public MagicKill {
public:
    using MagicKill::MagicKill;
    [[nodiscard]] const char* className() const override { return "MagicBlackKill"; }

protected:
    [[nodiscard]] std::optional<engine::Color3B> boltTint() const override { return engine::Color3B{0, 0, 0}; }
};
