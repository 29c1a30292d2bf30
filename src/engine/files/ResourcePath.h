#pragma once
#include <string_view>

namespace engine {

// The one check for resource paths built from server data: such a path must
// stay below the search paths, so it is relative, names no parent folder and
// carries no scheme or drive.
class ResourcePath {
public:
    [[nodiscard]] static bool isSafeRelative(std::string_view path);
};

} // namespace engine
