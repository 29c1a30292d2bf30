#pragma once

#include "engine/math/Rect.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"

#include <optional>
#include <string>
#include <utility>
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

// A label as a player meets it: its text and the part of its box they see.
struct ShownLabel {
    const engine::Node* node;
    size_t order;                     // in drawing order
    std::string path;
    std::string text;
    engine::Rect box;                 // in world space
};

// A picture as a player meets it: its whole box and the part they see.
struct ShownPicture {
    const engine::Sprite* sprite;
    size_t order;
    engine::Rect box;                 // in world space
    engine::Rect shown;
};

// A breach that is meant to be: `screen` and a part of the node path, with the reason.
struct Exception {
    const char* screen;               // "" for every screen
    const char* pathPart;
    const char* what;                 // a part of the breach's `what` (its kind, or the node in the way)
    const char* reason;
};

// The topmost drawn node of that name that a player sees, or none.
[[nodiscard]] engine::Node* shownNode(EngineHarness& app, const std::string& name);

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
    // The labels of the running scene a player sees whole: on the screen, above the last
    // cover over the whole screen, under no later picture.
    [[nodiscard]] std::vector<ShownLabel> shownLabels();
    // The pictures of the running scene a player sees some of, above the last cover.
    [[nodiscard]] std::vector<ShownPicture> shownPictures();

    [[nodiscard]] static std::string describe(const std::vector<Breach>& breaches);

private:
    // The nodes in drawing order and the index of the first a player can see.
    [[nodiscard]] std::pair<std::vector<engine::Node*>, size_t> seenNodes() const;
    [[nodiscard]] bool excepted(const Breach& breach) const;

    EngineHarness& m_app;
    std::vector<Exception> m_exceptions;
};

}  // namespace layouttest
