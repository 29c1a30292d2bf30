#pragma once
#include <memory>

#include "engine/core/Node.h"
#include "engine/layout/TimelinePlayer.h"

namespace engine {

// What loading a layout file gives: the root of its node tree and the player of its
// timelines, already running on the root (not yet playing). `ok` is false when the
// file was missing or malformed; the node is then empty and the player has no tracks.
struct LoadedLayout {
    std::shared_ptr<Node> node;
    std::shared_ptr<TimelinePlayer> timeline;
    bool ok = false;
};

} // namespace engine
