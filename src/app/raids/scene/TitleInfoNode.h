#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"

// The raid's title: the boss's name, hit points and the fight countdown.
class TitleInfoNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
    virtual void appearLabeltime() = 0;
    virtual void disappearLabeltime() = 0;
};
