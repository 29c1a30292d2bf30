/*
 * Reads typed values out of parsed JSON by checking the type before each conversion. The readers
 * by key go through member() and the compound ones through number(), so the handling of bad input
 * sits in those two.
 */
#include "engine/layout/LayoutJson.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Shared null that member() can return by reference; it fails every type check and so leads to the
// fallback.
const LayoutJson::Json kNull;

uint8_t byteOf(float value)
{
    // Clamped before rounding, so 300 gives 255 and -5 gives 0 instead of wrapping around.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}
} // namespace

float LayoutJson::number(const Json& value, float fallback)
{
    if (!value.is_number())
        return fallback;
    const double v = value.get<double>();
    return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

float LayoutJson::number(const Json& object, const char* key, float fallback)
{
    return number(member(object, key), fallback);
}

int LayoutJson::integer(const Json& object, const char* key, int fallback)
{
    const float v = number(member(object, key), static_cast<float>(fallback));
    // The clamp keeps the cast within the range of int, outside which it is undefined. Fractions
    // are cut off: 2.9 gives 2.
    return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f));
}

bool LayoutJson::boolean(const Json& value, bool fallback)
{
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::string LayoutJson::string(const Json& value, const std::string& fallback)
{
    return value.is_string() ? value.get<std::string>() : fallback;
}

Vec2 LayoutJson::vec2(const Json& value, Vec2 fallback)
{
    if (!value.is_array() || value.size() < 2)
        return fallback;
    // Each coordinate falls back by itself: [5, "a"] with fallback {1, 1} gives {5, 1}.
    return {number(value[0], fallback.x), number(value[1], fallback.y)};
}

Vec2 LayoutJson::scale(const Json& value, Vec2 fallback)
{
    if (value.is_number()) {
        const float s = number(value, fallback.x);
        return {s, s};
    }
    return vec2(value, fallback);
}

Size LayoutJson::size(const Json& value, Size fallback)
{
    const Vec2 v = vec2(value, {fallback.width, fallback.height});
    return {std::max(0.f, v.x), std::max(0.f, v.y)};
}

Rect LayoutJson::rect(const Json& value, Rect fallback)
{
    if (!value.is_array() || value.size() < 4)
        return fallback;
    // A bad entry in a long enough array becomes 0, not the fallback's value.
    return {number(value[0]), number(value[1]), std::max(0.f, number(value[2])), std::max(0.f, number(value[3]))};
}

Color3B LayoutJson::color(const Json& value, Color3B fallback)
{
    if (!value.is_array() || value.size() < 3)
        return fallback;
    return {byteOf(number(value[0], fallback.r)), byteOf(number(value[1], fallback.g)),
            byteOf(number(value[2], fallback.b))};
}

uint8_t LayoutJson::opacity(const Json& value, uint8_t fallback)
{
    return byteOf(number(value, fallback));
}

// The result may point into the given object and is valid only as long as that lives unchanged.
const LayoutJson::Json& LayoutJson::member(const Json& object, const char* key)
{
    if (!object.is_object())
        return kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

} // namespace engine
