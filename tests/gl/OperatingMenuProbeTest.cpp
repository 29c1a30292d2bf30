// The operating-activities menu and a login reward row drawn by the GL renderer:
// the icons stand in their panel with a lit dot only where a counter asks for
// one, and a claimed row draws the claimed mark at its right.
#include "ScreenProbe.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/awards/LandingAwardCell.h"
#include "app/events/menus/OperatingActivitiesCtrl.h"
#include "quillkit/ui/UIButton.h"

using namespace engine;

namespace {

bool green(Color4B c) { return c.g > 150 && c.r < 60 && c.b < 60; }
bool red(Color4B c) { return c.r > 150 && c.g < 60 && c.b < 60; }
bool blue(Color4B c) { return c.b > 150 && c.r < 60 && c.g < 60; }

TEST_F(ScreenProbe, TheOperatingMenuDrawsItsIconsWithTheLitDotsOnly)
{
    picture("uiHome/ico_act_107.png", 100, {20, 220, 20, 255});
    picture("uiHome/ico_act_5.png", 100, {20, 220, 20, 255});
    picture("uiHome/ico_new_msg.png", 40, {230, 20, 20, 255});
    USER_DATA()["remind"] = Json{{"award_licai", 1}, {"free_ap", 0}};
    auto menu = BaseCtrl::create<OperatingActivitiesCtrl>(
        700.0f, 1200.0f, Json{{"act_list", Json::array({Json{{"ico", 107}}, Json{{"ico", 5}}})}},
        OperatingActivitiesCtrl::IconCallback{});
    scene().addChild(menu);
    harness().advance(0.1);

    const Image shot = shoot("operating_menu_probe.png", {0.5f, 0.5f, 0.5f, 1});
    for (int code : {107, 5})
        EXPECT_GT(pixelsIn(shot, *menu->icon(code), green), 6000) << code << " is not drawn";
    EXPECT_GT(pixelsIn(shot, *menu->dot(5), red), 200) << "the fund's counter lights its dot";
    EXPECT_EQ(pixelsIn(shot, *menu->icon(107), red), 0) << "a zero counter leaves the dot dark";
}

TEST_F(ScreenProbe, AClaimedLoginRowDrawsTheClaimedMark)
{
    picture("chImage/yili.png", 90, {20, 20, 230, 255});
    auto row = Node::create<LandingAwardCell>(Size{700, LandingAwardCell::kRowHeight}, std::weak_ptr<Node>());
    row->setPosition(25, 600);
    scene().addChild(row);
    row->setData(Json{{"id", 1}, {"type", 9}, {"ico", 1001}, {"sort", 2}, {"title", "Day 1"}, {"status", 3}}, {}, {},
                 {});
    harness().advance(0.1);

    const Image shot = shoot("login_row_probe.png", {0.5f, 0.5f, 0.5f, 1});
    ASSERT_NE(row->stateNode(), nullptr);
    EXPECT_GT(pixelsIn(shot, *row->stateNode(), blue), 5000) << "the claimed mark";
}

}  // namespace
