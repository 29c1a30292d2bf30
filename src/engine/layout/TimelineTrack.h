#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sprites/SpriteFrame.h"

namespace engine {

class Node;

// The keyframes of one property of one node of a layout, and the value they give at
// any time (in frames, fractions allowed). Between two keyframes a number moves in a
// straight line from the earlier value to the later one, unless the earlier keyframe
// holds its value until the next; visibility and sprite frames always hold. Before the
// first keyframe its value applies, after the last one the last value. The node is held
// weakly: a track of a node removed from the tree does nothing.
class TimelineTrack {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Frame };
    using Value = std::array<float, 3>;            // x, y / sx, sy / degrees / opacity / r, g, b / 0 or 1
    struct Keyframe {
        float frame = 0;
        Value value{};
        bool hold = false;
        std::shared_ptr<SpriteFrame> spriteFrame;  // Frame tracks; null when the picture is missing
    };

    TimelineTrack(std::weak_ptr<Node> target, Property property, std::vector<Keyframe> keys);
    // Keys as a layout file writes them: [{"frame": 0, "value": ..., "hold": true}, ...].
    [[nodiscard]] static TimelineTrack fromJson(std::weak_ptr<Node> target, Property property,
                                                const nlohmann::json& keys);
    [[nodiscard]] static std::optional<Property> propertyNamed(std::string_view name);

    [[nodiscard]] Property property() const { return m_property; }
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return m_keys; }
    [[nodiscard]] float lastFrame() const { return m_keys.empty() ? 0 : m_keys.back().frame; }
    [[nodiscard]] Value valueAt(double frame) const;
    [[nodiscard]] const Keyframe* keyAt(double frame) const;   // the last key begun; null without keys

    void apply(double frame) const;

private:
    [[nodiscard]] bool holds() const { return m_property == Property::Visible || m_property == Property::Frame; }

    std::weak_ptr<Node> m_target;
    Property m_property;
    std::vector<Keyframe> m_keys;                  // by frame
};

} // namespace engine
