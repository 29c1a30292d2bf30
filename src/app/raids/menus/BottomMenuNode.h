#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"

// The raid's bottom menu: action points, the player's damage and the attack buttons.
class BottomMenuNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
};
