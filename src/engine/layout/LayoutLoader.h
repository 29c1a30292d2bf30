#pragma once
#include <string>
#include <string_view>

#include "engine/layout/LoadedLayout.h"
#include "engine/math/Size.h"

namespace engine {

// Reads layout files (".layout", JSON; the format is described in README.md beside
// this file) through the search paths. The atlases a file lists are loaded into the
// sprite-frame cache first. A missing or malformed file gives an empty node of
// `expectedSize`, one log line per path, and under --show-missing the outlined box.
class LayoutLoader {
public:
    [[nodiscard]] static LoadedLayout load(const std::string& path, Size expectedSize = {});
    // The same from text already read; `name` is what the log line names.
    [[nodiscard]] static LoadedLayout loadFromText(std::string_view text, const std::string& name,
                                                   Size expectedSize = {});
    [[nodiscard]] static bool exists(const std::string& path);

private:
    [[nodiscard]] static LoadedLayout failed(const std::string& name, const std::string& why, Size expectedSize);
};

} // namespace engine
