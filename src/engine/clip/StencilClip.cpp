/*
 * Draws a node's children through a stencil in three renderer steps: the stencil's subtree follows
 * beginStencil, the children follow beginStencilContent, and endStencil closes the pair. The
 * stencil is outside the child list, so entering, leaving and visiting are passed on to it here.
 */
#include "engine/clip/StencilClip.h"

#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<StencilClip> StencilClip::create(std::shared_ptr<Node> stencil)
{
    auto node = Node::create<StencilClip>();
    node->setStencil(std::move(stencil));
    return node;
}

void StencilClip::setStencil(std::shared_ptr<Node> stencil)
{
    if (stencil == m_stencil)
        return;
    if (m_stencil && isRunning())
        m_stencil->exitTree();
    m_stencil = std::move(stencil);
    if (m_stencil && isRunning())
        m_stencil->enterTree();                   // its actions run while the clip is on screen
}

void StencilClip::onEnter()
{
    if (m_stencil)
        m_stencil->enterTree();
}

void StencilClip::onExit()
{
    if (m_stencil)
        m_stencil->exitTree();
}

void StencilClip::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty)
{
    if (!isVisible()) {
        // Draws nothing for a hidden node, but remembers that the parent's transform changed.
        Node::visit(renderer, parentWorld, parentTransformDirty);
        return;
    }
    const std::optional<float> threshold =
        m_alphaThreshold < 1 ? std::optional<float>(m_alphaThreshold) : std::nullopt;
    renderer.beginStencil(m_inverted, threshold);
    // Node::visit refreshes this node's world matrix only later, so it is worked out here; true
    // makes the stencil recompute its own too.
    if (m_stencil)
        m_stencil->visit(renderer, getNodeToParentTransform().concat(parentWorld), true);
    renderer.beginStencilContent();
    Node::visit(renderer, parentWorld, parentTransformDirty);
    renderer.endStencil();
}

} // namespace engine
