/*
 * Checks how fonts are looked up by file, size and outline, and what comes back when a file is
 * absent or unreadable. A face must behave like a real font, so its glyph sizes are read and a
 * short text is laid out with it. The first test needs a fallback font installed on the machine;
 * the second replaces the fallback list with a path that leads nowhere.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/files/TempDir.h"

using engine::FontRegistry;

TEST(FontRegistry, MissingFontFallsBackToACjkFontWithRealMetrics)
{
    TempDir dir;
    // Broken.ttf exists but holds no font, while Hei.ttf is never written, so the two ways to fail
    // are tested apart.
    dir.write("common/Broken.ttf", "not a font");
    engine::Files files;
    files.setSearchPaths({dir.path()});
    FontRegistry fonts(files);

    engine::FontFace* hei = fonts.face("common/Hei.ttf", 24);
    ASSERT_NE(hei, nullptr) << "no fallback font: install fonts-wqy-microhei";
    EXPECT_EQ(hei, fonts.fallbackFace(24));
    EXPECT_EQ(fonts.face("common/Broken.ttf", 24), hei);             // unreadable: the same fallback
    EXPECT_EQ(fonts.face("common/Hei.ttf", 24), hei);                // cached per file, size and outline
    EXPECT_NE(fonts.face("common/Hei.ttf", 30), hei);
    EXPECT_NE(fonts.face("common/Hei.ttf", 24, 2), hei);

    EXPECT_TRUE(hei->hasGlyph(U'中'));
    for (const char32_t c : {U'中', U'A'}) {
        const auto glyph = hei->glyph(c);
        EXPECT_GT(glyph.advance, 0) << static_cast<unsigned>(c);
        EXPECT_GT(glyph.width, 0) << static_cast<unsigned>(c);
        EXPECT_GT(glyph.height, 0) << static_cast<unsigned>(c);
    }
    EXPECT_GT(hei->lineHeight(), 24 * 0.9f);
    EXPECT_GT(hei->ascent(), 0);
    EXPECT_GT(hei->glyph(U'中').advance, hei->glyph(U'i').advance);

    // The blank draws no glyph, so 等级 gives 2 and Lv.10 gives 5, 7 in all.
    const auto laid = engine::TextLayout::layout("等级 Lv.10", engine::TextStyle{}, *hei);
    EXPECT_EQ(laid.glyphCount(), 7u);
    EXPECT_GT(laid.contentSize.width, 0);
}

TEST(FontRegistry, NoFallbackMeansNoFaceAndNoCrash)
{
    engine::Files files;
    FontRegistry fonts(files);
    fonts.setFallbackFonts({{"/nonexistent/font.ttc", 0}});
    EXPECT_EQ(fonts.face("common/Hei.ttf", 24), nullptr);
    EXPECT_EQ(fonts.fallbackPath(), "");
}
