#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>
#include <string>

// The hint map TEAMREMING (card `bid` as text -> slot key -> flags `new`, `up`,
// `up2`, `evol`, `better`, 1 meaning on) as the team screens read it, and the
// moving hint pictures they put on their buttons.
class TeamHints {
public:
    static constexpr int kMotionTag = 0x7e41;

    // The flags of one card and key; missing entries count as 0.
    [[nodiscard]] static int flag(const std::string& bid, const std::string& key, const char* name);
    // Bobs `rise` units up and back, `seconds` each way, for ever (tagged kMotionTag).
    static void bob(engine::Node& node, float rise, float seconds);
    // Turns 120 degrees a second for ever.
    static void turn(engine::Node& node);
    // "uiHome/icon_upequip.png" with the turning box light behind it, rocking to -20
    // degrees and back at double speed; anchored at its lower right corner.
    [[nodiscard]] static std::shared_ptr<engine::Node> upEquipIcon();
    // Shows the picture at `home`, bobbing, or hides it and stops it.
    static void setBobbing(engine::Node& node, bool on, engine::Vec2 home, float rise, float seconds);
};
