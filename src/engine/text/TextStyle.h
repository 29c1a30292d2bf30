#pragma once
#include <string>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

enum class TextHAlign { Left, Centre, Right };
enum class TextVAlign { Top, Centre, Bottom };

// How a label sets its text. A label lays its text out again only when this or
// the text changes. The font file and size pick the metrics; the shadow is drawn
// by the label and changes nothing in the layout.
struct TextStyle {
    std::string fontFile;
    float fontSize = 24;
    float letterSpacing = 0;                 // added after each glyph; negative tightens
    Size dimensions;                         // 0 x 0: natural; width only: wraps; both: a fixed box
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    int outline = 0;                         // 0, or 1 to 4 (black)
    bool shadow = false;
    Vec2 shadowOffset;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
