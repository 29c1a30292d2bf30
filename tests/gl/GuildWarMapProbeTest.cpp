/*
 * Starts the guild war map with one challenger, then delivers a battle result for that
 * challenger's guild and checks the shot. The failure mark comes from the result message, not from
 * the map's starting data, so the message goes in before the clock is advanced.
 */
#include "ScreenProbe.h"
#include "app/core/state/AppGlobals.h"
#include "app/guild/war/GuiFightBottomCtrl.h"
#include "app/guild/war/GuiFightCtrl.h"
#include "app/guild/war/GuiFightRoleNode.h"

using namespace engine;

namespace {

// The guild war map drawn by the GL renderer: the battlefield, the translucent
// dark bar and a lost challenger's failure mark.
TEST_F(ScreenProbe, TheGuildWarMapDrawsItsFieldItsBarAndAFailureMark)
{
    picture("uiStage/guildFight_bg.jpg", 200, {40, 60, 160, 255});   // PNG bytes under the map's file name
    picture("uiHome/guild_fail.png", 100, {220, 30, 30, 255});
    USER_DATA()["uid"] = 100001;
    const Json challenger{{"gid", 5}, {"guild_name", "Azure Tide"}, {"title", "1号"}, {"face", {{"type", 1}, {"ico", 301}}}};
    auto map = BaseCtrl::create<GuiFightCtrl>(Json{{"state", 21}, {"current", {{"top5", Json::array({challenger})}}}});
    scene().addChild(map);
    // atk_gid matches the challenger's gid of 5, and the atk_status of 3 is what brings up the
    // failure mark.
    map->socketReceiveCallback(156, {{"ok", 1}, {"data", {{"atk_gid", 5}, {"atk_status", 3}}}});
    harness().advance(0.2);

    const Image shot = shoot("guild_war_map_probe.png", {0.1f, 0.1f, 0.1f, 1});
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, 40, kHeight / 2 + 300), {40, 60, 160, 255}, 6))
        << "the battlefield beside the figures";
    const Color4B bar = pixelFromBottom(shot, kWidth / 2, 150);
    EXPECT_LT(bar.r, 20) << "the bar's dark strip over the clear colour (25)";
    EXPECT_GT(bar.r, 0) << "translucent";
    // The challenger is the first entry of top5 and so stands at place 0.
    auto* mark = map->place(0)->getFaceNode()->getChildByName("statusImage");
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(pixelsIn(shot, *mark, [](Color4B c) { return colorNear(c, {220, 30, 30, 255}, 8); }), 2000)
        << "the failure mark";
    map->freeCustomData();
}

}  // namespace
