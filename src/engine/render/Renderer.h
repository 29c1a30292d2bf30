#pragma once
#include <cstddef>

#include "engine/math/Size.h"

namespace engine {

// What one frame is drawn into: the visible design area, in design units.
struct FrameInfo {
    Size designSize;          // 750 x visible height
    Size pixelSize;           // the drawable's size in pixels
};

// The drawing backend. Nodes submit their geometry during the scene visit;
// the GL backend batches it, the null backend counts it and draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const FrameInfo& frame) = 0;
    virtual void endFrame() = 0;

    [[nodiscard]] virtual bool isNull() const = 0;
    [[nodiscard]] virtual size_t drawCallCount() const = 0;     // of the last finished frame
};

} // namespace engine
