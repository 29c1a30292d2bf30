/*
 * Changes only the look of CarnelianSkill: the look() override hands the inherited code another
 * set of files and settings, and the cast itself stays with the parent.
 */
#pragma once

#include "app/skills/CarnelianSkill.h"

// The carnelian's orbs in purple, without the hanging orb's sound and the target shake.
class TurquoiseSkill : public CarnelianSkill {
public:
    using CarnelianSkill::CarnelianSkill;
    [[nodiscard]] const char* className() const override { return "TurquoiseSkill"; }
    [[nodiscard]] const Look& look() const override { return kLook; }

    // The entries are positional and must keep the order of CarnelianSkill's Look fields.
    inline static const Look kLook{"animation/carnelian2/carnelian2_attack1.plist",
                                   "animation/carnelian2/carnelian2_attack2.plist",
                                   6.4f,
                                   "animation/carnelian2/carnelian2_attack3.plist",
                                   "animation/carnelian2/jnty_00.png",
                                   "animation/common/purple_boom.plist",
                                   nullptr,
                                   false};
};
