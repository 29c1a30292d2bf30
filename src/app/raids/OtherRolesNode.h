#pragma once

#include "app/raids/RaidNode.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

// The crowd of the other players in the raid's room, and their attacks.
class OtherRolesNode : public virtual RaidNode {
public:
    virtual void setData(const Json& players) = 0;
    virtual void pushLogin(const Json& player) = 0;
    virtual void pushLogout(const Json& player) = 0;
    // Another player's attack, from the record's `atk_user`.
    virtual void play(const Json& record) = 0;
    virtual bool isOpenTips(engine::Vec2 point) = 0;
};
