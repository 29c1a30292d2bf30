#pragma once

#include <functional>
#include <string_view>

// What the main frame's modules keep beyond one screen.

// The home's gear menu: whether it is folded in. It outlives every home, so the
// home's own reset keeps it (only the logout replaces it).
struct HomeState {
    static constexpr std::string_view kModule = "HomeCtrl";
    bool folded = true;
};

// Where the top bar sends the mall's red dot (tab, count); the main scene wires it.
struct HomeHeadState {
    static constexpr std::string_view kModule = "HomeHeadView";
    std::function<void(int tab, int count)> redDotSink;
};
