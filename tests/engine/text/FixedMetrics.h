#pragma once
#include "engine/text/FontMetrics.h"
#include "engine/text/TextLayout.h"

// Fixed-width metrics: other scripts 10 wide, CJK 20, lines 30 apart with the baseline 24 below the top.
class FixedMetrics final : public engine::FontMetrics {
public:
    [[nodiscard]] Glyph glyph(char32_t c) const override
    {
        const float advance = engine::TextLayout::isCjk(c) ? 20.f : 10.f;
        return {advance, 0, 20, advance, 20};
    }
    [[nodiscard]] float lineHeight() const override { return 30; }
    [[nodiscard]] float ascent() const override { return 24; }
};
