/*
 * Wraps the normal visit in a scissor rectangle, computed anew each time from the region and the
 * current transforms.
 */
#include "engine/clip/ScissorClip.h"

#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<ScissorClip> ScissorClip::create(const Rect& region)
{
    auto node = Node::create<ScissorClip>();
    node->setClippingRegion(region);
    return node;
}

void ScissorClip::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty)
{
    // Returns before the push, so no pop is owed on this path.
    if (!m_enabled || !isVisible()) {
        Node::visit(renderer, parentWorld, parentTransformDirty);
        return;
    }
    renderer.pushScissor(getNodeToParentTransform().concat(parentWorld).apply(m_region));
    Node::visit(renderer, parentWorld, parentTransformDirty);
    // Lifts the clip before siblings are drawn.
    renderer.popScissor();
}

} // namespace engine
