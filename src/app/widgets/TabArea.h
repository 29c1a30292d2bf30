#pragma once

#include "engine/math/Size.h"

// What of a tab screen the player sees. The tall size class reaches above the screen's
// top edge; what a screen of that class puts at its top goes under that edge, as on a
// screen of the tab area's own size.
class TabArea {
public:
    [[nodiscard]] static float visibleTop(engine::Size screenSize);
};
