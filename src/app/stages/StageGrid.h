#pragma once

#include "engine/math/Vec2.h"

// The chapter map's thirteen slots: 1 to 10 fill rows of three from the
// bottom, left to right; 11 to 13 are the centres of rows 2 to 4, 15 units
// higher, where a boss stands.
class StageGrid {
public:
    static constexpr int kMaxFaces = 10;
    static constexpr int kSlots = 13;
    static constexpr float kBossScale = 1.2f;
    static constexpr float kShortScreenScale = 0.83f;

    // `rowHeight` is the frame picture's height + 20.
    StageGrid(float screenWidth, float rowHeight);

    [[nodiscard]] engine::Vec2 slotCentre(int slot) const;   // slots 1 to 13

    struct Place {
        int slot;
        float scale;
    };
    [[nodiscard]] static int facesFor(int stages);          // at most ten are drawn
    [[nodiscard]] static int rowsFor(int faces);
    // A boss takes the top row's centre (slot 10 on a single row), any other stage its own slot.
    [[nodiscard]] static Place placeFor(int position, bool boss, int rows);
    // The delay before the face at `position` (1 to 10) starts to float; 0 for any other.
    [[nodiscard]] static float floatDelay(int position);

    [[nodiscard]] float rowHeight() const { return m_rowHeight; }

private:
    float m_width;
    float m_rowHeight;
};
