/*
 * Checks the buttons that are built from a data record, and the nodes that stand for claim states.
 * Colour and size codes are first mapped to a look, which can be tested without an engine;
 * createCellBt then builds a cell around a button with that look, plus an optional line below.
 * Grey is only an appearance here: whether a button takes taps is decided separately. Tap cases
 * place the cell in a running scene and advance its clock.
 */
#include "PanelsFixture.h"

#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"

namespace {

class CellBt : public PanelsFixture {};

TEST(CellBtCodes, MapColourAndSizeToAStyle)
{
    struct Case {
        int color, size;
        int style;
        engine::Size box;
        float fontSize;
        bool plain, greyed;
    };
    // With colour 2 and size 2 the look is style 1 in a 194 x 98 box with a caption of 36. An
    // unknown size takes the big style but the middle box, as with colour 1 and size 3: style 3 in
    // 142 x 78. Plain buttons have no fixed caption, so the big one reaches 38.
    const Case cases[]{
        {1, 1, 9, {142, 78}, 34, false, false},   // yellow mid, the defaults
        {1, 2, 3, {194, 98}, 36, false, false},   // big long styles always caption 36
        {2, 1, 7, {142, 78}, 34, false, false},
        {2, 2, 1, {194, 98}, 36, false, false},
        {3, 1, 8, {142, 78}, 34, false, false},
        {3, 2, 2, {194, 98}, 36, false, false},
        {7, 1, 8, {142, 78}, 34, false, false},   // an unknown colour is green
        {4, 1, 8, {142, 78}, 34, false, true},    // greyed green
        {1, 3, 3, {142, 78}, 36, false, false},   // an unknown size: the big long picture
        {5, 3, 2, {142, 78}, 34, true, false},    // plain at the mid size
        {5, 2, 2, {194, 98}, 38, true, false},
    };
    for (const auto& c : cases) {
        const display::CellButtonLook look = display::cellButtonLook(c.color, c.size);
        const std::string at = "color " + std::to_string(c.color) + " size " + std::to_string(c.size);
        // The style of a plain look is not compared, so the 2 in the last two rows carries no
        // meaning.
        if (!c.plain) {
            EXPECT_EQ(look.style, c.style) << at;
        }
        EXPECT_EQ(look.size, c.box) << at;
        EXPECT_FLOAT_EQ(look.fontSize, c.fontSize) << at;
        EXPECT_EQ(look.plain, c.plain) << at;
        EXPECT_EQ(look.greyed, c.greyed) << at;
    }
}

TEST_F(CellBt, GreyButtonStillCallsBackUnlessDisabled)
{
    int taps = 0;
    const Json grey = {{"btn_name", "Go"}, {"color", 4}};
    auto cell = display::createCellBt(grey, [&](UIButton&) { ++taps; });
    EXPECT_TRUE(cell->button->isGrey());
    EXPECT_TRUE(cell->button->isTouchEnabled());
    // The button keeps the record it was made from, so a callback, which receives the button, can
    // read it back.
    EXPECT_EQ(cell->button->data, grey);
    EXPECT_EQ(cell->getContentSize(), cell->button->getContentSize());
    EXPECT_EQ(cell->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    cell->setPosition(375, 600);
    // The cell has to be in the running scene before the tap can reach its button.
    scene().addChild(cell);
    engineHarness().tap(*cell->button);
    engineHarness().advance(0.3);
    EXPECT_EQ(taps, 1);

    int disabledTaps = 0;
    // Same colour as before, so the disable flag alone is what turns touch off.
    auto disabled = display::createCellBt({{"color", 4}, {"disable", 1}}, [&](UIButton&) { ++disabledTaps; });
    EXPECT_FALSE(disabled->button->isTouchEnabled());
    disabled->setPosition(375, 300);
    scene().addChild(disabled);
    engineHarness().tap(*disabled->button);
    // Time passes here too, so that a delayed callback would show up in the count before it is
    // compared with 0.
    engineHarness().advance(0.3);
    EXPECT_EQ(disabledTaps, 0);
}

TEST_F(CellBt, PlainButtonAndTheLineUnderIt)
{
    const Json record = {{"btn_name", "Plain"}, {"color", 5}, {"size", 3}, {"btn_name_color", "ff0000"},
                         {"btn_txt", Json::array({{{"type", 0}, {"text", "note"}}})}};
    // The callback may be left out.
    auto cell = display::createCellBt(record);
    EXPECT_EQ(cell->getContentSize(), (engine::Size{142, 78}));
    EXPECT_FALSE(cell->button->isGrey());
    auto* title = dynamic_cast<engine::Label*>(cell->button->getChildByName("titleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->getFontSize(), 34);
    // The colour is read without a leading #: ff0000 gives 255, 0, 0.
    EXPECT_EQ(title->getColor(), (engine::Color3B{255, 0, 0}));
    ASSERT_NE(cell->line, nullptr);
    // The line hangs below the cell's origin and adds nothing to its size, which stays 142 x 78.
    EXPECT_FLOAT_EQ(cell->line->getPositionY(), -45);

    // Both bad codes fall back to 1, which means style 9, so its picture is needed for the size
    // check. Without btn_txt there is no line and the pointer is null.
    writeImage("uiHome/btn9.png", 142, 78);
    auto bad = display::createCellBt({{"color", "red"}, {"size", nullptr}});   // bad codes count as absent
    EXPECT_EQ(bad->getContentSize(), (engine::Size{142, 78}));
    EXPECT_EQ(bad->line, nullptr);
}

TEST_F(CellBt, ClaimStatesGiveAButtonTheStampOrAGreyButton)
{
    // The three states return different node types through one base pointer, so the casts show
    // which kind was built: 1 and 0 give buttons, 2 gives a sprite.
    auto claim = std::dynamic_pointer_cast<UIButton>(display::createStateNode(1));
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isGrey());
    EXPECT_EQ(display::topNode(*claim)->titleLabel->getString(), Theme::get().text("langCN1001316"));
    auto stamp = std::dynamic_pointer_cast<engine::Sprite>(display::createStateNode(2));
    ASSERT_NE(stamp, nullptr);
    // The picture is not written in this test, so the sprite reports the path it looked for, and
    // that is enough to check the choice.
    EXPECT_EQ(stamp->getMissingFile(), "chImage/yili.png");
    auto waiting = std::dynamic_pointer_cast<UIButton>(display::createStateNode(0));
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->isGrey());
    EXPECT_TRUE(waiting->isTouchEnabled());
}

}  // namespace
