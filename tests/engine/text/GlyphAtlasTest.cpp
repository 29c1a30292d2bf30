/*
 * Rasterises glyphs from a real font into atlas pages and reads the pixels back, then tests the
 * page's rectangle packing alone. The fixture's registry supplies the face, and each test makes
 * its own atlas, so cached glyphs and dirty flags don't leak from one test to the next. The
 * packing test needs no font and works on a small page.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/files/Files.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/GlyphAtlas.h"

using engine::GlyphAtlas;
using engine::GlyphPage;

namespace {

struct GlyphAtlasReal : ::testing::Test {
    engine::Files files;
    engine::FontRegistry fonts{files};
    engine::FontFace* face = nullptr;

    void SetUp() override
    {
        face = fonts.face("common/Hei.ttf", 24);
        ASSERT_NE(face, nullptr) << "no fallback font: install fonts-wqy-microhei";
    }

    // Largest alpha and largest colour channel inside a glyph's rect.
    static std::pair<int, int> peaks(GlyphAtlas& atlas, const GlyphAtlas::Glyph& g)
    {
        // The page index must not be negative, so a blank's glyph, whose page is -1, can't be
        // passed here.
        const auto& px = atlas.page(static_cast<size_t>(g.page)).pixels();
        int alpha = 0, colour = 0;
        for (int y = g.y; y < g.y + g.height; ++y) {
            for (int x = g.x; x < g.x + g.width; ++x) {
                // Pixels lie row by row, four bytes each, with alpha in the last. Only the first
                // byte is read for colour, which is enough to tell white from black.
                const size_t i = (static_cast<size_t>(y) * GlyphAtlas::kPageSize + x) * 4;
                alpha = std::max<int>(alpha, px[i + 3]);
                colour = std::max<int>(colour, px[i]);
            }
        }
        return {alpha, colour};
    }
};

} // namespace

TEST_F(GlyphAtlasReal, RasterisesOnceIntoADirtyPage)
{
    GlyphAtlas atlas;
    const auto zhong = atlas.glyph(*face, U'中');
    ASSERT_EQ(zhong.page, 0);
    EXPECT_GT(zhong.width, 10);
    EXPECT_GT(zhong.height, 10);
    EXPECT_FLOAT_EQ(zhong.uv.size.width, zhong.width / 1024.f);
    EXPECT_GT(zhong.offset.y + zhong.height, face->ascent() * 0.6f);   // stands on the baseline
    EXPECT_EQ(peaks(atlas, zhong), std::make_pair(255, 255));
    EXPECT_TRUE(atlas.page(0).isDirty());

    // Rasterising left the page dirty, so the flag is cleared first; otherwise the check below
    // could not tell a cached glyph from one drawn again.
    atlas.page(0).clearDirty();
    const auto again = atlas.glyph(*face, U'中');
    EXPECT_EQ(again.x, zhong.x);
    EXPECT_EQ(again.y, zhong.y);
    EXPECT_FALSE(atlas.page(0).isDirty());                  // cached: nothing new to upload

    const auto a = atlas.glyph(*face, U'A');
    EXPECT_TRUE(atlas.page(0).isDirty());
    EXPECT_FALSE(a.x == zhong.x && a.y == zhong.y);
    EXPECT_EQ(atlas.glyph(*face, U' ').page, -1);           // blanks draw nothing
}

TEST_F(GlyphAtlasReal, PutsABlackOutlineUnderTheFill)
{
    engine::FontFace* outlined = fonts.face("common/Hei.ttf", 24, 2);
    ASSERT_NE(outlined, nullptr);
    GlyphAtlas atlas;
    const auto plain = atlas.glyph(*face, U'A');
    const auto ringed = atlas.glyph(*outlined, U'A');
    // An outline of 2 adds 2 pixels on each side, so both dimensions grow by 4 and the offset
    // moves back by 2.
    EXPECT_EQ(ringed.width, plain.width + 4);
    EXPECT_EQ(ringed.height, plain.height + 4);
    EXPECT_FLOAT_EQ(ringed.offset.x, plain.offset.x - 2);
    EXPECT_FLOAT_EQ(ringed.offset.y, plain.offset.y - 2);
    // The ring's outer pixels are opaque black, the fill stays white.
    const auto& px = atlas.page(0).pixels();
    bool blackRing = false;
    for (int x = ringed.x; x < ringed.x + ringed.width; ++x) {
        // This is the last row but one of the glyph's rectangle, inside the 2 pixel band that the
        // outline added. The limits 200 and 40 leave room for softened edges.
        const size_t i = (static_cast<size_t>(ringed.y + ringed.height - 2) * 1024 + x) * 4;
        blackRing = blackRing || (px[i + 3] > 200 && px[i] < 40);
    }
    EXPECT_TRUE(blackRing);
    EXPECT_EQ(peaks(atlas, ringed).second, 255);
}

TEST_F(GlyphAtlasReal, ReplacesCharactersNoFontHas)
{
    GlyphAtlas atlas;
    ASSERT_FALSE(face->hasGlyph(0x10FFFD));
    const auto missing = atlas.glyph(*face, 0x10FFFD);
    const auto replacement = atlas.glyph(*face, 0xFFFD);
    EXPECT_EQ(missing.width, replacement.width);
    EXPECT_EQ(missing.height, replacement.height);
    EXPECT_GT(missing.width, 0);
    EXPECT_EQ(face->glyph(0x10FFFD).advance, face->glyph(0xFFFD).advance);
}

TEST(GlyphAtlasPage, ShelvesNeverOverlapAndAFullPageSaysSo)
{
    GlyphPage page(256);
    // The fixed seed gives the same sizes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::array<int, 4>> placed;
    for (;;) {
        // Sides run from 4 to 33 pixels.
        const int w = 4 + static_cast<int>(random() % 30), h = 4 + static_cast<int>(random() % 30);
        const auto slot = page.allocate(w, h);
        if (!slot)
            break;
        ASSERT_GE(slot->x, 1);
        ASSERT_GE(slot->y, 1);
        ASSERT_LE(slot->x + w, 255);
        ASSERT_LE(slot->y + h, 255);
        // Two rectangles are apart if one axis separates them by at least one free pixel. With x 1
        // and width 10, a neighbour to the right may start at 12 but not at 11.
        for (const auto& [x, y, pw, ph] : placed)
            ASSERT_TRUE(slot->x >= x + pw + 1 || x >= slot->x + w + 1 || slot->y >= y + ph + 1 || y >= slot->y + h + 1)
                << "overlap at " << slot->x << "," << slot->y;
        placed.push_back({slot->x, slot->y, w, h});
    }
    EXPECT_GT(placed.size(), 40u);
    EXPECT_FALSE(page.allocate(300, 10).has_value());
    EXPECT_FALSE(page.allocate(0, 10).has_value());
}
