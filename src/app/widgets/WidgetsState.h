#pragma once

#include <string_view>

// What the shared widgets' modules keep beyond one widget.

// The card detail section cells: whether bodies drawn from now on hide the skill
// training button (1 hides it). The last cell made sets it, and other screens
// read it to put the usual value back.
struct DetailInfoCellState {
    static constexpr std::string_view kModule = "DetailInfoCell";
    int hideTraining = 0;
};
