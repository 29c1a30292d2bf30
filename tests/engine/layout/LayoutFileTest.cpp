/*
 * Checks that a JSON layout file becomes a tree of nodes with a timeline that animates them. The
 * fixture registers two sprite frames, writes a picture and the layout text, and loads the result
 * before each test. Tests then compare node properties, move the timeline by hand with play() and
 * step(), or let a running scene advance it. Others load faulty files and the project's own
 * layouts. Times are in seconds and the file counts frames, at 10 a second in the fixture's
 * layout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/label/Label.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/sprites/ResourceFixture.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// 10 frames a second, 20 frames long. The cloud moves from (0, 0) to (100, 50) over
// frames 0..10, fades in over 0..5, holds 200 until 15, then stands at 100; it hides
// at frame 12 and changes its picture at frame 10.
const char* kLayout = R"({
  "frameRate": 10, "duration": 20,
  "root": { "size": [300, 200], "name": "root", "children": [
    { "type": "sprite", "name": "cloud", "tag": 7, "image": "#a", "position": [10, 20], "anchor": [0, 1],
      "scale": [2, 3], "rotation": 15, "opacity": 128, "color": [255, 0, 0], "z": 2,
      "timeline": {
        "position": [ {"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [100, 50]} ],
        "opacity": [ {"frame": 0, "value": 0}, {"frame": 5, "value": 200, "hold": true}, {"frame": 15, "value": 100} ],
        "visible": [ {"frame": 0, "value": true}, {"frame": 12, "value": false} ],
        "frame": [ {"frame": 0, "value": "#a"}, {"frame": 10, "value": "#b"} ],
        "wobble": [ {"frame": 0, "value": 1} ] } },
    { "type": "nineSlice", "name": "panel", "image": "fx/panel.png", "centre": [4, 4, 8, 8], "size": [100, 40],
      "z": 1 },
    { "type": "label", "name": "title", "text": "Hi", "fontSize": 20 },
    { "name": "group", "visible": false, "rotation": "fast", "position": "here", "scale": 0.5,
      "children": [ { "name": "inner", "tag": 3 } ] }
  ] } })";

// Each test gets its own freshly loaded layout, so a timeline moved by one test does not affect
// another.
class LayoutFile : public ::testing::Test, protected ResourceFixture {
protected:
    void SetUp() override
    {
        // One 20 x 10 texture holds both frames side by side, so they differ in their rectangles,
        // not in their texture.
        const auto texture = renderer().createTexture(Image(20, 10));
        frameA = SpriteFrame::create(texture, {0, 0, 10, 10});
        frameB = SpriteFrame::create(texture, {10, 0, 10, 10});
        // Registered without the '#' that the layout puts before frame names, and before load() so
        // that the names can be found.
        context().spriteFrames().addSpriteFrame(frameA, "a");
        context().spriteFrames().addSpriteFrame(frameB, "b");
        writeImage("fx/panel.png", 16, 16);
        writeText("fx/clouds.layout", kLayout);
        layout = LayoutLoader::load("fx/clouds.layout");
        ASSERT_TRUE(layout.ok);
        // A plain pointer into the tree that layout.node owns; it is valid for as long as layout
        // holds that tree.
        cloud = dynamic_cast<Sprite*>(layout.node->getChildByName("cloud"));
        ASSERT_NE(cloud, nullptr);
    }

    // Kept so that tests can ask which frame the sprite shows by comparing pointers.
    std::shared_ptr<SpriteFrame> frameA, frameB;
    LoadedLayout layout;
    Sprite* cloud = nullptr;
};

// Reads from the source tree, with the folder fixed at build time, rather than through the
// engine's search paths. A file that cannot be opened gives an empty string, which the caller
// checks for.
std::string readResource(const std::string& relative)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR "/res/") + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST_F(LayoutFile, BuildsTheNodeTreeWithItsProperties)
{
    const Node& root = *layout.node;
    EXPECT_EQ(root.getName(), "root");
    EXPECT_EQ(root.getContentSize(), (Size{300, 200}));
    ASSERT_EQ(root.getChildrenCount(), 4u);
    // The file lists cloud first, but its z of 2 puts it last, after panel with 1. The two
    // children without a z keep their file order.
    std::vector<std::string> order;
    for (const auto& child : root.getChildren())
        order.push_back(child->getName());
    EXPECT_EQ(order, (std::vector<std::string>{"title", "group", "panel", "cloud"})) << "by z, then file order";

    EXPECT_EQ(cloud->getTag(), 7);
    EXPECT_EQ(cloud->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(cloud->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(cloud->getScaleX(), 2);
    EXPECT_EQ(cloud->getScaleY(), 3);
    EXPECT_EQ(cloud->getRotation(), 15);
    EXPECT_EQ(cloud->getOpacity(), 128);
    EXPECT_EQ(cloud->getColor(), (Color3B{255, 0, 0}));
    // Loading alone shows the values from the node's own properties; the timeline's first keys,
    // such as opacity 0, have not been applied yet.
    EXPECT_TRUE(cloud->isFrameDisplayed(frameA.get()));

    auto* panel = dynamic_cast<NineSliceSprite*>(root.getChildByName("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPreferredSize(), (Size{100, 40}));
    EXPECT_EQ(panel->getCentreRect(), (Rect{4, 4, 8, 8}));
    auto* title = dynamic_cast<Label*>(root.getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hi");

    const Node* group = root.getChildByName("group");
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(group->getRotation(), 0) << "a value of the wrong type takes the default";
    EXPECT_EQ(group->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(group->getScale(), 0.5f);
    EXPECT_EQ(group->getChildByTag(3)->getName(), "inner");
    // The file has five tracks; "wobble" matches no known property and is dropped.
    EXPECT_EQ(layout.timeline->getTracks().size(), 4u) << "unknown properties are skipped";
}

TEST_F(LayoutFile, TimelineValuesAreInterpolatedOrHeldAtEachTime)
{
    struct Sample {
        // At 10 frames a second, 0.25 is frame 2.5: a quarter of the way to (100, 50) and half of
        // the way to opacity 200. 0.8 is frame 8, inside the hold. 1.3 is frame 13, after the
        // hiding at 12, and 1.6 is frame 16, after the opacity key at 15.
        float seconds;   // since play(0)
        Vec2 position;
        int opacity;
        bool visible;
        bool frameB;
    };
    const Sample samples[] = {
        {0.0f, {0, 0}, 0, true, false},       {0.25f, {25, 12.5f}, 100, true, false},
        {0.8f, {80, 40}, 200, true, false},   {1.0f, {100, 50}, 200, true, true},
        {1.3f, {100, 50}, 200, false, true},  {1.6f, {100, 50}, 100, false, true},
    };
    layout.timeline->play(0, false);
    float now = 0;
    for (const Sample& s : samples) {
        // step() takes the time since the last step, so the samples must be in rising order.
        layout.timeline->step(s.seconds - now);
        now = s.seconds;
        EXPECT_NEAR(cloud->getPositionX(), s.position.x, 1e-3) << "at " << s.seconds;
        EXPECT_NEAR(cloud->getPositionY(), s.position.y, 1e-3) << "at " << s.seconds;
        EXPECT_EQ(cloud->getOpacity(), s.opacity) << "at " << s.seconds;
        EXPECT_EQ(cloud->isVisible(), s.visible) << "at " << s.seconds;
        EXPECT_EQ(cloud->isFrameDisplayed(frameB.get()), s.frameB) << "at " << s.seconds;
    }
    // Far past the end: 1.6 + 5 seconds would be frame 66, and the timeline stops at its last
    // frame, 20.
    layout.timeline->step(5);
    EXPECT_FALSE(layout.timeline->isPlaying()) << "played once, it stops at the last frame";
    EXPECT_EQ(layout.timeline->getCurrentFrame(), 20);
}

TEST_F(LayoutFile, LoopingStartsAgainAtTheFrameItWasPlayedFrom)
{
    // The loop runs from frame 5 to 20, so a round is 15 frames. Wrapping by the full 20 would
    // turn frame 23 into 3 instead of 8.
    layout.timeline->play(5, true);
    EXPECT_NEAR(cloud->getPositionX(), 50, 1e-3) << "the start frame shows at once";
    layout.timeline->step(1.8f);                 // frames 5 + 18: 3 past the end, so frame 8
    EXPECT_TRUE(layout.timeline->isPlaying());
    EXPECT_NEAR(layout.timeline->getCurrentFrame(), 8, 1e-3);
    EXPECT_NEAR(cloud->getPositionX(), 80, 1e-3);
    layout.timeline->step(15 * 0.1f * 4);        // four whole rounds later: the same frame
    EXPECT_NEAR(layout.timeline->getCurrentFrame(), 8, 1e-3);
}

TEST_F(LayoutFile, TheTimelinePlaysInTheRunningSceneWhileHidden)
{
    EngineHarness harness;
    auto scene = harness.runEmptyScene();
    // Hiding the node must stop its drawing but not its time.
    layout.node->setVisible(false);
    scene->addChild(layout.node);
    layout.timeline->play(0, true);
    // No step() here: the scene moves the timeline, and half a second makes 5 frames.
    harness.advance(0.5);
    EXPECT_NEAR(layout.timeline->getCurrentFrame(), 5, 1e-3);
    EXPECT_NEAR(cloud->getPositionX(), 50, 1e-2);
    // layout still holds the node after its removal, so the timeline can be read to see that it
    // stood still.
    layout.node->removeFromParent();
    harness.advance(0.5);
    EXPECT_NEAR(layout.timeline->getCurrentFrame(), 5, 1e-3) << "it stops with its node";
}

TEST_F(LayoutFile, AMissingOrBrokenFileGivesAnEmptyNodeOfTheExpectedSizeLoggedOnce)
{
    // Three ways to fail: no file at all, JSON cut off in the middle, and valid JSON without a
    // root.
    writeText("fx/broken.layout", R"({"root": [1, 2)");
    writeText("fx/rootless.layout", R"({"frameRate": 30})");
    for (const char* path : {"fx/absent.layout", "fx/broken.layout", "fx/rootless.layout"}) {
        // Loaded twice because the log must hold one line for a path, not one for each attempt.
        for (int i = 0; i < 2; ++i) {
            const LoadedLayout failed = LayoutLoader::load(path, {120, 80});
            EXPECT_FALSE(failed.ok) << path;
            ASSERT_NE(failed.node, nullptr) << path;
            EXPECT_EQ(failed.node->getContentSize(), (Size{120, 80})) << path;
            EXPECT_EQ(failed.node->getChildrenCount(), 0u) << path;
            ASSERT_NE(failed.timeline, nullptr) << path;
            // A failed load still returns a timeline that can be played and stepped, so callers
            // need no special case.
            failed.timeline->play(0, true);
            failed.timeline->step(1);
        }
        EXPECT_EQ(logLinesMentioning(path), 1u) << path;
    }
    EXPECT_FALSE(LayoutLoader::exists("fx/absent.layout"));
    EXPECT_TRUE(LayoutLoader::exists("fx/clouds.layout"));
}

TEST_F(LayoutFile, TheStandInScreenLayoutsLoadAndLoop)
{
    for (const char* path : {"uiHome/Layer.layout", "uiHome/home_bg.layout"}) {
        const std::string text = readResource(path);
        ASSERT_FALSE(text.empty()) << path;
        // The text is passed in directly, with the path beside it, so this load does not depend on
        // the fixture's resource folders.
        const LoadedLayout loaded = LayoutLoader::loadFromText(text, path);
        EXPECT_TRUE(loaded.ok) << path;
        EXPECT_GT(loaded.node->getContentSize().width, 0) << path;
        EXPECT_FALSE(loaded.timeline->getTracks().empty()) << path;
        EXPECT_GT(loaded.timeline->getLastFrame(), 0) << path;
        loaded.timeline->play(0, true);
        // A single very long step must wrap around the loop and leave it playing.
        loaded.timeline->step(1000);
        EXPECT_TRUE(loaded.timeline->isPlaying()) << path;
    }
}
