#pragma once

#include "data/Json.h"
#include "engine/math/Color3B.h"

#include <optional>
#include <string>
#include <vector>

// One line of a server dialogue script: its coloured text segments and the
// speakers it names on either side (a side it leaves out stays as it was).
struct StoryLine {
    struct Segment {
        std::string text;
        engine::Color3B color;
    };

    std::vector<Segment> content;
    std::optional<Json> left;                     // a card-face record with name, st, ot
    std::optional<Json> right;

    // Reads one element of `script1` or `script2`; missing texts and colours
    // give empty text and `fallback`.
    [[nodiscard]] static StoryLine read(const Json& line, engine::Color3B fallback);
    // A script's lines in order; anything but a list gives none.
    [[nodiscard]] static std::vector<StoryLine> readScript(const Json& script, engine::Color3B fallback);
    // One text per character, as the typewriter shows them; invalid bytes each become U+FFFD.
    [[nodiscard]] static std::vector<std::string> splitCharacters(const std::string& text);
};
