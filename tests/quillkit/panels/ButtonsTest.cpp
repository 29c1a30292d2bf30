/*
 * Checks caption buttons and the tab strip built from them. A style number picks the picture, font
 * size and caption offset; the picture then stretches to keep room around the measured caption,
 * and the button takes the stretched size. The caption options work in both directions, as
 * creating a button also writes the values it settled on back into them. The tab strip reports its
 * selected index through a callback, first while it is being built and then on each tap.
 */
#include "PanelsFixture.h"

#include "quillkit/display/DisplayButtons.h"

namespace {

class Buttons : public PanelsFixture {};

// Uses TEST because the size rule needs only two sizes and no engine. The suite has a name of its
// own, since GoogleTest does not let TEST and TEST_F share one.
TEST(ButtonsStretch, KeepsFifteenUnitsBesideTheCaptionAndNeverShrinks)
{
    struct Case {
        engine::Size picture, caption, expected;
    };
    // Each side is worked out alone as the larger of the picture and the caption plus 30. In the
    // first case 200 + 30 = 230 beats 142, while 40 + 30 = 70 loses to 78.
    const Case cases[]{
        {{142, 78}, {200, 40}, {230, 78}},        // wide caption: the picture widens to 230
        {{142, 78}, {20, 30}, {142, 78}},         // a short caption keeps the picture
        {{142, 78}, {112, 48}, {142, 78}},        // exactly 15 each side: no stretch
        {{142, 78}, {113, 49}, {143, 79}},        // one unit more: both sides stretch
        {{0, 0}, {50, 20}, {80, 50}},             // a missing picture takes the caption plus 30
    };
    for (const auto& c : cases) {
        const engine::Size got = display::stretchedSize(c.picture, c.caption);
        EXPECT_EQ(got, c.expected) << c.caption.width << " x " << c.caption.height;
    }
}

TEST_F(Buttons, StyleButtonStretchesItsPictureAroundALongCaption)
{
    writeImage("uiHome/btn9.png", 142, 78);
    CaptionOptions caption;
    caption.label = std::string(40, 'W');
    auto button = display::createLabelButton(9, caption);
    auto* top = display::topNode(*button);
    ASSERT_NE(top, nullptr);
    const float captionWidth = top->titleLabel->getContentSize().width;
    // Guards the premise of the test: 142 - 30 = 112 is the widest caption that fits without
    // stretching.
    ASSERT_GT(captionWidth, 112);
    // The top node, the button and the drawn picture must all agree, or the visible picture would
    // not match the button's bounds.
    EXPECT_FLOAT_EQ(top->getContentSize().width, captionWidth + 30);
    EXPECT_FLOAT_EQ(button->getContentSize().width, captionWidth + 30);
    EXPECT_FLOAT_EQ(top->picture->getBoundingBox().size.width, captionWidth + 30);

    CaptionOptions shortCaption;
    shortCaption.label = "OK";
    auto small = display::createLabelButton(9, shortCaption);
    EXPECT_EQ(small->getContentSize(), (engine::Size{142, 78}));
    EXPECT_EQ(small->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
}

TEST_F(Buttons, StylesResolveAndWriteTheirCaptionBack)
{
    struct Case {
        int style;
        // Empty means that the caller asked for no font size.
        std::optional<float> givenSize;
        int pictureStyle;
        float size;
        engine::Vec2 offset;
    };
    // Styles 0 and 13 fall back to picture 1. Styles 1 and 3 keep a caption of 36 whatever size is
    // given, while 4 and 12 take the given one. Style 9 uses 30 when none is given and is the only
    // one here without an offset.
    const Case cases[]{
        {0, 20.f, 1, 36, {0, 7}},  {13, {}, 1, 36, {0, 7}},  {3, 24.f, 3, 36, {0, 7}},
        {4, 24.f, 4, 24, {0, 5}},  {9, {}, 9, 30, {0, 0}},   {12, 18.f, 12, 18, {0, 5}},
    };
    for (const auto& c : cases) {
        // Fresh options are needed for every case: an offset written back by one button would
        // count as the caller's own for the next.
        CaptionOptions caption;
        caption.label = "Go";
        caption.fontSize = c.givenSize;
        auto button = display::createLabelButton(c.style, caption);
        EXPECT_EQ(display::buttonPicture(c.style), "uiHome/btn" + std::to_string(c.pictureStyle) + ".png");
        EXPECT_FLOAT_EQ(display::topNode(*button)->titleLabel->getFontSize(), c.size) << "style " << c.style;
        ASSERT_TRUE(caption.offset.has_value());
        EXPECT_EQ(*caption.offset, c.offset) << "style " << c.style;
        // A fixed style overwrites the font size with 36. Other styles leave the field as it was,
        // even when empty, so the size really used has to be read from the label.
        if (display::buttonStyle(c.style).fixedCaption)
            EXPECT_EQ(caption.fontSize, 36.f);
        else
            EXPECT_EQ(caption.fontSize, c.givenSize);
    }
    CaptionOptions own;
    own.offset = engine::Vec2{4, -4};
    auto button = display::createLabelButton(1, own);
    EXPECT_EQ(*own.offset, (engine::Vec2{4, -4}));   // the caller's offset wins
    const auto* top = display::topNode(*button);
    const engine::Size size = top->getContentSize();
    // The offset is measured from the centre of the top node.
    EXPECT_EQ(top->titleLabel->getPosition(), (engine::Vec2{size.width / 2 + 4, size.height / 2 - 4}));

    CaptionOptions plain;
    // A free picture path gets the default offset (0, 5). The label in the returned pair is the
    // one already inside the button, not a second one.
    auto made = display::createBgNodeWithLabelButton("uiHome/any.png", plain);
    EXPECT_EQ(*plain.offset, (engine::Vec2{0, 5}));
    EXPECT_EQ(made.second.get(), display::topNode(*made.first)->titleLabel.get());
}

TEST_F(Buttons, TabStripSelectsItsIndexAtOnceAndOnEveryTap)
{
    writeImage("uiStage/stage_subnav_0.png", 100, 50);
    writeImage("uiStage/stage_subnav_1.png", 100, 50);
    std::vector<int> calls;
    display::SegmentBarOptions options;
    options.showBg = false;
    // Indexes count from 1, so 2 means "b", which is child 1 of the menu.
    options.index = 2;
    auto strip = display::newSegementBar({"a", "b", "c"}, [&](int i) { calls.push_back(i); }, options);
    // The callback has already run before the strip is returned, so a callback must not rely on
    // the caller's strip variable being set.
    EXPECT_EQ(calls, std::vector<int>{2});
    EXPECT_EQ(strip->getContentSize(), (engine::Size{3 * 100 + 2 * 5, 50})) << "the items and their gaps";

    auto* menu = strip->getChildren().front().get();
    ASSERT_EQ(menu->getChildrenCount(), 3u);
    auto* second = dynamic_cast<engine::MenuItem*>(menu->getChildren()[1].get());
    auto* first = dynamic_cast<engine::MenuItem*>(menu->getChildren()[0].get());
    EXPECT_FLOAT_EQ(first->getBoundingBox().minX(), 15);
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(second->getChildByTag(display::kMenuTitleTag)->getColor(), Theme::get().yellowColor);
    EXPECT_EQ(first->getChildByTag(display::kMenuTitleTag)->getColor(), Theme::get().WhiteColor);
    // Tapping the tab that is already selected reports its index again. Tapping another one moves
    // the selection, so only one of the two stays selected.
    second->activate();
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));
    first->activate();
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 1}));
    EXPECT_FALSE(second->isSelected());
    EXPECT_TRUE(first->isSelected());
}

}  // namespace
