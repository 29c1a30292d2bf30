#pragma once

#include "app/skills/BurstSkill.h"
#include "quillkit/display/DisplaySound.h"

// The flame bird over the enemy half; the plain hit 5 frames before it ends, the closing T(0.3) later.
class FlameBirdSkill : public BurstSkill {
public:
    using BurstSkill::BurstSkill;
    [[nodiscard]] const char* className() const override { return "FlameBirdSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    inline static const Row kRow{Point::Fixed, Begin::Flourish, nullptr,
            {{"animation/skill_flame_bird_ani.plist", {275.0f / 541, 25.0f / 46}, 2.5f, Scale::Plain, 0, 0.08f,
              {When::Kind::Fixed, 0}, false, {}, display::SOUND_PATH_FLAMEBIRD, std::nullopt}},
            {When::Kind::FramesBeforeEnd, 5}, false, display::SOUND_PATH_SHOUJI2, true};
};
