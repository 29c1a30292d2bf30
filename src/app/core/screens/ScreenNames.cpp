#include "app/core/screens/ScreenNames.h"

#include <algorithm>

namespace screen {

std::optional<ScreenName> find(std::string_view text)
{
    const auto names = all();
    const auto found = std::find_if(names.begin(), names.end(), [text](ScreenName name) { return name.text() == text; });
    if (found == names.end())
        return std::nullopt;
    return *found;
}

}  // namespace screen
