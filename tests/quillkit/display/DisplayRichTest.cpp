/*
 * Checks the size estimate that setRichTextString returns against plain labels measured in the
 * same font, then the elements, text and layout the widget ends up with. The fixture writes two
 * pictures and offers short builders for items, so a case reads as a list of text, image and
 * break. Expected heights and widths come from heightOf() and widthOf() and not from fixed
 * numbers, so they follow the theme's font. The last test covers how items are read from JSON
 * lists.
 */
#include "DisplayFixture.h"

#include "engine/label/Label.h"
#include "quillkit/display/DisplayRich.h"

namespace {

constexpr float kWidth = 300;

// Estimates against labels measured the same way: the regular font, wrapped to
// the widget for the height, on one line for the width.
class DisplayRich : public DisplayFixture {
protected:
    void SetUp() override
    {
        // The two pictures differ in both width and height, so an estimate shows which of them it
        // used.
        writeImage("ui/star.png", 40, 30);
        writeImage("ui/gem.png", 20, 50);
    }
    [[nodiscard]] static float heightOf(const std::string& text, float size = 28)
    {
        // The size gives a width to wrap at and leaves the height open with 0, so longer text
        // yields a taller label.
        return engine::Label::create(text, Theme::get().fontName, size, {kWidth, 0})->getContentSize().height;
    }
    [[nodiscard]] static float widthOf(const std::string& text, float size = 28)
    {
        return engine::Label::create(text, Theme::get().fontName, size)->getContentSize().width;
    }
    // Content left out stays empty as an optional, which differs from content that is an empty
    // string.
    static RichTextItem item(int type, std::optional<std::string> content = std::nullopt)
    {
        RichTextItem made;
        made.type = type;
        made.content = std::move(content);
        return made;
    }
    static RichTextItem text(const std::string& content, int type = RichTextItem::kText) { return item(type, content); }
    static RichTextItem image(const std::string& path) { return item(RichTextItem::kImage, path); }
    static RichTextItem lineBreak() { return item(RichTextItem::kLineBreak); }

    // The base fixture is constructed before this member, so the theme and the resource context
    // are in place when the widget is made.
    std::shared_ptr<RichTextHolder> holder = display::newRichText({kWidth, 200});
};

TEST_F(DisplayRich, EstimatesTextImageAndLineBreakMixes)
{
    const std::string longText(40, 'w');                  // wraps at the widget's width
    struct Case {
        const char* name;
        std::vector<RichTextItem> items;
        float textHeight;
        std::optional<float> imageHeight;
        float width;
    };
    // Text is measured in runs whose heights and widths add up. An image or an outlined item ends
    // a run, while a line break neither ends it nor adds anything, so "ab " and the long text are
    // measured as one string. Image widths add up too, 40 + 20 = 60, but the image height is that
    // of the last one, 50 and not 30. Paths that climb out of the folder or start at the root are
    // skipped, as are images without content and unknown types.
    const std::vector<Case> cases{
        {"one text", {text("abc")}, heightOf("abc"), std::nullopt, widthOf("abc")},
        {"text image text",
         {text("ab"), image("ui/star.png"), text("cd")},
         heightOf("ab") + heightOf("cd"), 30.f, widthOf("ab") + 40 + widthOf("cd")},
        {"last image counts", {image("ui/star.png"), image("ui/gem.png")}, 0, 50.f, 60},
        {"text then break", {text("abc"), lineBreak()}, heightOf("abc"), std::nullopt, widthOf("abc")},
        {"text break text: one run",
         {text("ab "), lineBreak(), text(longText)},
         heightOf("ab " + longText), std::nullopt, widthOf("ab " + longText)},
        {"outlined after text: two runs",
         {text("ab"), text("cd", RichTextItem::kOutlined)},
         heightOf("ab") + heightOf("cd"), std::nullopt, widthOf("ab") + widthOf("cd")},
        {"bad image path skipped",
         {text("ab"), image("../secret.png"), image("/etc/x.png"), text("cd", RichTextItem::kOutlined)},
         heightOf("ab") + heightOf("cd"), std::nullopt, widthOf("ab") + widthOf("cd")},
        {"image without content, unknown type", {item(RichTextItem::kImage), item(3, "zz")}, 0,
         std::nullopt, 0},
        {"empty", {}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh widget, because setRichTextString adds to what is already there.
        auto box = display::newRichText({kWidth, 200});
        const RichTextEstimate estimate = display::setRichTextString(c.items, *box->richText);
        EXPECT_FLOAT_EQ(estimate.textHeight, c.textHeight) << c.name;
        EXPECT_EQ(estimate.imageHeight, c.imageHeight) << c.name;
        EXPECT_FLOAT_EQ(estimate.width, c.width) << c.name;
    }
}

TEST_F(DisplayRich, MeasuresAtTheOptionsSizeButShowsEachItemsOwnSizeAndColour)
{
    RichTextItem big = text("ab");
    big.size = 40;
    big.color = engine::Color3B{1, 2, 3};
    RichTextOptions options;
    options.color = engine::Color3B{9, 9, 9};
    options.fontSize = 20;
    const auto estimate = display::setRichTextString({big, text("cd")}, *holder->richText, options);
    // The two plain items form one run, "abcd", measured at the options' size 20; the first item's
    // own size of 40 does not enter the estimate.
    EXPECT_FLOAT_EQ(estimate.textHeight, heightOf("abcd", 20));
    EXPECT_FLOAT_EQ(estimate.width, widthOf("abcd", 20));
    // Items joined for measuring still become separate elements in the widget.
    ASSERT_EQ(holder->richText->getElementCount(), 2u);
    EXPECT_EQ(holder->richText->dumpText(), "abcd");
}

TEST_F(DisplayRich, AnOutlinedItemFillsALineOfItsOwn)
{
    display::setRichTextString({text("a"), text("b", RichTextItem::kOutlined), text("c")}, *holder->richText);
    const float laidOut = holder->richText->getLaidOutHeight();
    // The three items would fit on one line by width, so a height of three lines shows the breaks
    // around the outlined one. The 1 taken off leaves room for rounding.
    EXPECT_GE(laidOut, 3 * heightOf("a") - 1) << "three lines: before, the label, after";

    const auto holderSize = holder->getContentSize();
    EXPECT_EQ(holderSize, (engine::Size{kWidth, 200}));
    // The text sits at the middle of its holder: 300 / 2 = 150 across and 200 / 2 = 100 up.
    EXPECT_EQ(holder->richText->getPosition(), (engine::Vec2{kWidth / 2, 100}));
}

TEST_F(DisplayRich, AppendsToEarlierContent)
{
    display::setRichTextString({text("a")}, *holder->richText);
    display::setRichTextString({text("b"), lineBreak()}, *holder->richText);
    // One element from the first call and two from the second; the line break counts as an element
    // but adds no character to the dumped text.
    EXPECT_EQ(holder->richText->getElementCount(), 3u);
    EXPECT_EQ(holder->richText->dumpText(), "ab");
}

TEST_F(DisplayRich, ItemsReadLenientlyFromServerLists)
{
    // Numbers may come as text and text as numbers: size "22" gives 22, type "1" an image, and
    // content 12 the text "12". A missing type means text, an unreadable colour is left unset
    // without losing its item, and #102030 is 16, 32, 48.
    const auto items = RichTextItem::listFromJson(Json::parse(
        R"([{"content":"hi","color":"#102030","size":"22"},{"type":"1","content":"ui/star.png"},
            {"type":1},{"type":4,"color":"nope"},{"content":12}])"));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].type, RichTextItem::kText);
    EXPECT_EQ(items[0].color, (engine::Color3B{16, 32, 48}));
    EXPECT_EQ(items[0].size, 22.f);
    EXPECT_EQ(items[1].type, RichTextItem::kImage);
    EXPECT_FALSE(items[2].content.has_value());
    EXPECT_FALSE(items[3].color.has_value());
    EXPECT_EQ(items[4].content, "12");
    // Input that is not a list gives no items.
    EXPECT_TRUE(RichTextItem::listFromJson("text").empty());
}

}  // namespace
