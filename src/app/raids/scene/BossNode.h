#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"

#include <memory>

namespace engine {
class Node;
}

// The raid's boss: its figure and the fight record, and the kill badge of a finished raid.
class BossNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
    virtual void setBossStatus(const Json& record) = 0;
    // The boss figure, which the player's own attack aims at.
    [[nodiscard]] virtual std::shared_ptr<engine::Node> getBossRole() = 0;
};
