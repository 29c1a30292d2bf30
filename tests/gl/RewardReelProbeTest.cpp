#include "ScreenProbe.h"
#include "app/events/boards/SanctuaryResultCtrl.h"
#include "quillkit/ui/UIButton.h"

using namespace engine;

namespace {

bool red(Color4B c)
{
    return c.r > 150 && c.g < 60 && c.b < 60;
}

// The reward reel drawn by the GL renderer: faces that stand half inside the
// 140 x 115 window show only their part inside it.
TEST_F(ScreenProbe, TheRewardReelShowsItsFacesOnlyInsideItsWindow)
{
    picture("cardItem/card_9_1001.png", 118, {230, 20, 20, 255});
    const Json face{{"type", 9}, {"ico", 1001}, {"sort", 1}};
    auto panel = BaseCtrl::create<SanctuaryResultCtrl>(Json{{"face", face}}, [](const Json&) {});
    scene().addChild(panel);
    panel->actionButton()->setVisible(false);       // the red button is not the reel's
    harness().advance(0.1);

    Image shot = shoot("reward_reel_first_face.png", {0.5f, 0.5f, 0.5f, 1});
    ASSERT_NE(panel->window(), nullptr);
    const Rect window = panel->window()->getParent()->getNodeToWorldTransform().apply(panel->window()->getBoundingBox());
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2)
            if (red(pixelFromBottom(shot, x, y)))
                ++(window.containsPoint({static_cast<float>(x), static_cast<float>(y)}) ? inside : outside);
    EXPECT_GT(inside, 500) << "the first face fills the window";
    EXPECT_EQ(outside, 0) << "the face's edges beyond the window are clipped";

    // The reel built and moved so that two faces straddle the window's edges.
    panel->createAwardList({{"award_list", Json::array({face, face, face})}, {"my_award", face}});
    panel->firstFace()->removeFromParent();
    panel->reel()->setPositionY(panel->reel()->getPositionY() - 188 - 60);
    harness().advance(0.05);
    shot = shoot("reward_reel_moving.png", {0.5f, 0.5f, 0.5f, 1});
    inside = outside = 0;
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2)
            if (red(pixelFromBottom(shot, x, y)))
                ++(window.containsPoint({static_cast<float>(x), static_cast<float>(y)}) ? inside : outside);
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

}  // namespace
