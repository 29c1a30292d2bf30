/*
 * Checks that each text field keeps its own text and takes typing only when it was the one tapped,
 * and that a field made without picture or size stays an empty shell whose setters do nothing. The
 * last test reads the scene dump to see that the field and its inner input appear under their
 * class names.
 */
#include <gtest/gtest.h>

#include "app/core/support/TestApp.h"
#include "app/widgets/board/TextField.h"
#include "engine/input/TextInput.h"
#include "harness/EngineHarness.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using engine::Size;

namespace {

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { m_harness.runEmptyScene(); }

    // Passing nullopt gives a field with neither size nor picture, since the picture option is not
    // set here.
    std::shared_ptr<TextField> add(std::optional<Size> size)
    {
        TextField::Options options;
        options.size = size;
        auto field = TextField::create(std::move(options));
        m_harness.scene()->addChild(field);
        return field;
    }

    apptest::TestApp m_app;
    EngineHarness m_harness;
};

}  // namespace

TEST_F(TextFieldTest, TwoFieldsKeepTheirOwnText)
{
    auto first = add(Size{440, 90});
    auto second = add(Size{300, 60});
    first->setString("first");
    second->setString("second");
    EXPECT_EQ(first->getTextString(), "first");
    EXPECT_EQ(second->getTextString(), "second");

    // Typing goes to the field that was tapped, wherever on its background.
    second->setPosition(0, 400);
    // The first field covers 440 by 90 from the origin, so this is near its lower right corner,
    // far from the text. The second now starts at y 400 and cannot be hit.
    m_harness.tap(engine::Vec2{420, 10});
    m_harness.typeText("!");
    EXPECT_EQ(first->getTextString(), "first!");
    EXPECT_EQ(second->getTextString(), "second");

    TextField::reset();
    EXPECT_EQ(first->getTextString(), "first!");
    // 45 is half the field's height of 90: the text node is still centred after the class-wide
    // reset.
    EXPECT_EQ(first->getTextNode()->getPosition(), (engine::Vec2{TextField::kTextInset, 45}));
}

TEST_F(TextFieldTest, AFieldWithNeitherPictureNorSizeReadsEmptyAndIgnoresItsSetters)
{
    auto field = add(std::nullopt);
    EXPECT_EQ(field->getTextNode(), nullptr);
    field->setString("ignored");
    field->setPlaceHolderString("hint");
    field->setTextFieldTouchEnabled(true);
    field->setContentOffX(5);
    field->closeKeyBoard();
    EXPECT_EQ(field->getTextString(), "");
    EXPECT_TRUE(field->getChildren().empty());
}

TEST_F(TextFieldTest, TheSceneDumpNamesTheFieldAndTheInputItHolds)
{
    add(Size{440, 90});
    const auto scene = m_harness.dump();
    ASSERT_FALSE(scene["children"].empty());
    // The field was added last, so it is the last child in the dump.
    const auto& field = scene["children"].back();
    EXPECT_EQ(field["class"], "TextField");
    std::vector<std::string> inner;
    for (const auto& child : field["children"])
        inner.push_back(child["class"]);
    EXPECT_NE(std::find(inner.begin(), inner.end(), "TextInput"), inner.end());
}
