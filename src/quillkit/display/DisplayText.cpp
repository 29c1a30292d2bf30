/*
 * Turns JSON values into display text and builds labels and small label layouts from it. Label
 * text passes through valueText in newLabel, and names and row titles are first shortened by
 * slotText, which counts UTF-8 characters rather than bytes. setTextInLines uses the same cut but
 * finds its length by trying it on the label itself. The layouts read the labels' sizes, so they
 * style a label before measuring it.
 */
#include "quillkit/display/DisplayText.h"

#include "data/DebugText.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/Theme.h"
#include "quillkit/display/DisplayColor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace display {

namespace {

// Returns a reference to the argument or to the theme's name, so use it at once rather than keep
// it.
const std::string& fontOr(const std::string& font)
{
    return font.empty() ? Theme::get().fontName : font;
}

// Pads but does not cut: 7 gives "07", 123 stays "123".
std::string twoDigits(std::int64_t value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string valueText(const Json& value)
{
    if (isAbsent(value))
        return {};
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number()) {
        char buffer[32];
        // Fourteen significant digits hide rounding noise and drop trailing zeros: 3.0 gives "3",
        // 0.1 + 0.2 gives "0.3". From 1e14 on the exponent form appears.
        std::snprintf(buffer, sizeof buffer, "%.14g", value.get<double>());
        return buffer;
    }
    return to_string(value);
}

// Replaces {1}, {2} and so on by the values' texts in a single pass; inserted text is not scanned
// again. "{2}/{1} {3}" with the values 5 and 9 gives "9/5 {3}", as a slot without a value stays as
// it is.
std::string subStituteValues(const Json& format, const std::vector<Json>& values)
{
    if (isAbsent(format))
        return {};
    const std::string text = valueText(format);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            std::size_t end = i + 1;
            // Reads nine digits at most, which keeps std::stoul in range; after a longer number no
            // closing brace is found and the text stays.
            while (end < text.size() && end - i <= 9 && text[end] >= '0' && text[end] <= '9')
                ++end;
            // Refusing a leading 0 also rules out "{0}", so n - 1 below cannot wrap round.
            const bool canonical = end > i + 1 && text[i + 1] != '0';   // "{1}", not "{01}"
            if (canonical && end < text.size() && text[end] == '}') {
                const std::size_t n = std::stoul(text.substr(i + 1, end - i - 1));
                if (n <= values.size()) {
                    out += valueText(values[n - 1]);
                    i = end + 1;
                    continue;
                }
            }
        }
        // Only one character is copied before the scan goes on, so in "{{1}" the second brace
        // still opens a slot.
        out += text[i++];
    }
    return out;
}

// The ellipsis counts as one of the maxChars: "abcdef" at 4 becomes "abc" and the ellipsis, while
// "abcd" stays whole.
std::string slotText(std::string_view text, std::size_t maxChars)
{
    if (maxChars == 0)
        return {};
    // Byte offset after each of the first maxChars code points; continuation bytes are 10xxxxxx.
    std::size_t chars = 0;
    std::size_t cut = 0;     // end of the first maxChars - 1 code points
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Here i is the first byte of the last allowed character, so the cut does not split a
        // multi-byte one.
        if (chars == maxChars - 1)
            cut = i;
        if (++chars > maxChars)
            return std::string(text.substr(0, cut)) + "\u2026";
    }
    return std::string(text);
}

std::string nameText(const Json& value)
{
    return slotText(toText(value), kNameChars);
}

void setTextInLines(engine::Label& label, const std::string& text, std::size_t maxLines)
{
    label.setString(text);
    if (label.getLineCount() <= maxLines)
        return;
    // The longest cut that fits lies in [fits, fails); a cut of one character is the ellipsis alone.
    std::size_t fits = 1;
    std::size_t fails = 0;
    // Counts the characters; a cut of that length is the whole text, which has just been seen not
    // to fit.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++fails;
    // Halves the range, relying on a longer cut not taking fewer lines. With 10 characters of
    // which 6 fit, it tries 5, 7 and 6.
    while (fails - fits > 1) {
        const std::size_t middle = fits + (fails - fits) / 2;
        label.setString(slotText(text, middle));
        (label.getLineCount() <= maxLines ? fits : fails) = middle;
    }
    // The last trial may have been one that failed, so the best cut is set again.
    label.setString(slotText(text, fits));
}

std::shared_ptr<engine::Label> newLabel(const Json& text, float fontSize, const std::string& font)
{
    return engine::Label::create(valueText(text), fontOr(font), fontSize);
}

std::shared_ptr<engine::Label> newNickNameLabel(const Json& text, float fontSize, const std::string& font)
{
    // Shortened first, then wrapped as a JSON string, which valueText hands back unchanged.
    auto label = newLabel(Json(nameText(text)), fontSize, font);
    label->enableOutline(2, engine::Label::kBlack);
    label->setLetterSpacing(-2);
    return label;
}

std::shared_ptr<engine::Label> newOutlinedLabel(const Json& text, float fontSize, engine::Color3B color, int outline,
                                                const std::string& font)
{
    auto label = newLabel(text, fontSize, font);
    label->setTextColor(engine::Color4B(color, 255));
    if (outline > 0)
        label->enableOutline(outline, engine::Label::kBlack);
    return label;
}

std::shared_ptr<IconTextNode> iconText(const std::string& image, const Json& text, const IconTextOptions& options)
{
    auto node = engine::Node::create<IconTextNode>();
    node->ico = engine::Sprite::create(image);
    node->ico->setScale(options.imageScale);
    node->textLabel = newLabel(text, options.fontSize, options.font);
    if (options.color)
        node->textLabel->setColor(*options.color);
    if (options.shadow)
        node->textLabel->enableShadow(engine::Label::kBlack, {0, -1});
    if (options.enableOutline)
        node->textLabel->enableOutline(2, engine::Label::kBlack);
    if (options.kerning)
        node->textLabel->setLetterSpacing(*options.kerning);

    // Measured only now, since letter spacing changes the text's width. A picture 40 wide at scale
    // 0.5, padding 5 and text 60 wide give a node 85 wide with the text at x = 25, before its
    // offset.
    const engine::Size icon = node->ico->getContentSize();
    const float iconWidth = icon.width * options.imageScale;
    const float height = icon.height * options.imageScale;
    node->setContentSize({iconWidth + options.padding + node->textLabel->getContentSize().width, height});
    node->ico->setAnchorPoint({0, 0.5f});
    node->ico->setPosition(0, height / 2);
    node->textLabel->setAnchorPoint({0, 0.5f});
    node->textLabel->setPosition(iconWidth + options.padding + options.textOffsetX, height / 2 + options.textOffsetY);
    node->addChild(node->ico, 0, IconTextNode::kIcoTag);
    node->addChild(node->textLabel, 0, IconTextNode::kTextTag);
    return node;
}

std::shared_ptr<engine::Node> newNodeText(const std::vector<TitleValueRow>& rows, float width,
                                          const NodeTextOptions& options)
{
    auto node = engine::Node::create<engine::Node>();
    float y = 0;
    // y grows upwards from 0, so the rows are laid from the last to the first and the first ends
    // up on top.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        auto title = newLabel(Json(slotText(row->title, kNameChars)), options.fontSize);   // a fixed column
        title->setColor(row->title_color.value_or(Theme::get().blackColor));
        const float titleWidth = title->getContentSize().width;
        auto value = newLabel(row->content, options.fontSize);
        value->setColor(row->content_color.value_or(Theme::get().red1Color));
        // The value wraps in the room right of the title; a title wider than the row would
        // otherwise make this negative.
        value->setDimensions({std::max(0.f, width - titleWidth - options.lrPadding), 0});
        value->setAnchorPoint({0, 0});
        value->setPosition(titleWidth + options.lrPadding, y);
        const float valueHeight = value->getContentSize().height;
        // Both tops meet, so the title stands beside the first line of a wrapped value.
        title->setAnchorPoint({0, 1});
        title->setPosition(0, y + valueHeight);
        node->addChild(title);
        node->addChild(value);
        y += valueHeight + options.udPadding;
    }
    // Takes off the gap added after the top row: two rows 30 high with padding 10 leave y at 80
    // and the height at 70.
    node->setContentSize({width, rows.empty() ? 0 : y - options.udPadding});
    return node;
}

std::string getTimeStringFromSecond(const Json& seconds)
{
    const std::optional<double> value = asNumber(seconds);
    if (!value || !std::isfinite(*value) || !(*value > 0))
        return "00:00";
    constexpr double kLongest = 100.0 * 24 * 3600;   // a time beyond 100 days from a reply shows as 100 days
    // Limited before the cast, as converting a double beyond the integer's range is undefined.
    const auto whole = static_cast<std::int64_t>(std::min(*value, kLongest));   // a fraction is cut off
    const std::int64_t h = whole / 3600;
    const std::int64_t m = whole % 3600 / 60;
    const std::int64_t s = whole % 60;
    std::string text = twoDigits(m) + ":" + twoDigits(s);
    // Hours show only when there are some: 65 gives "01:05", 3725.9 gives "01:02:05", and the
    // limit gives "2400:00:00".
    return h > 0 ? twoDigits(h) + ":" + text : text;
}

// Compares exactly, without tolerance, so sizes computed in different ways may count as different.
bool sizeCompare(engine::Size a, engine::Size b)
{
    return a.width == b.width && a.height == b.height;
}

}  // namespace display
