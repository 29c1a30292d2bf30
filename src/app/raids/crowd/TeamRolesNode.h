#pragma once

#include "app/raids/scene/RaidNode.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Node;
}

// The player's own team standing before the boss.
class TeamRolesNode : public virtual RaidNode {
public:
    virtual void showTeamRoles(std::function<void()> done) = 0;
    // fadeOnly: a plain fade instead of the blinks.
    virtual void hideTeamRoles(std::function<void()> done, bool fadeOnly) = 0;
    // The own cards' fireballs at the boss, one wave per damage value.
    virtual void createRoleSkillNode(const std::shared_ptr<engine::Node>& boss, const std::vector<double>& damages,
                                     std::function<void()> done) = 0;
    // The boss's lightning on the own cards.
    virtual void createBossSkillNode(const std::shared_ptr<engine::Node>& boss, std::function<void()> done) = 0;
};
