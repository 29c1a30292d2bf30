#pragma once

namespace engine {

// What text layout needs to know of a font at one size, in design units. The
// real provider is FontFace; tests use fixed-width fakes.
class FontMetrics {
public:
    struct Glyph {
        float advance = 0;       // pen movement after the glyph
        float bearingX = 0;      // ink's left edge from the pen
        float bearingY = 0;      // ink's top edge above the baseline
        float width = 0;         // ink size
        float height = 0;
    };

    virtual ~FontMetrics() = default;
    [[nodiscard]] virtual Glyph glyph(char32_t codePoint) const = 0;
    [[nodiscard]] virtual float lineHeight() const = 0;    // baseline to baseline
    [[nodiscard]] virtual float ascent() const = 0;        // top of a line to its baseline
};

} // namespace engine
