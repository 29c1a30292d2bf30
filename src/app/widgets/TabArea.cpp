/*
 * Caps the screen height at the tab area's height when that size is set.
 */
#include "app/widgets/TabArea.h"

#include "app/core/state/AppGlobals.h"

#include <algorithm>

float TabArea::visibleTop(engine::Size screenSize)
{
    const std::optional<engine::Size>& area = gameSys().contentSize3;
    return area ? std::min(screenSize.height, area->height) : screenSize.height;
}
