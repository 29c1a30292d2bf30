#pragma once

#include "app/skills/families/CarnelianSkill.h"
#include "app/skills/families/FamilyRow.h"

// The falling-orb ultimates, one row per class.
[[nodiscard]] FamilyTable<CarnelianSkill> carnelianTable();
