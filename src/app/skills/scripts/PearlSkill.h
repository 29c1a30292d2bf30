#pragma once

#include "app/skills/families/RainSkill.h"
#include "quillkit/display/DisplaySound.h"

// The pearl: the rain of purple marks staged with a dragon, three smoke columns
// and a fog over the screen, the field dimmed; 12 silent hit beats.
class PearlSkill : public RainSkill {
public:
    using RainSkill::RainSkill;
    [[nodiscard]] const char* className() const override { return "PearlSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }
    [[nodiscard]] std::vector<std::string> assets() const override;
    [[nodiscard]] ActionPtr attackActions(const Combatant& actor, const Targets& targets) override;

    inline static const Row kRow{"animation/pearl/mark.png", false, "animation/common/purple_boom.plist",
                                 {0.53f, 139.0f / 300}, 5, display::SOUND_PATH_HXCZ, false, 12, 0, false,
                                 Opening::Custom3, false};
};
