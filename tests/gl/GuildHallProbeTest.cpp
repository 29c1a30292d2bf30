/*
 * Opens the guild hall for guild 5, feeds it a member list as if the server had replied, and
 * checks the drawn result. The figure exists only through that reply, so the callback comes before
 * the clock is advanced and the shot is taken.
 */
#include "ScreenProbe.h"
#include "app/core/state/AppGlobals.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/hall/HallFigure.h"
#include "engine/label/Label.h"
#include "quillkit/ui/UIButton.h"

using namespace engine;

namespace {

// The guild hall drawn by the GL renderer: its background at the screen
// centre, its function buttons and a member's named figure on the floor.
TEST_F(ScreenProbe, TheGuildHallDrawsItsFloorButtonsAndAMembersName)
{
    picture("uiStage/guild_bg.png", 200, {40, 160, 60, 255});
    picture("uiHome/home_button_13_0.png", 100, {230, 200, 30, 255});
    // The player's own uid differs from the member's 7, so the figure checked is somebody else's.
    USER_DATA()["uid"] = 100001;
    USER_DATA()["guild_id"] = 5;
    auto hall = GuildHallCtrl::create({{"id", 5}, {"guild_name", "Azure Tide"}});
    scene().addChild(hall);
    hall->setBgPos({{"id", 5}});
    hall->socketReceiveCallback(
        52, {{"ok", 1},
             {"data", Json::array({{{"uid", 7}, {"gid", 5},
                                    {"role", {{"uid", 7}, {"nickname", "Mira"}, {"face", {{"type", 1}, {"level", 9}}}}}}})}});
    harness().advance(0.3);

    const Image shot = shoot("guild_hall_probe.png", {0.1f, 0.1f, 0.1f, 1});
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, kWidth / 2, kHeight / 2 + 60), {40, 160, 60, 255}, 6))
        << "the background at the screen centre";
    // The button's picture is 100 x 100, or 10000 pixels, so at that size half of it has to show
    // in its own colour.
    EXPECT_GT(pixelsIn(shot, *hall->button(13), [](Color4B c) { return colorNear(c, {230, 200, 30, 255}, 6); }), 5000)
        << "the donation button";
    // Figures are looked up by the member's uid, the 7 given in the reply above.
    auto* member = hall->figure(7);
    ASSERT_NE(member, nullptr);
    auto* name = member->getChildByName("roleName");
    ASSERT_NE(name, nullptr);
    EXPECT_GT(pixelsIn(shot, *name, [](Color4B c) { return c.r > 150 || c.g > 150 || c.b > 150; }), 10)
        << "the member's name is drawn";
    hall->freeCustomData();
}

}  // namespace
