#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// Glyph placement of one label, in design units with the origin at the content
// box's bottom-left corner, y up. Blanks take room but have no glyph here.
struct LaidOutText {
    struct Glyph {
        char32_t codePoint = 0;
        Vec2 pen;                            // pen position on the baseline
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;                     // without trailing blanks
        float baseline = 0;
    };

    std::vector<Line> lines;
    Size contentSize;                        // includes the outline on every side

    [[nodiscard]] size_t glyphCount() const
    {
        size_t count = 0;
        for (const auto& line : lines)
            count += line.glyphs.size();
        return count;
    }
};

} // namespace engine
