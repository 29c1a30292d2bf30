/*
 * Limits drawing of a node's subtree to a rectangle by pushing a scissor around the normal visit.
 */
#include "engine/clip/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<ClippingRectangleNode> ClippingRectangleNode::create(const Rect& region)
{
    auto node = Node::create<ClippingRectangleNode>();
    node->setClippingRegion(region);
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty)
{
    if (!m_enabled || !isVisible()) {
        Node::visit(renderer, parentWorld, parentTransformDirty);
        return;
    }
    // The region is in the node's own space, so it goes through the node's transform first, then
    // the parent's.
    renderer.pushScissor(getNodeToParentTransform().concat(parentWorld).apply(m_region));
    Node::visit(renderer, parentWorld, parentTransformDirty);
    // Each push needs its pop, or later nodes would be clipped too.
    renderer.popScissor();
}

} // namespace engine
