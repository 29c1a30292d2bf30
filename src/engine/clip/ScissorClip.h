#pragma once
#include <memory>

#include "engine/core/Node.h"

namespace engine {

// Clips its children to a rectangle of its own space through the scissor test: the
// cheap clip of scroll views. Under rotation it clips to the rectangle's bounding box.
class ScissorClip : public Node {
public:
    static std::shared_ptr<ScissorClip> create(const Rect& region);

    [[nodiscard]] const char* className() const override { return "ScissorClip"; }

    void setClippingRegion(const Rect& region) { m_region = region; }
    [[nodiscard]] const Rect& getClippingRegion() const { return m_region; }
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isClippingEnabled() const { return m_enabled; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty) override;

private:
    Rect m_region;
    bool m_enabled = true;
};

} // namespace engine
