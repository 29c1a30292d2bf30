#pragma once

#include <map>
#include <string_view>

// What the chat keeps beyond one chat layer: the lane waits of the bullet
// comments (seconds until the last comment queued in a lane has crossed; a
// missing lane waits 0), shared by every live layer and outliving them.
struct ChatState {
    static constexpr std::string_view kModule = "BarrageCtrl";
    std::map<int, double> laneWaits;
};
