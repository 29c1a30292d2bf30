/*
 * Checks the engine's nodes by the pixels they produce, in two ways. The small tests build a tree
 * in the process and draw it into a 64 x 64 target through the shared GL context. The last two run
 * the built client on the engine demo as a separate process and load the PNG it leaves behind.
 * Both ways end in an Image sampled with the origin at the bottom left, so node positions serve as
 * pixel positions.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GLPixelProbe.h"
#include "GLTestContext.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/ColorLayer.h"
#include "engine/demo/EngineDemo.h"
#include "engine/demo/EngineDemoWidgets.h"
#include "engine/input/EditBox.h"
#include "engine/shapes/ShapeNode.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// One pixel to sample, with the colour it should have and the words to print when it differs.
struct Spot {
    int x, y;            // pixels, origin bottom-left
    Color4B expected;
    const char* what;
};

constexpr Color4B kClear{0, 0, 0, 255}, kWhiteOpaque{255, 255, 255, 255}, kRedOpaque{255, 0, 0, 255},
    kBlueOpaque{0, 0, 255, 255};

// Checks every spot even after one fails, so a single run shows the whole pattern of what is
// wrong. The small tolerance absorbs rounding in blending.
void expectSpots(const Image& image, const std::vector<Spot>& spots, int tolerance = 2)
{
    for (const Spot& s : spots) {
        EXPECT_TRUE(colorNear(pixelFromBottom(image, s.x, s.y), s.expected, tolerance))
            << s.what << " at (" << s.x << ", " << s.y << ")";
    }
}

class NodeProbes : public ::testing::Test {
protected:
    void SetUp() override
    {
        GLTestContext& context = GLTestContext::instance();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use the
        // null m_renderer.
        if (!context.ok())
            FAIL() << context.error();
        m_renderer = &context.renderer();
    }

    // The tree drawn into a 64 x 64 target of 64 x 64 design units over black, read back.
    Image draw(Node& root)
    {
        // Target and design size are equal and the root transform is the identity, so one unit is
        // one pixel.
        return renderOffscreen(*m_renderer, {64, 64}, 64, 64, {0, 0, 0, 1},
                               [&](Renderer& r) { root.visit(r, AffineTransform::identity(), true); });
    }

    std::shared_ptr<Texture> texture(const Image& image) { return m_renderer->createTexture(image); }

    GLRenderer* m_renderer = nullptr;
};

// Runs the client on the engine demo in a window for `seconds` of virtual time, with
// `args` added, and returns the last frame it wrote as `name`.png.
std::optional<Image> demoScreenshot(const std::string& name, double seconds, const std::string& args = {})
{
    const std::string shot = std::string(CLIENT_BINARY_DIR) + "/" + name + ".png";
    // Without this, a picture left by an earlier run could pass for the output of a client that
    // wrote nothing.
    std::filesystem::remove(shot);
    const std::string dataDir = std::string(CLIENT_BINARY_DIR) + "/engine_demo_data";   // never the user's own
    const std::string command = std::string(CLIENT_BINARY_DIR "/client --data-dir ") + dataDir +
                                " --engine-demo --virtual-time --screenshot " + shot + " --quit-after " +
                                std::to_string(seconds) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, so the exit code has to be unpacked from it. The check is
    // an EXPECT because gtest's ASSERT macros need a function that returns void; callers therefore
    // test the returned optional themselves.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    auto image = Image::load(shot);
    EXPECT_TRUE(image) << "no PNG at " << shot;
    return image;
}

std::shared_ptr<ShapeNode> rect(Rect r, Color4F color = {1, 1, 1, 1})
{
    auto shape = Node::create<ShapeNode>();
    shape->drawSolidRect(r.origin, {r.maxX(), r.maxY()}, color);
    return shape;
}

} // namespace

// The outside spots lie two units beyond the left and top edges, so a sprite shifted or enlarged
// by a few pixels is caught.
TEST_F(NodeProbes, ARedSpriteLandsWhereItsNodeSays)
{
    auto root = Node::create<Node>();
    auto sprite = Sprite::createWithTexture(texture(Image(16, 8, kRedOpaque)));
    sprite->setPosition(24, 40);                      // centre: covers (16, 36) to (32, 44)
    root->addChild(sprite);
    expectSpots(draw(*root), {{17, 37, kRedOpaque, "inside, lower left"},
                              {31, 43, kRedOpaque, "inside, upper right"},
                              {14, 40, kClear, "left of it"},
                              {24, 46, kClear, "above it"},
                              {24, 20, kClear, "far below"}});
}

TEST_F(NodeProbes, AnInvertedStencilLeavesAHoleAndAnEmptyOneCoversAll)
{
    // The tutorial's overlay: white content under a clip whose stencil is the hole, holding a dim.
    for (const bool withHole : {true, false}) {
        auto root = Node::create<Node>();
        root->addChild(Node::create<ColorLayer>(Color4B{255, 255, 255, 255}, Size{64, 64}));
        // The hole covers 20 to 40 both ways, so (30, 30) and (21, 38) lie in it. With no stencil
        // the inverted clip has nothing to cut out, and the dim reaches those spots too.
        auto clip = StencilClip::create(withHole ? rect({20, 20, 20, 20}) : nullptr);
        clip->setInverted(true);
        clip->addChild(Node::create<ColorLayer>(Color4B{0, 0, 0, 127}, Size{64, 64}));
        root->addChild(clip);
        // White under black at alpha 127: 255 * (255 - 127) / 255 = 128.
        const Color4B dimmed{128, 128, 128, 255};
        const char* what = withHole ? "with a hole" : "empty stencil";
        expectSpots(draw(*root), {{30, 30, withHole ? kWhiteOpaque : dimmed, what},
                                  {21, 38, withHole ? kWhiteOpaque : dimmed, what},
                                  {10, 30, dimmed, what},
                                  {30, 50, dimmed, what},
                                  {2, 2, dimmed, what}});
    }
}

// The outer clip keeps x 0 to 32 and the inner one y 16 to 48. The red square fills the whole
// target, so whatever is missing was removed by a clip: (48, 32) passes the inner alone and (16,
// 8) the outer alone.
TEST_F(NodeProbes, APlainStencilClipsToAPolygonAndNestedClipsIntersect)
{
    auto root = Node::create<Node>();
    auto outer = StencilClip::create(rect({0, 0, 32, 64}));
    auto inner = StencilClip::create(rect({0, 16, 64, 32}));
    inner->addChild(rect({0, 0, 64, 64}, {1, 0, 0, 1}));
    outer->addChild(inner);
    root->addChild(outer);
    expectSpots(draw(*root), {{16, 32, kRedOpaque, "inside both"},
                              {48, 32, kClear, "outside the outer clip"},
                              {16, 8, kClear, "outside the inner clip"},
                              {16, 56, kClear, "above the inner clip"}});
}

TEST_F(NodeProbes, ANineSliceCornerStaysUnscaled)
{
    // 12 x 12: the top-left 4 x 4 red, the rest blue; centre 4 x 4 at (4, 4); stretched to 48 x 48.
    Image picture(12, 12, kBlueOpaque);
    // Image rows count from the top, so these rows turn up at the top of the panel, where y is
    // highest.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, kRedOpaque);
    // The centre rectangle leaves a border of 4 on each side. At 48 wide the borders keep their 4
    // and the centre stretches from 4 to 40.
    auto panel = NineSliceSprite::createWithSpriteFrame(SpriteFrame::wholeTexture(texture(picture)), {4, 4, 4, 4}, {48, 48});
    panel->setAnchorPoint({0, 0});
    auto root = Node::create<Node>();
    root->addChild(panel);
    // The panel's top-left corner covers x 0..4, y 44..48; scaled 4 times it would reach x 16 and y 32.
    expectSpots(draw(*root), {{1, 46, kRedOpaque, "in the corner"},
                              {3, 44, kRedOpaque, "the corner's inner texel"},
                              {10, 46, kBlueOpaque, "right of the corner"},
                              {1, 36, kBlueOpaque, "below the corner"},
                              {30, 30, kBlueOpaque, "the centre"},
                              {50, 30, kClear, "outside the panel"}});
}

TEST_F(NodeProbes, TheClientWritesAScreenshotOfTheEngineDemo)
{
    const auto image = demoScreenshot("engine_demo_shot", 0.5);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 750) << "the design width, whatever the window's";

    const Rect s = EngineDemo::kSpriteRect, n = EngineDemo::kNineSliceRect;
    const auto at = [](float x, float y) { return std::pair{static_cast<int>(x), static_cast<int>(y)}; };
    const auto [sx, sy] = at(s.midX(), s.midY());
    const auto [cx, cy] = at(EngineDemo::kClipCentre.x, EngineDemo::kClipCentre.y);
    // 0.95 of the radius along both axes is about 1.34 radii from the centre, which is outside any
    // pentagon of that radius but still in the corner of the square being clipped.
    const auto [ox, oy] = at(EngineDemo::kClipCentre.x + 0.95f * EngineDemo::kClipRadius,
                             EngineDemo::kClipCentre.y + 0.95f * EngineDemo::kClipRadius);
    expectSpots(*image,
                {{sx, sy, EngineDemo::kSpriteColor, "the red sprite"},
                 {static_cast<int>(s.maxX()) + 4, sy, EngineDemo::kBackground, "right of the sprite"},
                 {static_cast<int>(n.minX()) + 2, static_cast<int>(n.minY()) + 2, kWhiteOpaque, "a nine-slice corner"},
                 {cx, cy, EngineDemo::kClippedColor, "inside the pentagon"},
                 {ox, oy, EngineDemo::kBackground, "the clipped-off corner of the square"}},
                3);
}

// Runs the client three times with different keys and compares where the caret ends up. Two steps
// left over four blanks should land between the end and the start, hence the two strict
// comparisons.
TEST_F(NodeProbes, TheDemoEditBoxDrawsItsCaretWhereTheArrowKeysPutIt)
{
    // Blanks draw nothing, so along the box's middle row the caret is the one dark mark.
    const Rect box = EngineDemoWidgets::kEditRect;
    // Returns the x of each dark pixel on the box's middle row, in rising order, or an empty list
    // if there is no picture. The script taps the box to focus it, types four blanks, then adds
    // the given keys; the run ends at 0.5, after the last of them.
    const auto caretColumns = [&](const std::string& name, const std::string& keys) {
        const std::string script = std::string(CLIENT_BINARY_DIR) + "/" + name + ".jsonl";
        // The stream is a temporary, destroyed at the end of this statement, so the script is
        // written out and closed before the client starts.
        std::ofstream(script) << "{\"t\": 0.1, \"tap\": [" << box.midX() << ", " << box.midY() << "]}\n"
                              << "{\"t\": 0.2, \"type\": \"    \"}\n" << keys;
        std::vector<int> dark;
        const auto image = demoScreenshot(name, 0.5, "--input " + script);
        if (!image)
            return dark;
        // Starts and stops 2 pixels inside the box, so its edges are not taken for the caret.
        for (int x = static_cast<int>(box.minX()) + 2; x < static_cast<int>(box.maxX()) - 2; ++x) {
            const Color4B c = pixelFromBottom(*image, x, static_cast<int>(box.midY()));
            if (c.r < 100 && c.g < 100 && c.b < 100)
                dark.push_back(x);
        }
        return dark;
    };
    const auto atEnd = caretColumns("caret_end", "");
    const auto moved = caretColumns("caret_moved", "{\"t\": 0.3, \"key\": \"left\"}\n{\"t\": 0.3, \"key\": \"left\"}\n");
    const auto atStart = caretColumns("caret_home", "{\"t\": 0.3, \"key\": \"home\"}\n");
    for (const auto* columns : {&atEnd, &moved, &atStart}) {
        // Has to be fatal: front() and back() on an empty vector are undefined.
        ASSERT_FALSE(columns->empty()) << "a caret is drawn";
        EXPECT_LE(columns->back() - columns->front(), 2) << "one thin bar";
    }
    EXPECT_LT(moved.front(), atEnd.front()) << "left moves it back over the blanks";
    EXPECT_LT(atStart.front(), moved.front());
    EXPECT_NEAR(atStart.front(), box.minX() + EditBox::kTextInset, 2) << "home puts it at the text's start";
}
