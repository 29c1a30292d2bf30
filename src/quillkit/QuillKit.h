#pragma once

#include "engine/math/Size.h"

// The toolkit's start-up. It takes the engine's visible area once, when the
// toolkit loads, and the geometry of `display` (size, width, cx, c_left ...)
// stays that snapshot afterwards, whatever the window does.
class QuillKit {
public:
    static constexpr engine::Size kFallbackSize{750, 1334};   // before any runtime exists

    // Takes the snapshot from the running engine; a later call takes it again.
    static void init();
    [[nodiscard]] static bool isLoaded();
    // The snapshot; the first use loads the toolkit when nothing did.
    [[nodiscard]] static engine::Size visibleSize();
};
