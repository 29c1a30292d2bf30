#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <utility>

// Where the tutorial's holes and arrows stand, computed from the overlay's
// size (the window in design units) and the fixed layouts of the screens
// they point at. A short screen has H / W of at most 1.34.
class GuidePositions {
public:
    explicit GuidePositions(engine::Size overlay);

    [[nodiscard]] float width() const { return m_size.width; }
    [[nodiscard]] float height() const { return m_size.height; }
    [[nodiscard]] bool isShort() const { return m_short; }
    [[nodiscard]] float stageScale() const { return m_short ? 0.83f : 1.0f; }   // the chapter map's k

    [[nodiscard]] engine::Vec2 getTeamPos() const;
    [[nodiscard]] engine::Vec2 getGHPos(int button) const;
    [[nodiscard]] engine::Vec2 getOneEquipPos(int which) const;
    [[nodiscard]] float getTeamBarItemPosX(int item) const;
    // The centre of equipment slot `slot` of the team tab's card panel, and the
    // panel's scale; read from the team layout, so nothing is built or sent.
    [[nodiscard]] std::pair<engine::Vec2, float> getRightEquipPos(int slot) const;

private:
    engine::Size m_size;
    bool m_short;
};
