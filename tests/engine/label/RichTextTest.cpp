/*
 * Checks how a rich text widget arranges texts, pictures, nodes and line breaks into lines, and
 * when it does so. Elements are appended to a list, and the children that show them appear when
 * the layout runs: on formatText(), on reading the laid-out height, or on the next frame. The
 * helpers build elements and read back where the text pieces landed. Expected positions are
 * computed from the same font faces and measured down from the widget's top.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/label/Label.h"
#include "engine/label/LabelTestSupport.h"
#include "engine/label/RichElementCustomNode.h"
#include "engine/label/RichElementImage.h"
#include "engine/label/RichElementNewLine.h"
#include "engine/label/RichElementText.h"
#include "engine/label/RichText.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

constexpr Color3B kWhite{255, 255, 255};

// The height of one line without an outline, the unit in which most expected heights are given.
float lineOf(float size) { return labelFace(size)->lineHeight(); }

// The width of the text on one line, without letter spacing.
float advance(const std::u32string& text, float size = 24)
{
    float width = 0;
    for (const char32_t c : text)
        width += labelFace(size)->glyph(c).advance;
    return width;
}

// Returned as the base type, so that one list can mix texts, boxes and line breaks.
std::shared_ptr<RichElement> text(std::string s, float size = 24, int outline = 0)
{
    return RichElementText::create(std::move(s), kWhite, "common/Hei.ttf", size, outline);
}

// An element of a known size, independent of any font, for cases where something other than text
// sets the line height.
std::shared_ptr<RichElement> box(float width, float height)
{
    auto node = Node::create<Node>();
    node->setContentSize({width, height});
    return RichElementCustomNode::create(node);
}

// Where each text piece landed: its text and its lower-left corner.
struct Piece {
    std::string text;
    Vec2 at;
};

// Collects the labels the layout made, in child order. A text that wraps gives several pieces,
// while pictures and boxes are left out.
std::vector<Piece> pieces(const RichText& richText)
{
    std::vector<Piece> out;
    for (const auto& child : richText.getChildren())
        if (std::string(child->className()) == "Label")
            out.push_back({child->dumpText(), child->getPosition()});
    return out;
}

class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(labelFace(24), nullptr) << "no fallback font: install fonts-wqy-microhei"; }
};

} // namespace

TEST_F(RichTextTest, ReportsTheHeightOfItsLines)
{
    const float L = lineOf(24);
    const float zhong = labelFace(24)->glyph(U'中').advance;
    struct Case {
        const char* name;
        float width;
        std::vector<std::shared_ptr<RichElement>> elements;
        // The height of the lines, not of the widget, which stays at the 100 it was created with.
        float height;
    };
    // Ten letters at four to a line give 4 + 4 + 2, so three lines, and six Chinese characters at
    // two to a line also give three. Mixed lines are as high as their tallest element. A box as
    // wide as the widget cannot follow "abc", and it leaves no room for "def", so the three
    // heights add up. Unlike in a Label, a newline at the very end opens no extra line.
    const std::vector<Case> cases = {
        {"nothing", 300, {}, 0},
        {"one short text", 300, {text("abc")}, L},
        {"two texts on one line", 300, {text("abc"), text("def")}, L},
        {"a line break between texts", 300, {text("abc"), RichElementNewLine::create(), text("def")}, 2 * L},
        {"a newline inside a text", 300, {text("abc\ndef")}, 2 * L},
        {"an empty line inside a text", 300, {text("a\n\nb")}, 3 * L},
        {"a trailing newline adds nothing", 300, {text("abc\n")}, L},
        {"latin wraps at the blank", advance(U"Hello wor"), {text("Hello world")}, 2 * L},
        {"cjk wraps between characters", zhong * 2.5f, {text("中文字符测试")}, 3 * L},
        {"a long word breaks by characters", advance(U"aaaa") + 1, {text("aaaaaaaaaa")}, 3 * L},
        {"the tallest element sets the line", 300, {text("abc"), box(20, 60), text("def")}, 60},
        {"a bigger font sets the line", 300, {text("a"), text("b", 40)}, lineOf(40)},
        {"an outline adds to the line", 300, {text("abc", 24, 2)}, L + 4},
        {"a node as wide as the widget takes a line of its own", 300, {text("abc"), box(300, 30), text("def")},
         L + 30 + L},
    };
    for (const auto& c : cases) {
        auto richText = RichText::create({c.width, 100});
        for (const auto& element : c.elements)
            richText->pushBackElement(element);
        EXPECT_NEAR(richText->getLaidOutHeight(), c.height, 0.01f) << c.name;
        EXPECT_EQ(richText->getContentSize().height, 100) << c.name << ": automatic sizing is off";
    }
}

TEST_F(RichTextTest, ContinuesAtThePenAndWrapsWholeWordsFromTheTop)
{
    const float L = lineOf(24);
    // Wide enough for "aaa bbb" plus 2, so "ccc" has to wrap even though it belongs to the same
    // element as "bbb".
    auto richText = RichText::create({advance(U"aaa bbb") + 2, 200});
    richText->pushBackElement(text("aaa "));
    richText->pushBackElement(text("bbb ccc"));
    // Lower than a text line and not a label: it changes neither the expected heights nor the
    // pieces.
    richText->pushBackElement(box(10, 10));
    // Appending alone places nothing, so the layout must run before the children are read.
    richText->formatText();
    const auto placed = pieces(*richText);
    // Fatal, because the loop below indexes three pieces.
    ASSERT_EQ(placed.size(), 3u);
    const struct {
        const char* text;
        float x, y;
    } expected[] = {{"aaa ", 0, 200 - L}, {"bbb ", advance(U"aaa "), 200 - L}, {"ccc", 0, 200 - 2 * L}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(placed[i].text, expected[i].text);
        EXPECT_NEAR(placed[i].at.x, expected[i].x, 0.01f) << expected[i].text;
        EXPECT_NEAR(placed[i].at.y, expected[i].y, 0.01f) << expected[i].text;
    }
    EXPECT_EQ(richText->dumpText(), "aaa bbb ccc");
}

TEST_F(RichTextTest, LaysOutOnceForEachBatchOfAppendedElements)
{
    RecordingRenderer renderer;
    auto richText = RichText::create({300, 100});
    richText->pushBackElement(text("first"));
    // Reading the height runs the pending layout, so the count is already 1 before the first
    // frame.
    const float one = richText->getLaidOutHeight();
    EXPECT_EQ(richText->getLayoutCount(), 1u);
    for (int i = 0; i < 5; ++i)
        renderer.frame(*richText);
    EXPECT_EQ(richText->getLayoutCount(), 1u) << "frames alone lay nothing out";

    richText->pushBackElement(RichElementNewLine::create());
    richText->pushBackElement(text("second"));
    richText->pushBackElement(text(" third"));
    // The frame lays out the three appended elements together, for one more layout rather than
    // three.
    renderer.frame(*richText);
    EXPECT_EQ(richText->getLayoutCount(), 2u);
    EXPECT_NEAR(richText->getLaidOutHeight(), 2 * one, 0.01f);
    // Nothing changed since the frame, so reading the height again must cost no layout.
    EXPECT_EQ(richText->getLayoutCount(), 2u);

    // "second" fits but " third" no longer does, which turns two lines into three.
    richText->setContentSize({advance(U"second") + 2, 100});   // a narrower widget wraps again
    EXPECT_NEAR(richText->getLaidOutHeight(), 3 * one, 0.01f);
    EXPECT_EQ(richText->getLayoutCount(), 3u);
}

TEST_F(RichTextTest, ShowsPicturesAtTheirSizeAndSkipsUnsafePaths)
{
    TempDir dir;
    ASSERT_TRUE(Image(20, 50, {255, 0, 0, 255}).savePng(dir.write("icons/gem.png")));
    Files& files = Files::instance();
    // Files is one shared instance, so its search paths are kept here and put back at the end for
    // the tests that follow.
    const auto saved = files.searchPaths();
    files.addSearchPath(dir.path(), true);

    auto richText = RichText::create({300, 100});
    richText->pushBackElement(text("ab"));
    richText->pushBackElement(RichElementImage::create("icons/gem.png"));
    // Absolute paths, paths that climb out of their folder, a URL, a drive prefix and an empty
    // path: none may add an element. The third begins in a subfolder but climbs two levels, so
    // looking at the start of a path is not enough.
    for (const char* unsafe : {"/etc/passwd", "../gem.png", "icons/../../gem.png", "http://host/gem.png", "C:gem.png", ""})
        richText->pushBackElement(RichElementImage::create(unsafe));
    richText->pushBackElement(RichElementImage::create("missing/none.png"));   // safe but missing: an empty picture
    // The text, the gem and the missing picture; the six paths above add nothing.
    EXPECT_EQ(richText->getElementCount(), 3u);
    // The picture is 50 high and taller than the text, so it sets the line.
    EXPECT_NEAR(richText->getLaidOutHeight(), 50, 0.01f);

    const Node* gem = nullptr;
    // The missing picture may also be a sprite, but an empty one; the width test passes over it.
    for (const auto& child : richText->getChildren())
        if (std::string(child->className()) == "Sprite" && child->getContentSize().width > 0)
            gem = child.get();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getContentSize(), (Size{20, 50}));
    // The picture starts where "ab" ends, and its line fills the widget from y = 50 to its top at
    // 100.
    EXPECT_NEAR(gem->getBoundingBox().minX(), advance(U"ab"), 0.01f);
    EXPECT_NEAR(gem->getBoundingBox().maxY(), 100, 0.01f);
    files.setSearchPaths(saved);
}
