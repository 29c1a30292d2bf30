#pragma once

#include "app/skills/families/DashSkill.h"
#include "app/skills/families/FamilyRow.h"

// The dashes, one row per class.
[[nodiscard]] FamilyTable<DashSkill> dashTable();
