/*
 * Turns a parsed JSON description into a node tree by recursion. For each object the node is
 * created first, then given its properties, then its timeline tracks are collected, and last its
 * children are built the same way and attached. One track vector is shared by the whole recursion,
 * so a parent's tracks stand before those of its children. Tracks refer to the finished nodes and
 * write to them later, during playback.
 */
#include "engine/layout/LayoutNodeFactory.h"

#include "engine/label/Label.h"
#include "engine/layout/LayoutJson.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
constexpr float kDefaultFontSize = 24;
constexpr int kMaxDepth = 64;                     // deeper descriptions are cut off there

using Json = nlohmann::json;
} // namespace

std::shared_ptr<Node> LayoutNodeFactory::build(const Json& description, std::vector<TimelineTrack>& tracks)
{
    return buildAt(description, tracks, 0);
}

std::shared_ptr<Node> LayoutNodeFactory::buildAt(const Json& description, std::vector<TimelineTrack>& tracks,
                                                 int depth)
{
    auto node = makeNode(description);
    applyProperties(*node, description);
    addTracks(node, LayoutJson::member(description, "timeline"), tracks);
    const auto& children = LayoutJson::member(description, "children");
    // The root has depth 0, so a node at depth 64 is still built but its children are dropped,
    // which bounds the recursion. Entries that are not objects are skipped.
    if (children.is_array() && depth < kMaxDepth)
        for (const auto& child : children)
            if (child.is_object())
                node->addChild(buildAt(child, tracks, depth + 1), LayoutJson::integer(child, "z"));
    return node;
}

std::shared_ptr<Node> LayoutNodeFactory::makeNode(const Json& d)
{
    const std::string kind = LayoutJson::string(LayoutJson::member(d, "type"), "node");
    const std::string image = LayoutJson::string(LayoutJson::member(d, "image"));
    const Size size = LayoutJson::size(LayoutJson::member(d, "size"));
    // A sprite gets the image text whole, a leading '#' included, unlike the nine-slice branch
    // below.
    if (kind == "sprite")
        return image.empty() ? Sprite::create() : Sprite::create(image, size);
    if (kind == "nineSlice") {
        const Rect centre = LayoutJson::rect(LayoutJson::member(d, "centre"));
        // "#panel" asks for the frame "panel". The empty test must come first, because front() on
        // an empty string is undefined.
        if (!image.empty() && image.front() == '#')
            return NineSliceSprite::createWithSpriteFrameName(image.substr(1), centre, size);
        return NineSliceSprite::create(image, {}, centre, size);
    }
    if (kind == "label") {
        return Label::create(LayoutJson::string(LayoutJson::member(d, "text")),
                             LayoutJson::string(LayoutJson::member(d, "font")),
                             LayoutJson::number(d, "fontSize", kDefaultFontSize), size);
    }
    return Node::create<Node>();
}

void LayoutNodeFactory::applyProperties(Node& node, const Json& d)
{
    const auto& size = LayoutJson::member(d, "size");
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    // Labels received their size in makeNode, so it is not set again here. A Sprite without a
    // frame does take the stated size.
    const bool sized = !dynamic_cast<Label*>(&node) && !(sprite && sprite->getSpriteFrame());
    if (!size.is_null() && sized)
        node.setContentSize(LayoutJson::size(size));   // a sprite with a picture keeps the picture's size
    node.setName(LayoutJson::string(LayoutJson::member(d, "name")));
    node.setTag(LayoutJson::integer(d, "tag", Node::kInvalidTag));
    // The node's present position and anchor are the fallbacks, so a description without these
    // keys leaves what the node was created with.
    node.setPosition(LayoutJson::vec2(LayoutJson::member(d, "position"), node.getPosition()));
    node.setAnchorPoint(LayoutJson::vec2(LayoutJson::member(d, "anchor"), node.getAnchorPoint()));
    const Vec2 scale = LayoutJson::scale(LayoutJson::member(d, "scale"));
    node.setScale(scale.x, scale.y);
    node.setRotation(LayoutJson::number(d, "rotation"));
    node.setOpacity(LayoutJson::opacity(LayoutJson::member(d, "opacity")));
    node.setColor(LayoutJson::color(LayoutJson::member(d, "color")));
    node.setVisible(LayoutJson::boolean(LayoutJson::member(d, "visible"), true));
    // Cascading is only ever switched on here; false or a missing key leaves the node's own flags
    // alone.
    if (LayoutJson::boolean(LayoutJson::member(d, "cascade"))) {
        node.setCascadeOpacityEnabled(true);
        node.setCascadeColorEnabled(true);
    }
}

void LayoutNodeFactory::addTracks(const std::shared_ptr<Node>& node, const Json& timeline,
                                  std::vector<TimelineTrack>& tracks)
{
    if (!timeline.is_object())
        return;
    // A name that propertyNamed does not know adds no track. The track takes the node as a weak
    // pointer, so collecting tracks does not keep nodes alive.
    for (const auto& [name, keys] : timeline.items())
        if (const auto property = TimelineTrack::propertyNamed(name))
            tracks.push_back(TimelineTrack::fromJson(node, *property, keys));
}

} // namespace engine
