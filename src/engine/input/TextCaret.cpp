#include "engine/input/TextCaret.h"

#include <algorithm>

#include "engine/label/Label.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
constexpr const char* kBlinkKey = "caret.blink";

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
} // namespace

std::shared_ptr<TextCaret> TextCaret::create()
{
    return Node::create<TextCaret>();
}

TextCaret::TextCaret() : ColorLayer({255, 255, 255, 255}, {kWidth, 0})
{
    setVisible(false);
}

void TextCaret::setActive(bool active)
{
    m_active = active;
    if (active) {
        restartBlink();
        return;
    }
    unschedule(kBlinkKey);
    setVisible(false);
}

void TextCaret::restartBlink()
{
    unschedule(kBlinkKey);
    setVisible(true);
    schedule([this](float) { setVisible(!isVisible()); }, kBlinkSeconds, Scheduler::kForever, 0, kBlinkKey);
}

void TextCaret::placeAfter(const Label& label, std::string_view before)
{
    const TextStyle& style = label.getTextStyle();
    const float outline = static_cast<float>(std::clamp(style.outline, 0, 4));
    FontFace* face = FontRegistry::instance().face(style.fontFile, Label::pixelSizeOf(style.fontSize));
    const float lineHeight = face ? face->lineHeight() : style.fontSize;

    // Lay out what stands before the caret as the label would, at its natural
    // height; the caret follows its last line. The layout keeps no blanks, so
    // the blanks after the last glyph are added back by their advance.
    float x = outline;
    size_t line = 0;
    if (face && !before.empty()) {
        TextStyle prefixStyle = style;
        prefixStyle.dimensions.height = 0;
        prefixStyle.hAlign = TextHAlign::Left;
        const LaidOutText laid = TextLayout::layout(before, prefixStyle, *face);
        line = laid.lines.empty() ? 0 : laid.lines.size() - 1;
        const std::u32string points = Utf8::decode(before);
        size_t blanks = 0;
        for (auto it = points.rbegin(); it != points.rend() && isBlank(*it); ++it)
            ++blanks;
        if (!laid.lines.empty() && !laid.lines.back().glyphs.empty()) {
            const auto& last = laid.lines.back().glyphs.back();
            x = last.pen.x + face->glyph(last.codePoint).advance + style.letterSpacing;
        }
        x += static_cast<float>(blanks) * (face->glyph(U' ').advance + style.letterSpacing);
    }

    // Lines count down from the label's top; an empty label still holds one line.
    const Size size = label.getContentSize();
    const Vec2 anchor = label.getAnchorPoint();
    const Vec2 origin{label.getPositionX() - anchor.x * size.width, label.getPositionY() - anchor.y * size.height};
    const float top = size.height > 0 ? origin.y + size.height - outline
                                      : label.getPositionY() + (1 - anchor.y) * lineHeight;
    setContentSize({kWidth, lineHeight});
    setPosition(origin.x + x - kWidth / 2, top - static_cast<float>(line + 1) * lineHeight);
    if (m_active)
        restartBlink();
}

} // namespace engine
