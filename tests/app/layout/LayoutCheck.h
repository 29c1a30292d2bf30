#pragma once

#include "engine/math/Rect.h"
#include "harness/EngineHarness.h"

#include <optional>
#include <string>
#include <vector>

namespace layouttest {

// One thing a player cannot see or tap as drawn.
struct Breach {
    std::string screen;
    std::string path;                 // node names (or classes) from the scene down
    std::string what;                 // "off the screen", "under <path>", ...
    engine::Rect box;                 // the node's box, in world space
    engine::Rect other;               // the screen, the panel or the control in the way
};

// A breach that is meant to be: `screen` and a part of the node path, with the reason.
struct Exception {
    const char* screen;               // "" for every screen
    const char* pathPart;
    const char* what;                 // a part of the breach's `what` (its kind, or the node in the way)
    const char* reason;
};

// Walks the running scene as drawn and checks what a player meets: every visible
// control that takes touches lies on the screen and wins a tap at its centre
// (nothing above it takes the tap, and it hands the tap to no other control); every
// visible label lies on the screen and inside the panel it is drawn on, with no picture
// and no other label drawn over its letters. Controls and labels scrolled out of a
// list's view, or behind a view that covers the whole screen and takes every touch, are
// not the player's to meet and are skipped; so are the controls under the top modal
// view or under a view that takes every touch, and the labels their own pictures and
// texts cover.
class LayoutCheck {
public:
    LayoutCheck(EngineHarness& app, std::vector<Exception> exceptions);

    // The breaches of the running scene, those of the table left out.
    [[nodiscard]] std::vector<Breach> check(const std::string& screen);

    // The pairs of shown card figures (big card art) whose drawn areas overlap.
    [[nodiscard]] std::vector<Breach> figureOverlaps(const std::string& screen);

    // What a player sees of a node, in world space: none when it is hidden, or scrolled
    // or clipped out of sight.
    [[nodiscard]] static std::optional<engine::Rect> visiblePart(const engine::Node& node);

    [[nodiscard]] static std::string describe(const std::vector<Breach>& breaches);

private:
    [[nodiscard]] bool excepted(const Breach& breach) const;

    EngineHarness& m_app;
    std::vector<Exception> m_exceptions;
};

}  // namespace layouttest
