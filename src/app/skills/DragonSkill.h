#pragma once

#include "app/skills/BurstSkill.h"
#include "quillkit/display/DisplaySound.h"

// The sky dragon down the first target's column; the plain hit at four fifths of it.
class DragonSkill : public BurstSkill {
public:
    using BurstSkill::BurstSkill;
    [[nodiscard]] const char* className() const override { return "DragonSkill"; }
    [[nodiscard]] const Row& row() const override { return kRow; }

    inline static const Row kRow{Point::FirstTarget, Begin::Flourish, nullptr,
            {{"animation/skill_dragon_ani.plist", {0.46f, 0.5f}, 750.0f / 301, Scale::Plain, 0, 0.05f,
              {When::Kind::Fixed, 0}, false, {}, display::SOUND_PATH_SKYDRAGON, std::nullopt}},
            {When::Kind::Share, 0.8f}, false, display::SOUND_PATH_SHOUJI, true};
};
