/*
 * Runs sprites against a real resource context whose only search path is a temp folder, to check
 * how names turn into pictures and how long the caches keep them. Names starting with "#" are
 * atlas frames, which must be added from the plist first; other names are files. The later tests
 * remove resources while sprites still show them, so the order in which sprites, frames and
 * textures are released matters there.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "engine/sprites/MissingResourceBox.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// A 64 x 32 atlas with a plain, a rotated and a trimmed frame.
const char* kAtlas = R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
<key>plain</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{16,16}</string></dict>
<key>turned</key><dict><key>frame</key><string>{{16,0},{8,24}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><true/><key>sourceSize</key><string>{8,24}</string></dict>
<key>trimmed</key><dict><key>frame</key><string>{{40,0},{10,10}}</string><key>offset</key><string>{2,-1}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{20,16}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)";

// The test framework builds a new object for each test, so each starts with its own folder,
// context and log.
class SpriteResources : public ::testing::Test, protected ResourceFixture {
protected:
    void SetUp() override
    {
        // The plist names its texture just "sheet.png", and the search path is the folder above,
        // so the picture has to lie beside the plist.
        writeImage("fx/sheet.png", 64, 32);
        writeText("fx/sheet.plist", kAtlas);
    }
};

} // namespace

TEST_F(SpriteResources, AtlasFramesGiveSpritesOfTheirUntrimmedSize)
{
    ASSERT_TRUE(context().spriteFrames().addSpriteFramesWithFile("fx/sheet.plist"));
    struct Case {
        const char* name;
        Size size;
        bool rotated;
        Rect drawn;
    };
    // The trimmed picture is drawn at ((20 - 10) / 2 + 2, (16 - 10) / 2 - 1) = (7, 2). The turned
    // one keeps its upright 8 x 24, although it takes up 24 x 8 texels in the atlas.
    const Case cases[] = {
        {"#plain", {16, 16}, false, {0, 0, 16, 16}},
        {"#turned", {8, 24}, true, {0, 0, 8, 24}},
        {"#trimmed", {20, 16}, false, {7, 2, 10, 10}},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::create(c.name);
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.name;
        EXPECT_EQ(sprite->isTextureRectRotated(), c.rotated) << c.name;
        const auto drawn = sprite->getDrawnRect();
        ASSERT_TRUE(drawn) << c.name;
        EXPECT_EQ(drawn->rect, c.drawn) << c.name;
        EXPECT_EQ(sprite->getTexture()->width(), 64) << c.name << ": the atlas texture";
    }
}

TEST_F(SpriteResources, MissingPicturesGiveEmptyNodesOfTheExpectedSizeAndOneLogLine)
{
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Node>()> make;
        Size size;
        const char* logged;
    };
    // Each case has a name of its own, and none is contained in another's, because the log is
    // searched by substring. The frame is looked for without its "#".
    const Case cases[] = {
        {"a file", [] { return Sprite::create("missing/none.png"); }, {0, 0}, "missing/none.png"},
        {"a file of known size", [] { return Sprite::create("missing/none2.png", {40, 30}); }, {40, 30},
         "missing/none2.png"},
        {"a frame", [] { return Sprite::create("#nothing"); }, {0, 0}, "nothing"},
        {"a nine-slice", [] { return NineSliceSprite::create("missing/panel.png", {}, {2, 2, 2, 2}, {90, 50}); }, {90, 50},
         "missing/panel.png"},
    };
    for (const auto& c : cases) {
        // Asking repeatedly must give an equally empty node each time without logging again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            auto node = c.make();
            EXPECT_EQ(node->getContentSize(), c.size) << c.what;
            EXPECT_EQ(node->getChildrenCount(), 0u) << c.what << ": no box without --show-missing";
            renderer().drawFrame(*node);
            EXPECT_TRUE(renderer().draws().empty()) << c.what;
        }
        EXPECT_EQ(logLinesMentioning(c.logged), 1u) << c.what << ": one log line per path";
    }
}

TEST_F(SpriteResources, ShowMissingOutlinesTheExpectedBoxWithTheFileName)
{
    // Has to come before the sprite is created, since the box is expected right after creation.
    context().setShowMissing(true);
    auto sprite = Sprite::create("missing/gone.png", {40, 30});
    ASSERT_EQ(sprite->getChildrenCount(), 1u);
    auto* box = dynamic_cast<MissingResourceBox*>(sprite->getChildren()[0].get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getFile(), "missing/gone.png");
    EXPECT_EQ(box->getContentSize(), Size(40, 30));
    bool named = false;
    // The box itself is left out, so the name has to come from another node that is visited.
    box->forEachInDrawOrder([&](Node& n) { named |= &n != box && n.dumpText() == "missing/gone.png"; });
    EXPECT_TRUE(named) << "the box shows the file name";
    renderer().drawFrame(*sprite);
    ASSERT_FALSE(renderer().draws().empty());
    EXPECT_EQ(renderer().draws()[0].command.program, Program::Color);

    sprite->setContentSize({60, 20});
    renderer().drawFrame(*sprite);
    // Read after a frame, so the box may follow either when the size changes or when it is drawn.
    EXPECT_EQ(box->getContentSize(), Size(60, 20)) << "the box follows its owner";

    writeImage("ui/found.png", 8, 8);
    ASSERT_TRUE(sprite->setTexture("ui/found.png"));
    EXPECT_EQ(sprite->getChildrenCount(), 0u) << "a picture replaces the box";
    EXPECT_EQ(sprite->getMissingFile(), "");
}

TEST_F(SpriteResources, RemoveUnusedDropsOnlyWhatNoNodeHolds)
{
    auto& frames = context().spriteFrames();
    auto& textures = context().textures();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("fx/sheet.plist"));
    writeImage("ui/single.png", 4, 4);
    auto single = Sprite::create("ui/single.png");
    auto fromAtlas = Sprite::create("#turned");
    EXPECT_EQ(frames.size(), 3u);
    // The sheet and the single picture; the three frames share the sheet.
    EXPECT_EQ(textures.size(), 2u);

    context().removeUnused();
    EXPECT_EQ(frames.size(), 1u) << "the frame a sprite shows stays";
    EXPECT_TRUE(frames.contains("turned"));
    EXPECT_EQ(textures.size(), 2u) << "both textures are still shown";
    // The atlas still counts as loaded with one of its three frames left.
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded("fx/sheet.plist"));

    single.reset();
    fromAtlas.reset();
    // One call empties both caches. Frames hold their texture, so they have to go first; otherwise
    // the sheet would still be in use when the textures are looked through.
    context().removeUnused();
    EXPECT_EQ(frames.size(), 0u);
    EXPECT_EQ(textures.size(), 0u);
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("fx/sheet.plist")) << "so adding it again reloads it";
    EXPECT_TRUE(frames.addSpriteFramesWithFile("fx/sheet.plist"));
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(SpriteResources, RemovingAnAtlasKeepsTheFramesOfOthersAndOfShownSprites)
{
    auto& frames = context().spriteFrames();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("fx/sheet.plist"));
    // Added by hand under its own name, so it doesn't belong to the plist and must survive its
    // removal.
    frames.addSpriteFrame(SpriteFrame::wholeTexture(std::make_shared<Texture>(2, 2, true)), "own");
    auto shown = Sprite::create("#plain");
    frames.removeSpriteFramesFromFile("fx/sheet.plist");
    // Unlike removeUnused, this also takes out the frame that a sprite is showing; only the cache
    // forgets it.
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames.contains("own"));
    EXPECT_NE(shown->getTexture(), nullptr) << "a shown sprite keeps its frame and texture";

    EXPECT_FALSE(frames.addSpriteFramesWithFile("fx/absent.plist"));
    // The file is found but its XML ends early, so the failure comes from parsing and not from the
    // lookup.
    writeText("fx/broken.plist", "<plist><dict>");
    EXPECT_FALSE(frames.addSpriteFramesWithFile("fx/broken.plist"));
    EXPECT_EQ(logLinesMentioning("fx/broken.plist"), 1u);
}
