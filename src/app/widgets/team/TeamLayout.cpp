/*
 * Pure arithmetic behind the team tab: panelSlotTopLeft gives a slot's corner in panel units, and
 * panelToScreen carries such a point into the screen around the centre that pageAreaCentreY
 * supplies.
 */
#include "app/widgets/team/TeamLayout.h"

#include <algorithm>

bool TeamLayout::isShort(engine::Size screen)
{
    return screen.width > 0 && screen.height / screen.width <= 1.34f;
}

float TeamLayout::pageAreaCentreY(float contentHeight)
{
    return (contentHeight - (kBottomBand + kCentreBand)) / 2 + kBottomBand + kCentreBand;
}

engine::Vec2 TeamLayout::panelSlotTopLeft(float width, int key)
{
    // Equipment keys 1-4 down the right column, stone keys 5-8 up the left one.
    const bool equipment = key >= 1 && key <= 4;
    // Both columns count rows from the top: keys 1 and 8 give row 0, keys 4 and 5 give row 3.
    const int row = equipment ? key - 1 : 8 - std::clamp(key, 5, 8);
    const float top = kPageAreaHeight - static_cast<float>(row) * kSlotPitch;
    return {equipment ? width - kEquipColumnInset : kStoneColumnX, top};
}

engine::Vec2 TeamLayout::panelToScreen(engine::Vec2 point, float width, float contentHeight, float scale)
{
    const float centreY = pageAreaCentreY(contentHeight);
    return {width / 2 + (point.x - width / 2) * scale, centreY + (point.y - kPageAreaHeight / 2) * scale};
}
