#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// The scene graph as JSON, for automated runs and tests. Each node has class, name,
// tag, x, y, width, height, bounds (world-space [x, y, w, h]), visible, opacity, z,
// text and children (in drawing order).
class SceneDump {
public:
    [[nodiscard]] static nlohmann::ordered_json toJson(const Node& node);
    static bool writeFile(const Node& root, const std::string& path, std::string& error);
};

} // namespace engine
