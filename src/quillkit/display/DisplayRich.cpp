/*
 * Turns typed items into elements of an engine rich text widget and, in the same pass, estimates
 * the room they take. Neighbouring texts of the same kind are gathered in a TextRun and measured
 * together, since measuring them one by one would count a line for each. measuredRichText starts
 * from a holder of height 0, fills it, then resizes holder and widget to the estimate.
 */
#include "quillkit/display/DisplayRich.h"

#include "engine/files/ResourcePath.h"
#include "engine/label/Label.h"
#include "engine/label/RichElementCustomNode.h"
#include "engine/label/RichElementImage.h"
#include "engine/label/RichElementText.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/Theme.h"

#include <string>

namespace display {

namespace {

constexpr float kDefaultFontSize = 28;
constexpr int kOutline = 2;

// The pending text run of the estimate and the size it is measured at.
struct TextRun {
    std::string text;
    float size = kDefaultFontSize;

    // Measures the run twice: wrapped at `width` for the height, and unwrapped for the width. The
    // width sum is thus that of one long line and may exceed `width`. An empty run adds nothing.
    void flush(RichTextEstimate& estimate, float width)
    {
        if (text.empty())
            return;
        const std::string& font = Theme::get().fontName;
        estimate.textHeight += engine::Label::create(text, font, size, {width, 0})->getContentSize().height;
        estimate.width += engine::Label::create(text, font, size)->getContentSize().width;
        text.clear();
    }
};

}  // namespace

std::shared_ptr<RichTextHolder> newRichText(engine::Size size)
{
    auto holder = engine::Node::create<RichTextHolder>();
    holder->setContentSize(size);
    holder->richText = engine::RichText::create(size);
    // Centred by anchor and position, so whoever resizes the holder must also resize and move the
    // widget, as measuredRichText does.
    holder->richText->setAnchorPoint({0.5f, 0.5f});
    holder->richText->setPosition(size.width / 2, size.height / 2);
    holder->addChild(holder->richText);
    return holder;
}

std::shared_ptr<RichTextHolder> measuredRichText(const std::vector<RichTextItem>& items, float width,
                                                 bool imageSetsHeight)
{
    // The height is known only once the items are in, but the width must be right now:
    // setRichTextString reads it back from the widget.
    auto holder = newRichText({width, 0});
    const RichTextEstimate estimate = setRichTextString(items, *holder->richText);
    // The picture's height replaces the text height, it is not added: text 60 high with a picture
    // 40 high gives 40.
    const float height = imageSetsHeight && estimate.imageHeight ? *estimate.imageHeight : estimate.textHeight;
    holder->setContentSize({width, height});
    holder->richText->setContentSize({width, height});
    holder->richText->setPosition(width / 2, height / 2);
    return holder;
}

RichTextEstimate setRichTextString(const std::vector<RichTextItem>& items, engine::RichText& richText,
                                   const RichTextOptions& options)
{
    const std::string& font = Theme::get().fontName;
    const float width = richText.getContentSize().width;
    const float measureSize = options.fontSize.value_or(kDefaultFontSize);
    RichTextEstimate estimate;
    TextRun run;
    int previous = -1;
    for (const RichTextItem& item : items) {
        const std::string text = item.content.value_or(std::string());
        const engine::Color3B color = item.color.value_or(options.color.value_or(engine::Color3B{255, 255, 255}));
        // Used for drawing only. An item of size 40 without options is drawn at 40 but measured at
        // 28.
        const float size = item.size.value_or(measureSize);
        switch (item.type) {
        case RichTextItem::kText:
            richText.pushBackElement(engine::RichElementText::create(text, color, font, size));
            // Flushed before the new text is appended, or plain and outlined text would be
            // measured as one run.
            if (previous == RichTextItem::kOutlined)
                run.flush(estimate, width);
            run.text += text;
            run.size = measureSize;
            break;
        case RichTextItem::kOutlined: {
            auto label = engine::Label::create(text, font, size, {width, 0});
            label->setColor(color);
            label->enableOutline(kOutline, engine::Label::kBlack);
            richText.pushBackElement(engine::RichElementCustomNode::create(label));
            if (previous == RichTextItem::kText)
                run.flush(estimate, width);
            run.text += text;
            run.size = measureSize;
            break;
        }
        case RichTextItem::kImage: {
            if (!item.content)
                break;
            if (!engine::ResourcePath::isSafeRelative(*item.content))
                continue;                                   // skipped: not even the previous type changes
            const engine::Size image = engine::Sprite::create(*item.content)->getContentSize();
            richText.pushBackElement(engine::RichElementImage::create(*item.content));
            estimate.width += image.width;
            if (previous == RichTextItem::kText || previous == RichTextItem::kOutlined)
                run.flush(estimate, width);
            // Overwritten by each picture, while the widths add up.
            estimate.imageHeight = image.height;
            break;
        }
        case RichTextItem::kLineBreak: {
            // A node as wide as the widget leaves no room on its line, so what follows moves to
            // the next; having no height, it adds none.
            auto lineEnd = engine::Node::create<engine::Node>();
            lineEnd->setContentSize({width, 0});
            richText.pushBackElement(engine::RichElementCustomNode::create(lineEnd));
            break;
        }
        default:
            break;
        }
        previous = item.type;
    }
    // The last run has no later item to flush it.
    run.flush(estimate, width);
    return estimate;
}

}  // namespace display
