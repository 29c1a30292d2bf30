#pragma once

#include "app/skills/families/FamilyRow.h"
#include "app/skills/families/RamSkill.h"

// The rams, one row per class.
[[nodiscard]] FamilyTable<RamSkill> ramTable();
