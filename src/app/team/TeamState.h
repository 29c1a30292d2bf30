#pragma once

#include <string_view>
#include <vector>

// What the team modules keep beyond one screen instance.

// The page list of the team pages: the slot each page shows, as the last page
// count built it. The team screens map pages and slots through it before and
// after their own list is built.
struct TeamListViewState {
    static constexpr std::string_view kModule = "TeamListView";
    std::vector<int> pageSlots;
};

// Whether the stone slots are unfolded: flipped by each fold or unfold, kept
// across pages, panels and screens. No screen's reset forgets it; only a new
// session starts folded again.
struct TeamStonesState {
    static constexpr std::string_view kModule = "TeamStones";
    bool expanded = false;
};
