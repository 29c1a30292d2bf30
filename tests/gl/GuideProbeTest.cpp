/*
 * Draws the tutorial guide and a story dialogue over a light grey backdrop and judges them by the
 * pixels of the shot. The backdrop's one known colour makes three states distinct: about 200 where
 * nothing covers it, about 100 under the dim, and the colour of a picture or text elsewhere.
 * Positions are taken from the live nodes where possible, so each test advances the clock first,
 * then shoots, then samples.
 */
#include "ScreenProbe.h"
#include "app/core/BaseCtrl.h"
#include "app/frame/GuideView.h"
#include "app/widgets/story/StoryView.h"
#include "app/core/state/LangCN.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/RichText.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace engine;

namespace {

// A bright backdrop under the overlays, so the dim and the hole show apart.
void backdrop(Scene& scene)
{
    // The order of -10 keeps it below the guide at 120 and the story at 21, whenever they are
    // added.
    scene.addChild(Node::create<ColorLayer>(Color4B{200, 200, 200, 255}, Size{750, 1334}), -10);
}

// 200 * 128 / 255 is about 100, and the range allows ten either way. Red alone is enough because
// the backdrop is grey.
bool dimmed(Color4B c) { return c.r >= 90 && c.r <= 110; }   // 200 under black at 127 of 255
bool bright(Color4B c) { return c.r >= 190 && c.g >= 190; }

TEST_F(ScreenProbe, AHoleStepShowsItsHoleAndItsArrow)
{
    picture("uiHome/guide_arrow.png", 60, {255, 0, 0, 255});
    backdrop(scene());
    auto guide = BaseCtrl::create<GuideView>(0);
    scene().addChild(guide, 120);
    // startGuide counts steps from 1 while steps() is indexed from 0, so this step is read back
    // below as steps()[1].
    guide->startGuide(2);                          // the first list row
    harness().advance(0.1);
    const Image shot = shoot("guide_hole_probe.png", {0, 0, 0, 1});
    const Rect hole = guide->steps()[1].holeRect();
    EXPECT_TRUE(bright(pixelFromBottom(shot, static_cast<int>(hole.midX()), static_cast<int>(hole.midY()))))
        << "the hole shows the screen undimmed";
    // x 375 is the middle of the 750 wide screen, and 40 below the hole's lower edge is clear of
    // the hole.
    EXPECT_TRUE(dimmed(pixelFromBottom(shot, 375, static_cast<int>(hole.minY()) - 40))) << "the rest is dimmed";
    const Vec2 arrow = guide->steps()[1].pos;
    // Counts red pixels in an 80 x 80 square around the step's position, 6400 in all. The backdrop
    // cannot add to the count: its green is 200 undimmed and its red about 100 dimmed.
    int red = 0;
    for (int y = static_cast<int>(arrow.y) - 40; y < static_cast<int>(arrow.y) + 40; ++y)
        for (int x = static_cast<int>(arrow.x) - 40; x < static_cast<int>(arrow.x) + 40; ++x) {
            const Color4B c = pixelFromBottom(shot, x, y);
            red += c.r > 200 && c.g < 60;
        }
    EXPECT_GT(red, 400) << "the arrow beside the hole";
}

TEST_F(ScreenProbe, ATalkStepDimsEverythingAndShowsItsBox)
{
    picture("uiHome/dialog_box.png", 200, {40, 60, 160, 255});
    backdrop(scene());
    auto guide = BaseCtrl::create<GuideView>(0);
    scene().addChild(guide, 120);
    guide->startGuide(1);
    harness().advance(0.1);
    const Image shot = shoot("guide_talk_probe.png", {0, 0, 0, 1});
    EXPECT_TRUE(dimmed(pixelFromBottom(shot, 375, 1200))) << "no hole on a talk step";
    // Every second pixel is sampled both ways, 90 x 90 or 8100 samples, so 1000 asks for about an
    // eighth of the area. The grey backdrop has equal red and blue and never counts, dimmed or
    // not; the box picture's blue is 120 above its red.
    int box = 0;
    for (int y = 300; y < 480; y += 2)
        for (int x = 20; x < 200; x += 2) {
            const Color4B c = pixelFromBottom(shot, x, y);
            box += c.b > c.r + 40;
        }
    EXPECT_GT(box, 1000) << "the talk box at the lower left";
}

// The talk box is the game's own stand-in: the longest talk lies inside it, and its
// letters stand out from the box's colour.
TEST_F(ScreenProbe, TheLongestTalkLiesInsideItsDarkBoxAndStandsOutFromIt)
{
    standin("uiHome/dialog_box.png");
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);   // the talk's words
    // The words have to be loaded before the guide starts its talk; the width check further down
    // fails if the talk comes out without them.
    LangCN::instance().loadText(std::string(std::istreambuf_iterator<char>(in), {}));
    backdrop(scene());
    auto guide = BaseCtrl::create<GuideView>(20);
    scene().addChild(guide, 120);
    guide->startGuide(2);                          // five segments, the longest talk
    harness().advance(0.1);
    Node* talk = guide->getChildByTag(GuideView::kTalkTag);
    ASSERT_NE(talk, nullptr);
    // The talk's second child is the box, and the box's one child is the text. The size check
    // guards the front() call below.
    Node* box = talk->getChildren().at(1).get();
    ASSERT_EQ(box->getChildren().size(), 1u);
    // Both rectangles are in world units, so they can be compared with each other and also used as
    // pixel positions in the shot.
    const Rect frame = box->getWorldBoundingBox();
    const Rect text = box->getChildren().front()->getWorldBoundingBox();
    ASSERT_GT(text.size.width, 200) << "the talk has its words";
    EXPECT_TRUE(frame.containsPoint(text.origin) && frame.containsPoint({text.maxX(), text.maxY()}))
        << "text " << text.minX() << "," << text.minY() << " to " << text.maxX() << "," << text.maxY() << " in box "
        << frame.minX() << "," << frame.minY() << " to " << frame.maxX() << "," << frame.maxY();
    const Image shot = shoot("guide_talk_box_probe.png", {0, 0, 0, 1});
    // Taken 12 above the box's lower edge, as the colour the letters are measured against.
    const Color4B ground = pixelFromBottom(shot, static_cast<int>(frame.midX()), static_cast<int>(frame.minY()) + 12);
    EXPECT_LT(ground.r + ground.g + ground.b, 300) << "a dark box";
    int letters = 0;
    for (int y = static_cast<int>(text.minY()); y < static_cast<int>(text.maxY()); ++y)
        for (int x = static_cast<int>(text.minX()); x < static_cast<int>(text.maxX()); ++x) {
            const Color4B c = pixelFromBottom(shot, x, y);
            // Adds up the differences of the three channels: white on a ground of (20, 20, 40)
            // gives 235 + 235 + 215 = 685 and counts, while a slight shade in the box does not.
            letters += std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) > 240;
        }
    EXPECT_GT(letters, 500) << "bright letters on the box";
}

TEST_F(ScreenProbe, ADialogueLineShowsMidTyping)
{
    backdrop(scene());
    const Json script = Json::array({{{"content", Json::array({{{"text", "WWWWWWWWWWWWWWWWWWWW"}, {"color", "ffff00"}}})}}});
    auto story = BaseCtrl::create<StoryView>(script, [](bool) {});
    scene().addChild(story, 21);
    harness().advance(0.5);                        // about six of twenty characters
    // A finished line would make the count below meaningless, so the typing state is checked
    // first.
    ASSERT_TRUE(story->isTyping());
    const size_t shown = story->textLabel()->getElementCount();
    EXPECT_GT(shown, 3u);
    EXPECT_LT(shown, 20u);
    const Image shot = shoot("story_typing_probe.png", {0, 0, 0, 1});
    int yellow = 0;
    for (int y = 200; y < 400; ++y)
        for (int x = 0; x < 750; ++x) {
            const Color4B c = pixelFromBottom(shot, x, y);
            // The line's colour is ffff00. The limit of 150 also takes in the blended edges of the
            // letters, while low blue keeps out the grey backdrop.
            yellow += c.r > 150 && c.g > 150 && c.b < 80;
        }
    EXPECT_GT(yellow, 100) << "the typed characters in the box";
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, 700, 250), {0, 0, 0, 255}, 6)) << "the box is black";
    story->freeCustomData();
}

}  // namespace
