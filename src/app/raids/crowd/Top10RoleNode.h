#pragma once

#include "app/raids/scene/RaidNode.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <memory>
#include <vector>

class RaidRole;

// The damage top ten of the raid.
class Top10RoleNode : public virtual RaidNode {
public:
    virtual void setData(const Json& record) = 0;
    // True when the point, in the raid screen's space, opened an info bubble.
    virtual bool isOpenTips(engine::Vec2 point) = 0;
    // Fade the whole group out or in, then call done (which may be empty).
    virtual void showTop10Roles(std::function<void()> done) = 0;
    virtual void hideTop10Roles(std::function<void()> done) = 0;
    [[nodiscard]] virtual bool getTop10RoleNodeVisible() = 0;
    // The group's avatars, in place order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<RaidRole>> getTop10Array() = 0;
};
