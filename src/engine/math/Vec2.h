/*
 * Two floats with componentwise arithmetic, passed by value; only the compound operators change
 * the object they are called on.
 */
#pragma once
#include <cmath>

namespace engine {

// A point or a vector in design units.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be 0 if the result is to be finite.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares exactly, without a tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    // From (1, 1) to (4, 5) the difference is (-3, -4) and the distance 5.
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
    [[nodiscard]] constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
};

} // namespace engine
