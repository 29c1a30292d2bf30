#pragma once

#include "app/raids/RaidNode.h"
#include "data/Json.h"

// The raid's top menu with the total damage ranking.
class TopMenuNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
};
