/*
 * Turns a node tree into JSON by depth-first recursion and saves it as indented text. Saving opens
 * the file first, so a path that cannot be opened fails before the tree is walked.
 */
#include "engine/core/SceneDump.h"

#include <cmath>
#include <fstream>

#include "engine/core/Node.h"

namespace engine {

namespace {
double rounded(float v)
{
    // Widened to double before scaling, so 0.123456 becomes 123.456, then 123, then 0.123 and
    // prints without float noise.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;   // stable, readable numbers
}
} // namespace

nlohmann::ordered_json SceneDump::toJson(const Node& node)
{
    const Rect bounds = node.getWorldBoundingBox();
    nlohmann::ordered_json j;
    j["class"] = node.className();
    j["name"] = node.getName();
    j["tag"] = node.getTag();
    j["x"] = rounded(node.getPositionX());
    j["y"] = rounded(node.getPositionY());
    j["width"] = rounded(node.getContentSize().width);
    j["height"] = rounded(node.getContentSize().height);
    j["bounds"] = {rounded(bounds.origin.x), rounded(bounds.origin.y), rounded(bounds.size.width),
                   rounded(bounds.size.height)};
    j["visible"] = node.isVisible();
    j["opacity"] = node.getOpacity();
    j["z"] = node.getLocalZOrder();
    j["text"] = node.dumpText();
    // Set explicitly so that a leaf node still gets an empty array rather than no key.
    j["children"] = nlohmann::ordered_json::array();
    for (const auto& child : node.getChildren())
        j["children"].push_back(toJson(*child));
    return j;
}

bool SceneDump::writeFile(const Node& root, const std::string& path, std::string& error)
{
    // Binary mode keeps line ends identical on all platforms, so dumps can be compared byte for
    // byte.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the scene dump to " + path;
        return false;
    }
    out << toJson(root).dump(2) << '\n';
    if (!out) {
        error = "failed writing the scene dump to " + path;
        return false;
    }
    return true;
}

} // namespace engine
