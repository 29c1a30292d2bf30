/*
 * Turns a list of elements into positioned child nodes. Adding an element or changing the size
 * only marks the layout stale; the next visit or height query runs formatText() once for all
 * changes. That sends the entries in order through one RichTextFlow, which holds the pen they
 * share. Text is cut into new labels on each layout, while picture and custom nodes stay children
 * and are only moved. Positions are set at the very end, when the line heights are known.
 */
#include "engine/label/RichText.h"

#include <SDL_log.h>

#include <algorithm>
#include <cmath>

#include "engine/files/ResourcePath.h"
#include "engine/label/Label.h"
#include "engine/label/RichElementCustomNode.h"
#include "engine/label/RichElementImage.h"
#include "engine/label/RichElementText.h"
#include "engine/label/RichTextFlow.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool isBreak(char32_t c) { return c == U'\n' || c == U'\r'; }
bool isControl(char32_t c) { return c < 0x20 && c != U'\t' && !isBreak(c); }   // takes no room

// The node's own scale counts by its absolute value, so a flipped node still takes positive room:
// 40 wide at scale -0.5 gives 20. Rotation is not considered.
Size boxOf(const Node& node)
{
    const Size size = node.getContentSize();
    return {size.width * std::fabs(node.getScaleX()), size.height * std::fabs(node.getScaleY())};
}

} // namespace

std::shared_ptr<RichText> RichText::create(Size size)
{
    auto richText = Node::create<RichText>();
    richText->setContentSize(size);
    return richText;
}

void RichText::init()
{
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

std::string RichText::dumpText() const
{
    std::string text;
    for (const Entry& entry : m_entries)
        if (entry.element->getType() == RichElement::Type::Text)
            text += static_cast<const RichElementText&>(*entry.element).getText();
    return text;
}

// A null element or a refused picture path adds no entry, so getElementCount() does not count it.
void RichText::pushBackElement(std::shared_ptr<RichElement> element)
{
    if (!element)
        return;
    Entry entry{element, nullptr};
    if (element->getType() == RichElement::Type::Image) {
        const std::string& file = static_cast<const RichElementImage&>(*element).getFile();
        if (!ResourcePath::isSafeRelative(file)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "rich text: a picture path that is not a safe relative path was skipped");
            return;
        }
        entry.node = Sprite::create(file);
    } else if (element->getType() == RichElement::Type::CustomNode) {
        entry.node = static_cast<const RichElementCustomNode&>(*element).getNode();
    }
    // The node becomes a child once, here, and is kept across layouts. A custom element with a
    // null node still gets an entry, which the layout passes over.
    if (entry.node)
        addChild(entry.node);
    m_entries.push_back(std::move(entry));
    m_dirty = true;
}

void RichText::setContentSize(Size size)
{
    // Height matters as well as width, because lines are stacked down from the top edge. The
    // comparison must come before the base call, which replaces the old size.
    if (size.width != getContentSize().width || size.height != getContentSize().height)
        m_dirty = true;
    Node::setContentSize(size);
}

float RichText::getLaidOutHeight()
{
    formatText();
    return m_laidOutHeight;
}

void RichText::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty)
{
    formatText();
    Node::visit(renderer, parentWorld, parentTransformDirty);
}

void RichText::formatText()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    ++m_layouts;
    // The labels of the last layout have to leave the node before the list that finds them is
    // cleared, or the old text would stay on screen beside the new.
    for (const auto& fragment : m_fragments)
        removeChild(fragment.get());
    m_fragments.clear();

    RichTextFlow flow(getContentSize().width);
    for (const Entry& entry : m_entries) {
        switch (entry.element->getType()) {
        case RichElement::Type::Text:
            flowText(static_cast<const RichElementText&>(*entry.element), flow);
            break;
        case RichElement::Type::Image:
        case RichElement::Type::CustomNode: {
            if (!entry.node)
                break;
            const Size box = boxOf(*entry.node);
            // A box that is too wide for an empty line stays there and sticks out, since breaking
            // again would gain no room. At width 100 with the pen at 80, a box of 30 wraps.
            if (flow.penX() > 0 && !flow.fits(box.width))
                flow.breakLine(0, true);
            flow.place(entry.node, box, box.width);
            break;
        }
        case RichElement::Type::NewLine:
            // No minimum height is given, so a line holding nothing adds no height here, unlike a
            // line break inside a text.
            flow.breakLine();
            break;
        }
    }
    // y grows upwards, so the content height is the top edge the lines hang from.
    m_laidOutHeight = flow.finish(getContentSize().height);
}

// Cuts a text into one label per line it touches, breaking as labels do.
void RichText::flowText(const RichElementText& element, RichTextFlow& flow)
{
    const float fontSize = element.getFontSize();
    const FontFace* face = FontRegistry::instance().face(element.getFontFile(), Label::pixelSizeOf(fontSize));
    // Without a face nothing can be measured, so the whole text is left out, its line breaks
    // included.
    if (!face)
        return;
    const int outline = element.getOutline();
    const float margin = 2.f * static_cast<float>(outline);
    const float lineHeight = face->lineHeight() + margin;
    const auto advance = [&](char32_t c) { return face->glyph(c == U'\t' ? U' ' : c).advance; };

    std::u32string piece;
    float pen = 0;                                   // the piece's advance, blanks included
    // Counts what flush() will move the pen by, so a piece that passes here still fits once it is
    // placed.
    const auto fits = [&](float width) { return flow.fits(margin + pen + width); };
    // Turns the collected piece into a label at the pen and empties it. It must run before each
    // line break, or the piece would land on the wrong line.
    const auto flush = [&] {
        if (piece.empty())
            return;
        auto label = Label::create(Utf8::encode(piece), element.getFontFile(), fontSize);
        label->setAnchorPoint({0, 0});
        label->setTextColor({element.getColor(), 255});
        if (outline > 0)
            label->enableOutline(outline, element.getOutlineColor());
        flow.place(label, {label->getContentSize().width, lineHeight}, pen + margin);
        addChild(label);
        m_fragments.push_back(std::move(label));
        piece.clear();
        pen = 0;
    };
    const auto wrap = [&] {
        flush();
        flow.breakLine(0, true);
    };

    const std::u32string text = Utf8::decode(element.getText());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char32_t c = text[i];
        if (isBreak(c)) {
            // A carriage return followed by a line feed is one break, not two.
            i += c == U'\r' && i + 1 < n && text[i + 1] == U'\n' ? 2 : 1;
            flush();
            // The minimum height keeps an empty line visible: the middle line of "a\n\nb" is as
            // high as a line of this font.
            flow.breakLine(lineHeight);
            continue;
        }
        // Blanks after a real line break are kept, so indentation survives there.
        if (isControl(c) || (isBlank(c) && piece.empty() && flow.penX() == 0 && flow.lineWasWrapped())) {
            ++i;                                     // a wrapped line drops its leading blanks
            continue;
        }
        if (isBlank(c)) {                            // blanks hang at the end of a line, never wrap it
            piece += c;
            pen += advance(c);
            ++i;
            continue;
        }
        size_t end = i + 1;                          // one CJK character, or a word of other characters
        if (!TextLayout::isCjk(c))
            while (end < n && !isBlank(text[end]) && !isBreak(text[end]) && !isControl(text[end])
                   && !TextLayout::isCjk(text[end]))
                ++end;
        float width = 0;
        for (size_t k = i; k < end; ++k)
            width += advance(text[k]);
        // At width 100 with 70 used, a word of 40 does not fit. The wrap leaves i alone, so the
        // next pass tries the word again on an empty line, where it either fits or is split; this
        // is why the loop ends.
        if (fits(width)) {
            piece.append(text, i, end - i);
            pen += width;
            i = end;
        } else if (!piece.empty() || flow.penX() > 0) {
            wrap();                                  // the word starts the next line
        } else {
            for (; i < end; ++i) {                   // wider than a line: break between characters
                // An empty piece takes its character unchecked, so each line gets at least one,
                // even if the width is smaller than a glyph.
                if (!piece.empty() && !fits(advance(text[i])))
                    wrap();
                piece += text[i];
                pen += advance(text[i]);
            }
        }
    }
    flush();
}

} // namespace engine
