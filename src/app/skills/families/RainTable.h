#pragma once

#include "app/skills/families/FamilyRow.h"
#include "app/skills/families/RainSkill.h"

// The rains, one row per class.
[[nodiscard]] FamilyTable<RainSkill> rainTable();
