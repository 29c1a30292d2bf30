/*
 * Places two guild rows that differ in their `btn` field and checks what each puts in its
 * right-hand node. The pictures have flat colours far from each other and from the near-black
 * clear colour, so a match shows which picture was drawn.
 */
#include "ScreenProbe.h"
#include "app/guild/joining/GuiListCell.h"
#include "engine/label/Label.h"

using namespace engine;

namespace {

// Two guild rows drawn by the GL renderer: the row background under each, the
// apply button of a row without `btn` and the stamp of an applied one.
TEST_F(ScreenProbe, GuildRowsDrawTheirBackgroundTheApplyButtonAndTheStamp)
{
    picture("uiHome/list_item_bg_4.png", 80, {60, 90, 160, 255});
    picture("chImage/ico_tg_state8.png", 120, {20, 200, 60, 255});
    const Size size{710, GuiListCell::kRowHeight};
    auto open = GuiListCell::create(size);
    open->setData({{"tag", 1}, {"gid", 4}, {"guild_name", "Azure Tide"}, {"level", 3}}, {}, {});
    open->setPosition(20, 700);
    scene().addChild(open);
    auto applied = GuiListCell::create(size);
    applied->setData({{"tag", 2}, {"gid", 5}, {"guild_name", "Iron Oath"}, {"btn", 2}}, {}, {});
    applied->setPosition(20, 400);
    scene().addChild(applied);
    harness().advance(0.1);

    const Image shot = shoot("guild_list_rows_probe.png", {0.05f, 0.05f, 0.05f, 1});
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, 60, 700 + 20), {60, 90, 160, 255}, 8)) << "the row background";
    ASSERT_NE(open->rightNode(), nullptr);
    EXPECT_EQ(open->rightNode()->getName(), "guildApply");
    ASSERT_NE(applied->rightNode(), nullptr);
    // The stamp's picture is 120 x 120, or 14400 pixels, so at that size about a fifth has to
    // show. The row background differs by 110 in green and cannot count.
    EXPECT_GT(pixelsIn(shot, *applied->rightNode(), [](Color4B c) { return colorNear(c, {20, 200, 60, 255}, 8); }),
              3000)
        << "the applied stamp";
    auto* name = open->getChildByName("guildName");
    ASSERT_NE(name, nullptr);
    // All three channels have to pass 150, which the row background fails with its red of 60.
    EXPECT_GT(pixelsIn(shot, *name, [](Color4B c) { return c.r > 150 && c.g > 150 && c.b > 150; }), 10)
        << "the guild's name is drawn";
}

}  // namespace
