#pragma once

#include "engine/math/Vec2.h"

// A shot's straight flight toward an aim: the point a reach short of the aim, the
// flight's length at 222 px per T(unit) or a fixed T(time), and the sprite's
// heading (turned with 3.14 for pi, mirrored when it flies leftward).
class ShotFlight {
public:
    struct Params {
        engine::Vec2 from;                        // where the sprite starts
        engine::Vec2 aim;
        engine::Vec2 angleFrom;                   // where the angle and the side are read from
        float reach = 0;                          // stops this far short of the aim
        float speedTime = 0;                      // 222 px per T(speedTime); 0: fixed time
        float fixedTime = 0;                      // T(fixedTime) whatever the distance
        bool levelWhenAbove = false;              // an aim straight above or below: angle 0, not +-90
    };
    struct Plan {
        engine::Vec2 stop;
        float time;
        float rotation;                           // degrees, clockwise
        bool mirrored;
    };

    // The signed slope angle from `from` to `to`, in radians; +-pi/2 straight above or below, 0 at the same point.
    [[nodiscard]] static float slope(engine::Vec2 from, engine::Vec2 to);
    // The flight of a shot; the angle and side come from `angleFrom` (set it to `from` for a plain shot).
    [[nodiscard]] static Plan plan(const Params& params);
};
