/*
 * Checks the text helpers: placeholder filling, labels, name cutting, countdowns, size comparison,
 * the icon with a caption and the block of title and value rows. Many inputs are Json values,
 * since the helpers accept whatever type the data holds and turn unusable ones into empty text or
 * a zero time. The layout cases measure real labels and derive the expected positions from those
 * sizes, so they do not depend on the font's exact metrics.
 */
#include "DisplayFixture.h"

#include <cmath>
#include <limits>

#include "quillkit/display/DisplayText.h"

namespace {

class DisplayText : public DisplayFixture {};

// Leaves the colours unset, so a row made here shows the theme's colours unless the test sets its
// own.
TitleValueRow row(std::string title, std::string content)
{
    TitleValueRow made;
    made.title = std::move(title);
    made.content = std::move(content);
    return made;
}

TEST_F(DisplayText, SubStituteFillsEachPlaceholderOnceInOnePass)
{
    struct Case {
        Json format;
        std::vector<Json> values;
        std::string expected;
    };
    // Placeholders count from 1, without leading zeros, and need their closing brace, so {0}, {01}
    // and {1 stay as text. In {{1}} only the inner {1} is replaced and the outer braces remain.
    // With "{2}" given as the first value, a second pass would wrongly turn the inserted text into
    // "Bo".
    const std::vector<Case> cases{
        {"{1} and {2}", {5, "abc"}, "5 and abc"},
        {"{1} and {2}", {5}, "5 and {2}"},                       // no value: the placeholder stays
        {nullptr, {5}, ""},
        {"{2}{1}{2}", {"a", "b"}, "bab"},
        {"{1} meets {2}", {"{2}", "Bo"}, "{2} meets Bo"},        // a name holding a placeholder stays as it is
        {"{1}", {"{1}"}, "{1}"},
        {"{01} {0} {x} {1", {"v"}, "{01} {0} {x} {1"},
        {"{{1}}", {"v"}, "{v}"},
        {"{10}", {1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"}, "ten"},
        {"{1}/{2}/{3}", {2.5, 10, 1e14}, "2.5/10/1e+14"},
        {"{1}", {nullptr}, ""},
        {"ok {1}", {}, "ok {1}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(display::subStituteValues(c.format, c.values), c.expected) << c.format.dump();
    // This form takes the values directly as arguments of mixed types, numbered in the order they
    // are passed.
    EXPECT_EQ(display::subStitute("{1} of {2}", 3, std::string("x")), "3 of x");
}

TEST_F(DisplayText, LabelsShowAnyValueInTheRegularFontByDefault)
{
    EXPECT_EQ(display::newLabel(nullptr, 24)->getString(), "");
    EXPECT_EQ(display::newLabel(10, 24)->getString(), "10");
    EXPECT_EQ(display::newLabel(2.5, 24)->getString(), "2.5");
    // A twelve-digit number given as a double prints in full, with neither an exponent nor a
    // decimal part.
    EXPECT_EQ(display::newLabel(123456789012.0, 24)->getString(), "123456789012");
    EXPECT_EQ(display::newLabel("名字", 24)->getTextStyle().fontFile, Theme::get().fontName);
    EXPECT_EQ(display::newLabel("x", 24, "common/Other.ttf")->getTextStyle().fontFile, "common/Other.ttf");

    const auto name = display::newNickNameLabel("Bo", 30);
    EXPECT_EQ(name->getOutlineWidth(), 2);
    EXPECT_EQ(name->getOutlineColor(), engine::Label::kBlack);
    EXPECT_EQ(name->getLetterSpacing(), -2);
    EXPECT_EQ(name->getFontSize(), 30);
}

TEST_F(DisplayText, ASlotTextIsCutToItsCharactersWithAnEllipsisBeforeLayout)
{
    const std::string han = "\u540d";   // one character, three bytes
    struct Case {
        std::string text;
        std::size_t most;
        std::string expected;
    };
    // The limit includes the ellipsis: "Bobbie" with a limit of 5 keeps four letters and adds it.
    // Counting characters instead of bytes keeps the three-byte character whole. A limit of 0
    // gives an empty text, not a lone ellipsis.
    const Case cases[]{
        {"Bo", 5, "Bo"},
        {"Bobby", 5, "Bobby"},
        {"Bobbie", 5, "Bobb\u2026"},
        {han + han + han, 2, han + "\u2026"},
        {"ab" + han + "cd", 3, "ab\u2026"},
        {"", 3, ""},
        {"abc", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(display::slotText(c.text, c.most), c.expected) << c.text << " " << c.most;

    // The width bound of 50 * 21 = 1050 can hold only if the text is cut before layout; 8000
    // letters at size 21 would be far wider.
    const auto longName = display::newNickNameLabel(std::string(8000, 'W'), 21);
    EXPECT_EQ(longName->getString(), std::string(display::kNameChars - 1, 'W') + "\u2026");
    EXPECT_LT(longName->getContentSize().width, 50 * 21) << "laid out cut";
    // Arrays, objects and booleans show as empty instead of as their Json text. Numbers are
    // accepted and shown as digits.
    for (const Json& junk : {Json::array({"Demo Player"}), Json{{"a", 1}}, Json(true)})
        EXPECT_EQ(display::newNickNameLabel(junk, 21)->getString(), "") << junk.dump() << " is no name";
    EXPECT_EQ(display::newNickNameLabel(1234, 21)->getString(), "1234");

    // nameText applies the same type rule and the same limit without building a label.
    const std::pair<Json, std::string> names[]{
        {"Guild", "Guild"}, {std::string(8000, 'G'), std::string(display::kNameChars - 1, 'G') + "\u2026"},
        {7, "7"}, {Json(), ""}, {Json::array({"Demo Player"}), ""}, {Json{{"a", 1}}, ""}, {Json(false), ""}};
    for (const auto& [value, shown] : names)
        EXPECT_EQ(display::nameText(value), shown) << value.dump();
}

TEST_F(DisplayText, CountdownText)
{
    // Fractions are dropped: 3661.7 becomes 3661 s, which is 1 h, 1 min and 1 s. Hours appear from
    // 3600 s on and do not roll over into days, so 360000 s shows 100 hours. Large finite values
    // stop at 8640000 s, or 2400 hours, while infinity counts as no time and gives zero.
    const std::vector<std::pair<Json, std::string>> cases{
        {59, "00:59"},      {60, "01:00"},        {3599, "59:59"},     {3600, "01:00:00"},
        {3661.7, "01:01:01"}, {360000, "100:00:00"}, {"125", "02:05"}, {0, "00:00"},
        {-5, "00:00"},      {nullptr, "00:00"},   {"soon", "00:00"},   {0.5, "00:00"},
        {std::numeric_limits<double>::infinity(), "00:00"},
        {2147483648.0, "2400:00:00"}, {1e300, "2400:00:00"}, {8640001, "2400:00:00"},   // at most 100 days
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(display::getTimeStringFromSecond(seconds), expected) << seconds.dump();
}

TEST_F(DisplayText, SizeCompareWantsBothSidesEqual)
{
    EXPECT_TRUE(display::sizeCompare({10, 20}, {10, 20}));
    EXPECT_FALSE(display::sizeCompare({10, 20}, {10, 21}));
    EXPECT_FALSE(display::sizeCompare({10, 20}, {11, 20}));
    // The swapped pair has the same two numbers and the same area, so only a comparison of width
    // with width and height with height tells them apart.
    EXPECT_FALSE(display::sizeCompare({10, 20}, {20, 10}));
}

TEST_F(DisplayText, IconTextPutsTheCaptionAfterTheScaledIcon)
{
    writeImage("ui/ico.png", 40, 30);
    // At half scale the 40 x 30 icon takes 20 x 15. The padding of -4 pulls the caption back to x
    // = 20 - 4 = 16, and the offset lifts it from the middle at 7.5 to 10.5. The node's height is
    // the scaled icon's 15.
    IconTextOptions options;
    options.fontSize = 20;
    options.padding = -4;
    options.imageScale = 0.5f;
    options.textOffsetY = 3;
    options.enableOutline = true;
    const auto node = display::iconText("ui/ico.png", 25, options);
    const float textWidth = node->textLabel->getContentSize().width;
    EXPECT_EQ(node->textLabel->getString(), "25");
    EXPECT_EQ(node->textLabel->getOutlineWidth(), 2);
    EXPECT_EQ(node->getContentSize(), (engine::Size{20 - 4 + textWidth, 15}));
    EXPECT_EQ(node->ico->getPosition(), (engine::Vec2{0, 7.5f}));
    EXPECT_EQ(node->ico->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
    EXPECT_EQ(node->textLabel->getPosition(), (engine::Vec2{16, 10.5f}));
    EXPECT_EQ(node->getChildByTag(IconTextNode::kTextTag), node->textLabel.get());
}

TEST_F(DisplayText, NodeTextStacksRowsFirstOnTopEachValueBesideItsTitle)
{
    std::vector<TitleValueRow> rows{row("Attack:", "12"), row("Hp:", "300")};
    // Only the second row gets its own colour, so the first one shows the theme's default for
    // values.
    rows[1].content_color = engine::Color3B{1, 2, 3};
    const auto block = display::newNodeText(rows, 400);
    ASSERT_EQ(block->getChildrenCount(), 4u);
    // Children come last row first: title, value of "Hp", then of "Attack".
    const auto& c = block->getChildren();
    // static_cast checks nothing at run time, so these lines depend on the child order given
    // above.
    const auto* hpValue = static_cast<engine::Label*>(c[1].get());
    const auto* attackTitle = static_cast<engine::Label*>(c[2].get());
    const auto* attackValue = static_cast<engine::Label*>(c[3].get());
    const float lineHeight = hpValue->getContentSize().height;
    EXPECT_EQ(hpValue->getPositionY(), 0);
    // The last row sits at y = 0, and the row above it starts one line height plus a gap of 6
    // higher. Two rows have one such gap, which gives the block height of 2 * lineHeight + 6.
    EXPECT_EQ(attackValue->getPositionY(), lineHeight + 6);
    EXPECT_EQ(attackValue->getPositionX(), attackTitle->getContentSize().width + 10);
    EXPECT_EQ(hpValue->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(attackValue->getColor(), Theme::get().red1Color);
    EXPECT_EQ(attackTitle->getColor(), Theme::get().blackColor);
    EXPECT_EQ(block->getContentSize(), (engine::Size{400, 2 * lineHeight + 6}));

    // A value that wraps to three lines: its title sits at its top.
    const float width = display::newLabel("T", 28)->getContentSize().width +
                        display::newLabel("aaaa", 28)->getContentSize().width * 1.5f;
    NodeTextOptions tight;
    // Without side padding the whole width goes to the text, which keeps the wrapping predictable.
    tight.lrPadding = 0;
    const auto tall = display::newNodeText({row("T", "aaaa bbbb cccc")}, width, tight);
    const auto* title = static_cast<engine::Label*>(tall->getChildren()[0].get());
    const auto* value = static_cast<engine::Label*>(tall->getChildren()[1].get());
    ASSERT_EQ(value->getLineCount(), 3u) << "the value wraps at the width left beside the title";
    // The title hangs from its top edge at the value's full height, so it lines up with the first
    // of the three lines.
    EXPECT_EQ(title->getPositionY(), value->getContentSize().height);
    EXPECT_EQ(title->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(tall->getContentSize().height, value->getContentSize().height);

    // An empty list still gives a node with the requested width and no height.
    EXPECT_EQ(display::newNodeText({}, 300)->getContentSize(), (engine::Size{300, 0}));
}

TEST_F(DisplayText, TitleValueRowsReadFromServerRows)
{
    // A number becomes text, and a colour that does not parse leaves the field empty. The 5 is not
    // an object but still yields a blank row, so the result keeps the length of the array. A value
    // that is not an array gives no rows.
    const auto rows = TitleValueRow::listFromJson(Json::parse(
        R"([{"title":"A","content":7,"title_color":"#00FF00"},{"content_color":"bad"},5])"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].content, "7");
    EXPECT_EQ(rows[0].title_color, (engine::Color3B{0, 255, 0}));
    EXPECT_FALSE(rows[1].content_color.has_value());
    EXPECT_EQ(rows[2].title, "");
    EXPECT_TRUE(TitleValueRow::listFromJson(Json::object()).empty());
}

}  // namespace
