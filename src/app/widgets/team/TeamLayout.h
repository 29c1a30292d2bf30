#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

// The fixed layout numbers of the team tab's screen, shared by that screen
// and by the tutorial, which points at its controls without building it.
class TeamLayout {
public:
    static constexpr float kPageAreaHeight = 540;
    static constexpr float kCentreBand = 98;
    static constexpr float kBottomBand = 230;
    static constexpr float kShortScale = 0.9f;
    static constexpr float kSlotSize = 121;
    static constexpr float kEquipColumnInset = 168;     // equipment slots' left edge, from the right
    static constexpr float kStoneColumnX = 50;
    static constexpr float kSlotPitch = 135;

    // H / W of at most 1.34: no head, the page area scaled by 0.9.
    [[nodiscard]] static bool isShort(engine::Size screen);
    // The centre height of the page area in a screen of `contentHeight` below its head.
    [[nodiscard]] static float pageAreaCentreY(float contentHeight);
    // The top-left corner of panel slot `key` (1-4 equipment, 5-8 stones) in the panel, which is W x 540.
    [[nodiscard]] static engine::Vec2 panelSlotTopLeft(float width, int key);
    // Where a point of the panel lies in the screen: the page area stands centred at
    // pageAreaCentreY, scaled by `scale` about its centre.
    [[nodiscard]] static engine::Vec2 panelToScreen(engine::Vec2 point, float width, float contentHeight,
                                                    float scale);
};
