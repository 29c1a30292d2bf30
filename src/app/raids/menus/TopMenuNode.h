#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"

// The raid's top menu with the total damage ranking.
class TopMenuNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
    // The summary of the player's latest attack, at the end of its animation.
    virtual void setAtkData(const Json& myAtk) = 0;
};
