/*
 * Checks that UIToggleButton moves from its start picture to the pressed one and then to its end
 * picture, calling back once per touch. The three states are pictures tagged 1 to 3 that are all
 * present at once, so the test reads the state from which is drawn last.
 */
#include "quillkit/ui/UIToggleButton.h"

#include "WidgetFixture.h"
#include "engine/label/Label.h"

namespace {

using UIToggleButtonTest = WidgetFixture;

// The picture drawn on top: the last of the three in drawing order.
int frontTag(const UIToggleButton& toggle)
{
    // Remains 0 if no picture is found. The caption's tag lies outside 1 to 3, so it is skipped
    // even when drawn on top.
    int front = 0;
    for (const auto& child : toggle.getChildren())
        if (child->getTag() >= 1 && child->getTag() <= 3)
            front = child->getTag();
    return front;
}

TEST_F(UIToggleButtonTest, ShowsThePressedStateThenTheEndState)
{
    UIToggleButtonOptions options;
    options.imageParam = {"a.png"};
    options.selectTag = 7;   // out of range: 1
    options.endTag = 3;
    int calls = 0;
    auto toggle = engine::Node::create<UIToggleButton>(options, [&] { ++calls; });
    toggle->setContentSize({100, 50});   // the pictures are missing here
    toggle->setPosition(100, 100);
    scene().addChild(toggle);
    EXPECT_EQ(toggle->getChildrenCount(), 4u);   // three pictures and the caption
    // The options name no caption, so the theme supplies the text.
    EXPECT_EQ(toggle->getLabel()->getString(), Theme::get().text("langCN1001297"));
    EXPECT_EQ(frontTag(*toggle), 1);

    h().press({150, 125});
    EXPECT_EQ(frontTag(*toggle), 2);
    h().release({150, 125});
    EXPECT_EQ(frontTag(*toggle), 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clickSounds(), 1);

    h().tap({300, 300});   // outside
    EXPECT_EQ(calls, 1);
    // Like the 7 in the options, a tag below the range falls back to 1.
    toggle->setSelectByTag(-4);
    EXPECT_EQ(toggle->getSelectTag(), 1);
    EXPECT_EQ(frontTag(*toggle), 1);
}

TEST_F(UIToggleButtonTest, WithoutAPictureIsAnEmptyNode)
{
    auto toggle = engine::Node::create<UIToggleButton>(UIToggleButtonOptions{}, [] {});
    EXPECT_EQ(toggle->getChildrenCount(), 0u);
    // With no picture there is no caption either, so callers must expect a null label.
    EXPECT_EQ(toggle->getLabel(), nullptr);
}

}  // namespace
