/*
 * Builds two member rows and one practice row from JSON, places them apart on one scene and checks
 * a single shot of them. Each background picture has its own flat colour, so the colour found in a
 * row tells which picture the row chose. Areas with a node of their own, the button and the skill
 * name, are counted through that node's bounds.
 */
#include "ScreenProbe.h"
#include "app/guild/members/GuiMemberCell.h"
#include "app/guild/hall/GuiPracticeCell.h"
#include "quillkit/ui/UIButton.h"
#include "engine/label/Label.h"

using namespace engine;

namespace {

// Member rows drawn by the GL renderer: each row's background by its `bg`, and
// the practice menu's current skill in green.
TEST_F(ScreenProbe, MemberRowsDrawTheirBackgroundByBgAndThePracticeMarkIsGreen)
{
    picture("uiHome/list_item_bg_1.png", 200, {200, 160, 40, 255});
    picture("uiHome/list_item_bg_3.png", 200, {40, 90, 200, 255});
    const Size size{700, GuiMemberCell::kRowHeight};
    auto gold = GuiMemberCell::create(size, 0, {});
    // A bg of 3 leads to list_item_bg_1.png, while the row without bg falls to list_item_bg_3.png;
    // the numbers do not match the file names.
    gold->setData({{"uid", 1}, {"nickname", "Rook"}, {"bg", 3}, {"button", {{{"12", "Promote"}}}}}, {}, {});
    gold->setPosition(25, 900);
    scene().addChild(gold);
    auto plain = GuiMemberCell::create(size, 0, {});
    plain->setData({{"uid", 2}, {"nickname", "Wren"}}, {}, {});
    plain->setPosition(25, 650);
    scene().addChild(plain);
    auto skill = GuiPracticeCell::create({});
    // The last argument equals the row's id, which makes this skill the current one.
    skill->setData({{"id", 2}, {"name", "Skill"}}, {}, 2);
    skill->setPosition(25, 300);
    scene().addChild(skill);
    harness().advance(0.1);

    const Image shot = shoot("guild_member_rows_probe.png", {0.05f, 0.05f, 0.05f, 1});
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, 300, 900 + 40), {200, 160, 40, 255}, 8)) << "bg 3";
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, 300, 650 + 40), {40, 90, 200, 255}, 8)) << "no bg";
    ASSERT_NE(gold->buttons()[0], nullptr);
    EXPECT_GT(pixelsIn(shot, *gold->buttons()[0], [](Color4B c) { return c.a > 0 && (c.r > 60 || c.g > 60); }), 100)
        << "the granted button is drawn";
    EXPECT_GT(pixelsIn(shot, *skill->nameLabel(), [](Color4B c) { return c.g > 200 && c.r < 80 && c.b < 80; }), 10)
        << "the current skill's name in green";
}

}  // namespace
