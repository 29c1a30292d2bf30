#pragma once

#include "app/raids/RaidNode.h"

// The player's own team standing before the boss.
class TeamRolesNode : public virtual RaidNode {
};
