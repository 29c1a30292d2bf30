#pragma once

#include "app/skills/families/FamilyRow.h"
#include "app/skills/families/StrikeSkill.h"

// The in-place strikes, one row per class.
[[nodiscard]] FamilyTable<StrikeSkill> strikeTable();
