/*
 * Checks the display helpers for screen geometry, module resets, plist animations and the row of
 * effect icons. The geometry and icon cases each build an engine harness, one for a known window
 * size and one for a scene whose clock can be advanced. The animation case writes its own picture
 * and plist, then reads both the animation and the shared sprite frame cache that loading filled.
 */
#include "DisplayFixture.h"

#include "harness/EngineHarness.h"
#include "quillkit/QuillKit.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"

namespace {

class DisplayScreen : public DisplayFixture {};

struct Counted {
    // The count is shared by the whole program and is not cleared between tests, so a test that
    // reads it has to zero it first.
    static inline int resets = 0;
    static void resetValues() { ++resets; }
};
struct WithoutReset {};

TEST_F(DisplayScreen, GeometryIsTheVisibleAreaWhenTheToolkitLoaded)
{
    // The window must exist before init, because init captures the geometry. The factor here is 2:
    // 375 becomes 750 and 812 becomes 1624.
    EngineHarness harness({375, 812});                         // 750 x 1624 design units
    QuillKit::init();
    EXPECT_EQ(display::size(), (engine::Size{750, 1624}));
    // Changing the frame after init separates live values from captured ones: screenSize and
    // Center follow to 1000 and 500, while size and the values below keep 1624.
    harness.runtime().setFrameSize({750, 1000});
    EXPECT_EQ(display::screenSize(), (engine::Size{750, 1000})) << "the window now";
    EXPECT_EQ(display::Center(), (engine::Vec2{375, 500}));
    const std::vector<std::pair<float, float>> values{
        {display::width(), 750},    {display::height(), 1624}, {display::cx(), 375},      {display::cy(), 812},
        {display::c_left(), -375},  {display::c_right(), 375}, {display::c_top(), 812},   {display::c_bottom(), -812},
        {display::left(), 0},       {display::right(), 750},   {display::top(), 1624},    {display::bottom(), 0},
    };
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i].first, values[i].second) << "value " << i << ": fixed since the toolkit loaded";
}

TEST_F(DisplayScreen, ResetValuesCallsEachModuleThatHasOne)
{
    Counted::resets = 0;
    // Counted is listed twice and counts twice, and the type without a reset is skipped. The empty
    // list adds nothing and the null pointer is passed over, so the total is 2 + 0 + 1 = 3.
    display::resetValues<Counted, WithoutReset, Counted>();
    display::resetValues<>();
    display::resetValues({&Counted::resetValues, nullptr});
    EXPECT_EQ(Counted::resets, 3);
}

TEST_F(DisplayScreen, AnimationPlaysAtlasFramesInByteOrderOnce)
{
    writeImage("fx/run.png", 30, 10);
    std::string frames;
    // The names are written out of order and each x marks its frame, so the order can be read back
    // from the rectangles. In byte order run10 comes before run2, because '1' sorts before '2'.
    for (const auto& [name, x] : std::vector<std::pair<std::string, int>>{{"run2", 10}, {"run10", 20}, {"run1", 0}})
        frames += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
                  ",0},{10,10}}</string><key>sourceSize</key><string>{10,10}</string></dict>";
    writeFile("fx/run.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>)" + frames +
                                  R"(</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>run.png</string></dict></dict></plist>)");
    const auto animation = display::newAnimation("fx/run.plist", 0.1f);
    ASSERT_EQ(animation->getFrameCount(), 3u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    const std::vector<float> xs{0, 20, 10};                    // run1, run10, run2
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(animation->getAnimation()->getFrames()[i].spriteFrame->getRect().origin.x, xs[i]) << i;
    EXPECT_TRUE(engine::ResourceContext::current().spriteFrames().contains("run10"));

    // Removal also takes the frames out of the shared cache. A plist that does not exist still
    // gives an animation object, with no frames, so its count can be read without a null check.
    display::removeTextureForPlist("fx/run.plist");
    EXPECT_FALSE(engine::ResourceContext::current().spriteFrames().contains("run10"));
    EXPECT_EQ(display::newAnimation("fx/none.plist", 0.1f)->getFrameCount(), 0u);
}

TEST_F(DisplayScreen, EffectIconRowShowsTheKeysAtOneAndBlinksZerosAway)
{
    EngineHarness harness;
    auto scene = harness.runEmptyScene();
    auto row = display::ShowEffectIcon();
    scene->addChild(row);
    EXPECT_TRUE(row->isCascadeOpacityEnabled());

    row->updateImages({{"stun", 0}});
    EXPECT_EQ(row->getChildrenCount(), 0u) << "a key at 0 without an icon changes nothing";
    row->updateImages({{"stun", 1}});
    // This update names only burn and stun stays, so a key left out of an update keeps its icon.
    row->updateImages({{"burn", 1}});
    ASSERT_EQ(row->getChildrenCount(), 2u);
    EXPECT_EQ(row->icons.at("burn")->getPositionX(), 27) << "the new key comes after the others at 1";
    EXPECT_EQ(row->icons.at("stun")->getPositionX(), 0);

    // At 0.4 s stun has risen for 0.3 of its 0.6 s, half of 10. Burn started 0.1 s later and has
    // risen for 0.2 s, a third of 10.
    harness.advance(0.1 + 0.3);                                // the first waits 0.1 s, then rises 10 in 0.6 s
    EXPECT_NEAR(row->icons.at("stun")->getPositionY(), 5, 0.2);
    EXPECT_NEAR(row->icons.at("burn")->getPositionY(), 10.0 / 3, 0.2);   // it waits 0.2 s

    // The pointer is taken before the update because the map entry goes at once, while the row
    // keeps the node as a child until the blink ends.
    engine::Node* stun = row->icons.at("stun").get();
    row->updateImages({{"stun", 0}});
    EXPECT_FALSE(row->icons.contains("stun"));
    EXPECT_EQ(stun->getParent(), row.get()) << "it blinks first";
    harness.advance(0.45);
    EXPECT_EQ(row->getChildrenCount(), 1u);

    row->updateImages({{"../../etc", 1}, {"sub/dir", 1}, {"buff atk", 1}, {"poison", 2}});
    EXPECT_EQ(row->getChildrenCount(), 1u) << "unsafe keys make no path; only values of 1 show";
}

}  // namespace
