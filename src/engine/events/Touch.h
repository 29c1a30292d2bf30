/*
 * Follows one touch through its start, previous and current locations: begin() sets all three
 * alike, so the first delta is zero, and each moveTo() shifts the current one back.
 */
#pragma once
#include "engine/math/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The one touch (the left mouse button), in design units of the world.
class Touch {
public:
    [[nodiscard]] int getId() const { return m_id; }
    [[nodiscard]] Vec2 getLocation() const { return m_location; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return m_previous; }
    [[nodiscard]] Vec2 getStartLocation() const { return m_start; }
    [[nodiscard]] Vec2 getDelta() const { return m_location - m_previous; }

    void begin(int id, Vec2 location)
    {
        m_id = id;
        m_start = m_previous = m_location = location;
    }
    void moveTo(Vec2 location)
    {
        // Saved before it is overwritten: from (10, 10), moveTo({14, 10}) makes getDelta() return
        // (4, 0).
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id = 0;
    Vec2 m_location, m_previous, m_start;
};

} // namespace engine
