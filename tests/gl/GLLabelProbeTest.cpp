/*
 * Draws outlined labels with the GL renderer and checks their pixels against the layout and the
 * font's metrics. ProbeLabel builds the label and works out two rectangles on screen: the content
 * box and the first glyph's fill. The fixture's render draws the label's root into a black
 * off-screen target, and at reads the result back by design point. The tests look for fill,
 * outline and bare background at points derived from those rectangles, so they don't depend on
 * fixed glyph sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "GLTestContext.h"
#include "engine/label/Label.h"
#include "engine/text/FontRegistry.h"

using namespace engine;

namespace {

constexpr int kSide = 128;                       // design units and pixels alike
constexpr Color4B kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255}, kClear{0, 0, 0, 255};

// Compares alpha as well as colour, with the tolerance applied to each channel separately.
bool near(Color4B a, Color4B b, int tolerance = 8)
{
    const auto off = [&](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) > tolerance; };
    return !(off(a.r, b.r) || off(a.g, b.g) || off(a.b, b.b) || off(a.a, b.a));
}

std::string show(Color4B c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + ")";
}

// Green text with a red outline, its content box's corner at (20, 20).
struct ProbeLabel {
    // The label hangs under a plain root, so a test can grey or draw the whole tree from above it.
    std::shared_ptr<Node> root = Node::create<Node>();
    std::shared_ptr<Label> label;
    Rect box;                                    // the content box on screen
    Rect ink;                                    // the first glyph's fill on screen, by its metrics

    explicit ProbeLabel(const std::string& text) : label(Label::create(text, "common/Hei.ttf", 48))
    {
        label->setTextColor(kGreen);
        label->enableOutline(3, kRed);
        // With the anchor at the bottom-left, the position is the box's corner, which the sums for
        // box and ink rely on.
        label->setAnchorPoint({0, 0});
        label->setPosition(20, 20);
        root->addChild(label);
        box = {20, 20, label->getContentSize().width, label->getContentSize().height};
        const auto& line = label->getLaidOutText().lines.at(0);
        const Vec2 pen = line.glyphs.at(0).pen;
        // The same font and size as the label's, so that these metrics describe the glyph that is
        // drawn.
        const auto glyph = FontRegistry::instance().face("common/Hei.ttf", 48)->glyph(line.glyphs.at(0).codePoint);
        // The pen is relative to the label, hence the added 20. bearingY reaches from the pen up
        // to the glyph's top, so taking off the height gives the bottom edge.
        ink = {20 + pen.x + glyph.bearingX, 20 + pen.y + glyph.bearingY - glyph.height, glyph.width, glyph.height};
    }
};

class GLLabelProbes : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!GLTestContext::instance().ok())
            FAIL() << GLTestContext::instance().error();
    }

    static Image render(Node& root)
    {
        GLRenderer& renderer = GLTestContext::instance().renderer();
        auto target = renderer.createRenderTarget(kSide, kSide);
        renderer.beginRenderTarget(target, {kSide, kSide}, Color4F{0, 0, 0, 1});
        root.visit(renderer, AffineTransform::identity(), true);
        renderer.endRenderTarget();
        return renderer.readPixels(*target);
    }
    static Color4B at(const Image& image, float x, float y)   // design point, y up
    {
        // Image rows run from the top: in the 128-pixel target, y = 20.5 falls in row 127 - 20 =
        // 107.
        return image.pixel(static_cast<int>(std::floor(x)), image.height() - 1 - static_cast<int>(std::floor(y)));
    }
};

} // namespace

TEST_F(GLLabelProbes, AStrokeShowsItsFillInsideAndItsOutlineAtTheEdge)
{
    ProbeLabel block("\u2588");                 // a full block: solid between its left and right edges
    ASSERT_GT(block.ink.size.width, 10);
    const Image image = render(*block.root);
    const Vec2 centre{block.ink.midX(), block.ink.midY()};
    EXPECT_TRUE(near(at(image, centre.x, centre.y), kGreen)) << "fill " << show(at(image, centre.x, centre.y));
    // The outline is 3 wide, so 1.5 left of the fill's edge is the middle of the stroke, away from
    // the blended pixels on either side.
    const Vec2 ring{block.ink.minX() - 1.5f, centre.y};
    EXPECT_TRUE(near(at(image, ring.x, ring.y), kRed)) << "outline " << show(at(image, ring.x, ring.y));
    EXPECT_TRUE(near(at(image, block.box.maxX() + 4, centre.y), kClear)) << "right of the box";
    EXPECT_TRUE(near(at(image, 10, 10), kClear)) << "below and left of the box";
}

TEST_F(GLLabelProbes, GlyphPixelsLandInsideTheContentBox)
{
    ProbeLabel text("Hg中j");
    const Image image = render(*text.root);
    const Rect& box = text.box;

    int lit = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // With zero tolerance even a faint antialiased pixel counts as lit and has to lie
            // inside the box.
            if (near(at(image, float(x), float(y)), kClear, 0))
                continue;
            ++lit;
            // Pixel x covers x to x + 1, so one that merely touches an edge passes: with minX =
            // 20, pixel 19 is accepted and 18 is not.
            const bool inside = x + 1 >= box.minX() && x <= box.maxX() && y + 1 >= box.minY() && y <= box.maxY();
            EXPECT_TRUE(inside) << "pixel (" << x << ", " << y << ") outside the content box";
        }
    // A label that drew nothing would pass the loop above; at least an eighth of the box must be
    // lit.
    EXPECT_GT(lit, int(box.size.width * box.size.height) / 8);
}

TEST_F(GLLabelProbes, GreyWhitensTheFillAndGreysTheOutline)
{
    ProbeLabel block("\u2588");
    block.root->setGrey(true, true);
    const Image image = render(*block.root);
    // The fill does not follow the 0.4 sum, which would turn green into 102: it is expected to be
    // full white, which keeps it apart from the grey outline.
    const Color4B fill = at(image, block.ink.midX(), block.ink.midY());
    const Color4B ring = at(image, block.ink.minX() - 1.5f, block.ink.midY());
    EXPECT_TRUE(near(fill, {255, 255, 255, 255})) << "fill " << show(fill);
    EXPECT_TRUE(near(ring, {102, 102, 102, 255})) << "outline " << show(ring);   // 0.4 x 255, on every channel
}
