#pragma once

#include "app/skills/families/BarrageSkill.h"
#include "app/skills/families/FamilyRow.h"

// The barrages, one row per class.
[[nodiscard]] FamilyTable<BarrageSkill> barrageTable();
