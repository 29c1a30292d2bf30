#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

// The avatar of the player who dealt the last blow.
class KillerNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
    virtual bool isOpenTips(engine::Vec2 point) = 0;
};
