#pragma once
#include <cstddef>

namespace engine {

// What one frame submitted.
struct FrameStats {
    size_t drawCalls = 0;
    size_t quads = 0;
    size_t triangles = 0;   // submitted as loose triangles, quads not counted
};

} // namespace engine
