#pragma once
#include <memory>

#include "engine/core/Node.h"

namespace engine {

// Clips its children to the shape that its stencil node draws: a ShapeNode polygon, a
// sprite (with an alpha threshold, only its texels above the threshold count), or any
// subtree. Inverted, the children show everywhere except inside the stencil, so an
// inverted clip with an empty stencil (or none) shows them everywhere. Clips nest.
// The stencil is placed in this node's space and is not one of its children.
class StencilClip : public Node {
public:
    static std::shared_ptr<StencilClip> create(std::shared_ptr<Node> stencil = nullptr);

    [[nodiscard]] const char* className() const override { return "StencilClip"; }

    void setStencil(std::shared_ptr<Node> stencil);
    [[nodiscard]] const std::shared_ptr<Node>& getStencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    [[nodiscard]] bool isInverted() const { return m_inverted; }
    // 0..1; 1 (the default) lets every drawn fragment of the stencil count.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    [[nodiscard]] float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty) override;

private:
    std::shared_ptr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

} // namespace engine
