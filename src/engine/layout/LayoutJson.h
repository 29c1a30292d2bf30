#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color3B.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// Lenient readers of layout-file values: a missing field or one of the wrong type
// gives the fallback, never an exception. Points, sizes and colours are arrays
// ([x, y], [w, h], [r, g, b]); a scale may be one number for both axes.
class LayoutJson {
public:
    using Json = nlohmann::json;

    [[nodiscard]] static float number(const Json& value, float fallback = 0);
    [[nodiscard]] static float number(const Json& object, const char* key, float fallback = 0);
    [[nodiscard]] static int integer(const Json& object, const char* key, int fallback = 0);
    [[nodiscard]] static bool boolean(const Json& value, bool fallback = false);
    [[nodiscard]] static std::string string(const Json& value, const std::string& fallback = {});
    [[nodiscard]] static Vec2 vec2(const Json& value, Vec2 fallback = {});
    [[nodiscard]] static Vec2 scale(const Json& value, Vec2 fallback = {1, 1});
    [[nodiscard]] static Size size(const Json& value, Size fallback = {});
    [[nodiscard]] static Rect rect(const Json& value, Rect fallback = {});
    [[nodiscard]] static Color3B color(const Json& value, Color3B fallback = Color3B::white());
    [[nodiscard]] static uint8_t opacity(const Json& value, uint8_t fallback = 255);
    // The member, or null when `object` is not an object or lacks it.
    [[nodiscard]] static const Json& member(const Json& object, const char* key);
};

} // namespace engine
