#pragma once

#include "app/skills/families/FamilyRow.h"
#include "app/skills/families/ProjectileSkill.h"

// The projectile skills, one row per class.
[[nodiscard]] FamilyTable<ProjectileSkill> projectileTable();
