#pragma once
#include <string_view>

#include "engine/text/FontMetrics.h"
#include "engine/text/LaidOutText.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Places the glyphs of a text: explicit newlines, wrapping (CJK at any
// character, other scripts at blanks, a word longer than the line by
// characters), letter spacing, alignment and the outline margin. Pure
// computation: the metrics must be those of the style's font and size.
//
// Content size: natural text is as wide and high as its lines plus the
// outline on every side; a given width or height is kept as it is, and the
// text (with its outline) is wrapped and aligned inside it.
class TextLayout {
public:
    [[nodiscard]] static LaidOutText layout(std::string_view utf8, const TextStyle& style, const FontMetrics& metrics);
    [[nodiscard]] static LaidOutText layout(std::u32string_view text, const TextStyle& style,
                                            const FontMetrics& metrics);
    // Characters between which a line may break anywhere (Han, kana, Hangul, CJK punctuation, full-width forms).
    [[nodiscard]] static bool isCjk(char32_t codePoint);
};

} // namespace engine
