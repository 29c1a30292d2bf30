/*
 * Checks a label's measured size, its line breaks, how often it lays itself out, and what it
 * draws. Expected widths and heights are computed from the same font face the label uses, so they
 * hold for whichever font the path resolves to. Drawing goes through the fixture's
 * RecordingRenderer, one node a frame, and the tests then read its quads, programs or vertices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/label/Label.h"
#include "engine/text/Utf8.h"
#include "engine/label/LabelTestSupport.h"

using namespace engine;

namespace {

// Keep this a whole number: labelFace() cuts the size down to an int, and expected values would
// otherwise come from a different size than the label's.
constexpr float kSize = 24;

// Spacing counts between glyphs only: "Hello" at -2 is the sum of its advances minus 8. The text
// must not be empty when a spacing is given, since size() - 1 is unsigned.
float advance(const std::u32string& text, float spacing = 0)
{
    FontFace* face = labelFace(kSize);
    float width = 0;
    for (const char32_t c : text)
        width += face->glyph(c).advance;
    return width + spacing * static_cast<float>(text.size() - 1);
}

class LabelTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the face without
    // checking it again.
    void SetUp() override { ASSERT_NE(labelFace(kSize), nullptr) << "no fallback font: install fonts-wqy-microhei"; }
    RecordingRenderer m_renderer;
};

} // namespace

TEST_F(LabelTest, MeasuresWithTheRealFont)
{
    const float line = labelFace(kSize)->lineHeight();
    const float hello = advance(U"Hello"), world = advance(U"world");
    // The width of one Chinese character, used to choose a box that holds two and a half of them.
    const float zhong = labelFace(kSize)->glyph(U'中').advance;
    struct Case {
        const char* name;
        std::string text;
        std::function<void(Label&)> style;
        // With a height of 0 in setDimensions() the box grows with its lines, while the width
        // stays as set, whatever the text needs.
        Size size;
        size_t lines;
    };
    // Half of "world" does not fit after "Hello", hence two lines. Six characters in a box 2.5
    // wide go two to a line, hence three. An outline adds its width on both sides and once around
    // the whole block, not per line; 9 is cut to 4, so it adds 8. A newline at the end opens a
    // third, empty line.
    const Case cases[] = {
        {"single line", "Hello", [](Label&) {}, {hello, line}, 1},
        {"empty text is empty", "", [](Label&) {}, {0, 0}, 0},
        {"negative spacing tightens between glyphs", "Hello", [](Label& l) { l.setLetterSpacing(-2); },
         {advance(U"Hello", -2), line}, 1},
        {"positive spacing", "Hello", [](Label& l) { l.setLetterSpacing(3); }, {advance(U"Hello", 3), line}, 1},
        {"outline adds to every side", "Hello", [](Label& l) { l.enableOutline(2); }, {hello + 4, line + 4}, 1},
        {"outline is at most 4", "Hello", [](Label& l) { l.enableOutline(9); }, {hello + 8, line + 8}, 1},
        {"shadow leaves the size alone", "Hello", [](Label& l) { l.enableShadow(); }, {hello, line}, 1},
        {"latin wraps at the blank", "Hello world",
         [&](Label& l) { l.setDimensions({hello + world / 2, 0}); }, {hello + world / 2, 2 * line}, 2},
        {"a wrapped outlined label keeps its width", "Hello world",
         [&](Label& l) { l.enableOutline(2); l.setDimensions({hello + world / 2, 0}); },
         {hello + world / 2, 2 * line + 4}, 2},
        {"cjk wraps between any characters", "中文字符测试",
         [&](Label& l) { l.setDimensions({zhong * 2.5f, 0}); }, {zhong * 2.5f, 3 * line}, 3},
        {"a fixed box keeps its size", "Hello world", [](Label& l) { l.setDimensions({300, 100}); }, {300, 100}, 1},
        {"newlines break lines", "ab\ncd\n", [](Label&) {}, {advance(U"ab"), 3 * line}, 3},
    };
    for (const auto& c : cases) {
        auto label = Label::create(c.text, "common/Hei.ttf", kSize);
        // The style is applied after creation, so the label must measure itself again by the time
        // its size is read.
        c.style(*label);
        EXPECT_NEAR(label->getContentSize().width, c.size.width, 0.01f) << c.name;
        EXPECT_NEAR(label->getContentSize().height, c.size.height, 0.01f) << c.name;
        EXPECT_EQ(label->getLineCount(), c.lines) << c.name;
    }
}

TEST_F(LabelTest, ShowsInvalidBytesAsReplacementCharacters)
{
    // Neither byte starts a valid sequence, so each becomes its own replacement character and the
    // 'z' survives. In the literal, 'z' also ends the hex escape; a letter from a to f there would
    // be read as part of it.
    auto label = Label::create("a\xff\xc0z", "common/Hei.ttf", kSize);
    ASSERT_EQ(label->getLineCount(), 1u);
    std::u32string shown;
    for (const auto& g : label->getLaidOutText().lines[0].glyphs)
        shown += g.codePoint;
    EXPECT_EQ(shown, U"a\uFFFD\uFFFDz");
    EXPECT_EQ(label->dumpText(), "a\xff\xc0z");                // the text as given, for finding it
    // More than 3 means that all four characters have a quad, both replacements included.
    EXPECT_GT(m_renderer.frame(*label).quads, 3u);             // the replacement glyph is drawn
}

TEST_F(LabelTest, LaysOutOncePerChangeAndNeverPerFrame)
{
    auto label = Label::create("Score 10", "common/Hei.ttf", kSize);
    // Creation accounts for the first layout.
    ASSERT_EQ(label->getLayoutCount(), 1u);
    const struct {
        const char* name;
        std::function<void(Label&)> change;
        // Layouts added by this step, not the total. The steps share one label and build on each
        // other: "the same outline" costs nothing only because the step before set it to 2, so
        // their order matters.
        size_t layouts;
    } steps[] = {
        {"ten frames", [&](Label& l) { for (int i = 0; i < 10; ++i) m_renderer.frame(l); }, 0},
        {"the same text", [](Label& l) { l.setString("Score 10"); }, 0},
        {"a new text", [](Label& l) { l.setString("Score 11"); }, 1},
        {"colours", [](Label& l) { l.setTextColor({255, 0, 0, 255}); l.setColor({0, 255, 0}); }, 0},
        {"a shadow", [](Label& l) { l.enableShadow({0, 0, 0, 255}, {0, -2}); }, 0},
        {"an outline", [](Label& l) { l.enableOutline(2); }, 1},
        {"the same outline", [](Label& l) { l.enableOutline(2); }, 0},
        {"spacing", [](Label& l) { l.setLetterSpacing(-2); }, 1},
        {"alignment", [](Label& l) { l.setAlignment(TextHAlign::Centre, TextVAlign::Centre); }, 1},
        {"moving, scaling and fading", [](Label& l) { l.setPosition(5, 5); l.setScale(2); l.setOpacity(9); }, 0},
        {"ten more frames", [&](Label& l) { for (int i = 0; i < 10; ++i) m_renderer.frame(l); }, 0},
    };
    for (const auto& step : steps) {
        // The getters called between steps must not cause layouts of their own, or the difference
        // would be off.
        const size_t before = label->getLayoutCount();
        step.change(*label);
        EXPECT_EQ(label->getLayoutCount() - before, step.layouts) << step.name;
    }
    EXPECT_EQ(label->getString(), "Score 11");
}

TEST_F(LabelTest, DrawsOneQuadPerGlyphAndPass)
{
    const struct {
        const char* name;
        std::function<void(Label&)> style;
        // Shadow, outline and fill each draw every visible glyph once. Four of the five characters
        // are visible, so all three passes together give 4 * 3 = 12 quads.
        size_t quadsPerGlyph;
    } cases[] = {
        {"plain", [](Label&) {}, 1},
        {"outline under the fill", [](Label& l) { l.enableOutline(2); }, 2},
        {"shadow, outline and fill", [](Label& l) { l.enableOutline(1); l.enableShadow(); }, 3},
        {"shadow and fill", [](Label& l) { l.enableShadow(); }, 2},
    };
    for (const auto& c : cases) {
        auto label = Label::create("Lv 中文", "common/Hei.ttf", kSize);   // the blank draws nothing
        c.style(*label);
        // The stats are copied, as the second frame below is compared with them.
        const FrameStats stats = m_renderer.frame(*label);
        EXPECT_EQ(stats.quads, 4 * c.quadsPerGlyph) << c.name;
        EXPECT_EQ(stats.drawCalls, 1u) << c.name;                          // one glyph page, one batch
        EXPECT_EQ(m_renderer.frame(*label).quads, stats.quads) << c.name << ": cached frames draw the same";
    }
}

TEST_F(LabelTest, GreyDrawsTheFillWithTheGreyProgram)
{
    auto parent = Node::create<Node>();
    auto label = Label::create("Grey", "common/Hei.ttf", kSize);
    label->enableOutline(2);
    parent->addChild(label);
    m_renderer.frame(*parent);
    EXPECT_EQ(m_renderer.programs(), std::vector<Program>{Program::TextureColor});

    // Grey set on the parent has to reach the label. The outline keeps its normal program, so the
    // single batch splits in two where the program changes.
    parent->setGrey(true, true);
    m_renderer.frame(*parent);
    EXPECT_EQ(m_renderer.programs(), (std::vector<Program>{Program::TextureColor, Program::Grey}));   // outline, fill

    // Clearing it without the second argument must also bring the child's fill back.
    parent->setGrey(false);
    m_renderer.frame(*parent);
    EXPECT_EQ(m_renderer.programs(), std::vector<Program>{Program::TextureColor});
}

TEST_F(LabelTest, GlyphsStayInsideTheContentBox)
{
    // Descending letters, a wide one and a Chinese character, on two lines, reach towards the
    // different edges of the box.
    auto label = Label::create("Hg中\nWj", "common/Hei.ttf", kSize);
    label->enableOutline(3);
    // Puts the content box at the origin, so vertices can be compared with 0 and the box size
    // directly.
    label->setAnchorPoint({0, 0});
    m_renderer.frame(*label);
    const auto& list = m_renderer.lastFrame();
    // Without this check an empty frame would pass, as the loop would have nothing to look at.
    ASSERT_FALSE(list.vertices().empty());
    const Size box = label->getContentSize();
    for (const auto& v : list.vertices()) {
        // One unit of slack on each side, for glyph edges that fall between pixels.
        EXPECT_GE(v.position.x, -1.f);
        EXPECT_LE(v.position.x, box.width + 1);
        EXPECT_GE(v.position.y, -1.f);
        EXPECT_LE(v.position.y, box.height + 1);
    }
}
