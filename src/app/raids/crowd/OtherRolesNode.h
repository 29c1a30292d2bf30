#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <vector>

class RaidRole;

// The crowd of the other players in the raid's room, and their attacks.
class OtherRolesNode : public virtual RaidNode {
public:
    virtual void setData(const Json& players) = 0;
    virtual void pushLogin(const Json& player) = 0;
    virtual void pushLogout(const Json& player) = 0;
    // Another player's attack, from the record's `atk_user`.
    virtual void play(const Json& record) = 0;
    virtual bool isOpenTips(engine::Vec2 point) = 0;
    // The players of the top ten leave the crowd.
    virtual void checkUserInTop10(const std::vector<std::shared_ptr<RaidRole>>& top10) = 0;
};
