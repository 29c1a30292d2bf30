/*
 * Lays out text with fixed metrics, so that each expected width, height and pen position can be
 * worked out by hand. The first test covers line breaks and content size, the others the glyph
 * positions and the alignment in a box. Positions count from the bottom left with y upwards, so
 * the first line has the highest baseline.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/text/FixedMetrics.h"

using engine::LaidOutText;
using engine::Size;
using engine::TextHAlign;
using engine::TextLayout;
using engine::TextStyle;
using engine::TextVAlign;
using engine::Vec2;

namespace {

// Rebuilds each line from its glyphs, so a blank, which has none, is missing from the result: "aa
// bb" comes back as "aabb".
std::vector<std::string> lineTexts(const LaidOutText& laid)
{
    std::vector<std::string> out;
    for (const auto& line : laid.lines) {
        std::u32string text;
        for (const auto& g : line.glyphs)
            text += g.codePoint;
        out.push_back(engine::Utf8::encode(text));
    }
    return out;
}

// A dimension of 0 leaves that side free to follow the content: {50, 0} wraps at 50 and lets the
// height grow.
TextStyle style(Size dimensions = {}, float spacing = 0, int outline = 0)
{
    TextStyle s;
    s.dimensions = dimensions;
    s.letterSpacing = spacing;
    s.outline = outline;
    return s;
}

} // namespace

TEST(TextLayout, BreaksLinesAndSizesTheContent)
{
    // Spacing goes between characters only: "abc" with 2 is 30 + 2 * 2 = 34 wide. An outline is
    // added on both sides and takes its share of the wrap width: with 43 and an outline of 2, 39
    // remains, too little for four letters of 10. With spacing -3 five letters need 50 - 4 * 3 =
    // 38 and fit in 40.
    const struct {
        const char* name;
        std::string text;
        TextStyle style;
        std::vector<std::string> lines;
        Size size;
    } cases[] = {
        {"single line", "abc", style(), {"abc"}, {30, 30}},
        {"empty", "", style(), {}, {0, 0}},
        {"spacing", "abc", style({}, 2), {"abc"}, {34, 30}},
        {"negative spacing", "abc", style({}, -2), {"abc"}, {26, 30}},
        {"outline on every side", "abc", style({}, 0, 2), {"abc"}, {34, 34}},
        {"outline above 4 is 4", "a", style({}, 0, 9), {"a"}, {18, 38}},
        {"newlines", "a\nbc\r\n\nd", style(), {"a", "bc", "", "d"}, {20, 120}},
        {"trailing blanks take no width", "ab  ", style(), {"ab"}, {20, 30}},
        {"latin wraps at blanks", "aaa bbb ccc", style({50, 0}), {"aaa", "bbb", "ccc"}, {50, 90}},
        {"two words fit", "aa bb cc", style({50, 0}), {"aabb", "cc"}, {50, 60}},      // blanks draw no glyph
        {"a wrapped line drops its leading blanks", "aaaa   bb", style({40, 0}), {"aaaa", "bb"}, {40, 60}},
        {"cjk wraps at any character", "中文字符测试", style({50, 0}), {"中文", "字符", "测试"}, {50, 90}},
        {"cjk and latin", "ab中文cd", style({50, 0}), {"ab中", "文cd"}, {50, 60}},
        {"latin word after cjk moves whole", "中文 hello", style({60, 0}), {"中文", "hello"}, {60, 60}},
        {"a long word breaks by characters", "abcdefghij", style({35, 0}), {"abc", "def", "ghi", "j"}, {35, 120}},
        {"long word after a short one", "ab cdefgh", style({40, 0}), {"ab", "cdef", "gh"}, {40, 90}},
        {"the wrap width holds the outline", "aaaa", style({44, 0}, 0, 2), {"aaaa"}, {44, 34}},
        {"outline narrows the wrap", "aaaa", style({43, 0}, 0, 2), {"aaa", "a"}, {43, 64}},
        {"spacing counts in the wrap", "aaaa", style({40, 0}, 1), {"aaa", "a"}, {40, 60}},
        {"negative spacing fits more", "aaaaa", style({40, 0}, -3), {"aaaaa"}, {40, 30}},
        {"fixed box keeps its size", "abc", style({100, 80}), {"abc"}, {100, 80}},
        {"invalid bytes show", "a\xFF" "b", style(), {"a\xEF\xBF\xBD" "b"}, {30, 30}},
        {"control characters take no room", "a\x01" "b", style(), {"ab"}, {20, 30}},
    };
    FixedMetrics metrics;
    for (const auto& c : cases) {
        const auto laid = TextLayout::layout(c.text, c.style, metrics);
        EXPECT_EQ(lineTexts(laid), c.lines) << c.name;
        EXPECT_EQ(laid.contentSize, c.size) << c.name;
    }
}

TEST(TextLayout, PlacesGlyphsFromTheBottomLeft)
{
    FixedMetrics metrics;
    const auto plain = TextLayout::layout("ab", style(), metrics);
    ASSERT_EQ(plain.glyphCount(), 2u);
    EXPECT_EQ(plain.lines[0].glyphs[0].pen, Vec2(0, 6));       // baseline 24 below the top of a 30 line
    EXPECT_EQ(plain.lines[0].glyphs[1].pen, Vec2(10, 6));

    // The first pen is moved in by the outline, to x 3 and y 6 + 3 = 9. Each step is 10 - 2 = 8,
    // and the blank takes one too, so "b" starts at 3 + 8 + 8 = 19. The size is 30 - 4 + 6 = 32 by
    // 30 + 6 = 36.
    const auto outlined = TextLayout::layout("a b", style({}, -2, 3), metrics);
    ASSERT_EQ(outlined.glyphCount(), 2u);                        // the blank takes room, draws nothing
    EXPECT_EQ(outlined.lines[0].glyphs[0].pen, Vec2(3, 9));
    EXPECT_EQ(outlined.lines[0].glyphs[1].pen, Vec2(19, 9));
    EXPECT_EQ(outlined.contentSize, Size(32, 36));

    // Two lines are 60 high, so the baselines lie at 60 - 24 = 36 and 30 - 24 = 6.
    const auto lines = TextLayout::layout("a\nb", style(), metrics);
    EXPECT_EQ(lines.lines[0].baseline, 36);
    EXPECT_EQ(lines.lines[1].baseline, 6);
}

TEST(TextLayout, AlignsLinesInsideTheBox)
{
    // The free room is 80 across and 70 up. Centring takes half of each, which puts the pen at x
    // 40 and y 35 + 6 = 41.
    const struct {
        TextHAlign h;
        TextVAlign v;
        Vec2 firstPen;                         // of "ab" (20 wide, 30 high) in a 100 x 100 box
    } cases[] = {
        {TextHAlign::Left, TextVAlign::Top, {0, 76}},
        {TextHAlign::Centre, TextVAlign::Centre, {40, 41}},
        {TextHAlign::Right, TextVAlign::Bottom, {80, 6}},
    };
    FixedMetrics metrics;
    for (const auto& c : cases) {
        TextStyle s = style({100, 100});
        s.hAlign = c.h;
        s.vAlign = c.v;
        const auto laid = TextLayout::layout("ab", s, metrics);
        ASSERT_EQ(laid.glyphCount(), 2u);
        EXPECT_EQ(laid.lines[0].glyphs[0].pen, c.firstPen) << static_cast<int>(c.h);
    }

    TextStyle centred = style({60, 0});
    centred.hAlign = TextHAlign::Centre;
    // The whole text would need 70, so it wraps at the blank, which then counts in neither line.
    // Each line is centred by its own width: (60 - 40) / 2 = 10 and (60 - 20) / 2 = 20.
    const auto laid = TextLayout::layout("aaaa bb", centred, metrics);   // lines of 40 and 20
    ASSERT_EQ(laid.lines.size(), 2u);
    EXPECT_EQ(laid.lines[0].glyphs[0].pen.x, 10);
    EXPECT_EQ(laid.lines[1].glyphs[0].pen.x, 20);
}
