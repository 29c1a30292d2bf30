#pragma once

#include "app/raids/RaidNode.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

// The damage top ten of the raid.
class Top10RoleNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
    // True when the point, in the raid screen's space, opened an info bubble.
    virtual bool isOpenTips(engine::Vec2 point) = 0;
};
