#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/sprites/SpriteFrameCache.h"

#include <initializer_list>
#include <string>

// Screen geometry, module resets and atlases of the toolkit.
namespace display {

// The visible area as the toolkit took it when it loaded (QuillKit): its size,
// centre, half extents and edges, origin at the lower left.
[[nodiscard]] engine::Size size();
[[nodiscard]] float width();
[[nodiscard]] float height();
[[nodiscard]] float cx();
[[nodiscard]] float cy();
[[nodiscard]] float c_left();
[[nodiscard]] float c_right();
[[nodiscard]] float c_top();
[[nodiscard]] float c_bottom();
[[nodiscard]] float left();
[[nodiscard]] float right();
[[nodiscard]] float top();
[[nodiscard]] float bottom();

// The window in design units now (750 wide), and its centre.
[[nodiscard]] engine::Size screenSize();
[[nodiscard]] engine::Vec2 Center();

// Calls resetValues() of each listed module that has one: resetValues<PageView, HomeCtrl>().
template <class... Modules>
void resetValues()
{
    (
        [] {
            if constexpr (requires { Modules::resetValues(); })
                Modules::resetValues();
        }(),
        ...);
}
// The same for a list built at run time; null entries are skipped.
using ResetFunction = void (*)();
void resetValues(std::initializer_list<ResetFunction> modules);

// Loads the atlas's frames into the current sprite-frame cache and returns the cache.
engine::SpriteFrameCache& addSpriteFramesWithFile(const std::string& plist);
// Drops the atlas's frames from the frame cache.
void removeTextureForPlist(const std::string& plist);

}  // namespace display
