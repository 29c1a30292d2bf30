#pragma once

#include "app/skills/families/BurstSkill.h"
#include "app/skills/families/FamilyRow.h"

// The area bursts, one row per class.
[[nodiscard]] FamilyTable<BurstSkill> burstTable();
