/*
 * Works out where a shot stops, how long it flies and how its sprite is turned. plan takes the
 * angle from slope and the distance from the real start point, which may differ from angleFrom.
 */
#include "app/skills/ShotFlight.h"

#include "app/battle/Time.h"

#include <cmath>

namespace {
constexpr float kSpeedUnit = 222;                  // px per T(speedTime)
constexpr float kPi = 3.14f;                       // the headings' own value of pi
}  // namespace

float ShotFlight::slope(engine::Vec2 from, engine::Vec2 to)
{
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Avoids dividing by zero; acos(0) is half of pi, given the sign of dy.
    if (dx == 0)
        return dy == 0 ? 0.0f : std::copysign(std::acos(0.0f), dy);
    return std::atan(dy / dx);
}

ShotFlight::Plan ShotFlight::plan(const Params& p)
{
    const bool leftward = !(p.angleFrom.x < p.aim.x);
    const float a = p.levelWhenAbove && p.aim.x == p.angleFrom.x ? 0.0f : slope(p.angleFrom, p.aim);
    const float s = p.reach * std::fabs(std::sin(a)), c = p.reach * std::fabs(std::cos(a));
    // Steps back from the aim along the slope. From (0, 0) to (300, 400) with a reach of 100, the
    // stop is (240, 320).
    Plan result{{leftward ? p.aim.x + c : p.aim.x - c, p.aim.y > p.from.y ? p.aim.y - s : p.aim.y + s}, 0,
                -a * 180 / kPi, leftward};
    const float distance = std::hypot(result.stop.x - p.from.x, result.stop.y - p.from.y);
    // In that example the distance is 400 px, so the time is 400 / 222 x T(speedTime).
    result.time = p.speedTime > 0 ? distance / (kSpeedUnit / Time(p.speedTime)) : Time(p.fixedTime);
    return result;
}
