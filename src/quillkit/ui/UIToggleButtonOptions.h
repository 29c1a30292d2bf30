#pragma once

#include <optional>
#include <string>
#include <vector>

// How a UIToggleButton is made.
struct UIToggleButtonOptions {
    std::vector<std::string> imageParam;   // up to three pictures; the second defaults to the first, the third to the second
    std::optional<std::string> btnLabel;   // none: the default caption text
    int selectTag = 1;                     // the first state, 1 to 3 (out of range: 1)
    int endTag = 1;                        // the state after a release
    bool swaparamor = false;               // swallow touches
};
