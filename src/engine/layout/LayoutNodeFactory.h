#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/layout/TimelineTrack.h"

namespace engine {

class Node;

// Builds the node tree of a layout description, node by node: its kind ("node",
// "sprite", "nineSlice", "label"), its properties and its children, and collects the
// timeline tracks of every node. Unknown kinds are plain nodes, unknown keys are
// ignored, and a missing picture leaves an empty node of the stated size.
class LayoutNodeFactory {
public:
    [[nodiscard]] static std::shared_ptr<Node> build(const nlohmann::json& description,
                                                     std::vector<TimelineTrack>& tracks);

private:
    [[nodiscard]] static std::shared_ptr<Node> buildAt(const nlohmann::json& description,
                                                       std::vector<TimelineTrack>& tracks, int depth);
    [[nodiscard]] static std::shared_ptr<Node> makeNode(const nlohmann::json& description);
    static void applyProperties(Node& node, const nlohmann::json& description);
    static void addTracks(const std::shared_ptr<Node>& node, const nlohmann::json& timeline,
                          std::vector<TimelineTrack>& tracks);
};

} // namespace engine
