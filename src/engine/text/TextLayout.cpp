/*
 * Turns text into positioned glyphs in stages: line breaks split it into paragraphs,
 * breakParagraph cuts each into rows that fit the width, and layout then measures and aligns the
 * rows. Blanks stay in the rows until placement because they move the pen, but they yield no glyph
 * and do not count at the end of a row's width.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr float kFitSlack = 0.001f;            // float sums of advances must not wrap an exact fit

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

struct Piece {
    char32_t codePoint;
    float advance;
};
using Row = std::vector<Piece>;                 // one output line before placement

// Greedy line breaking of one paragraph into `rows`. maxWidth < 0: no wrapping.
void breakParagraph(const Row& paragraph, float spacing, float maxWidth, std::vector<Row>& rows)
{
    Row current;
    float pen = 0;                               // after the last piece, spacing included
    bool ink = false;                            // the current row holds more than blanks
    bool wrapped = false;
    const auto pushRow = [&] {
        rows.push_back(std::move(current));
        current.clear();
        pen = 0;
        ink = false;
        wrapped = true;
    };
    const auto add = [&](const Piece& p) {
        current.push_back(p);
        pen += p.advance + spacing;
        ink = ink || !isBlank(p.codePoint);
    };
    const size_t n = paragraph.size();
    for (size_t pos = 0; pos < n;) {
        const char32_t c = paragraph[pos].codePoint;
        if (isBlank(c)) {                        // blanks hang at the end of a line, never wrap it
            // Blanks at the start of a wrapped row are dropped, so a continuation line is not
            // indented. Those at the start of the paragraph stay as its indentation.
            if (!(current.empty() && wrapped))
                add(paragraph[pos]);
            ++pos;
            continue;
        }
        size_t end = pos + 1;
        if (!TextLayout::isCjk(c)) {
            while (end < n && !isBlank(paragraph[end].codePoint) && !TextLayout::isCjk(paragraph[end].codePoint))
                ++end;
        }
        // The word's width has spacing only between its characters. The spacing before it is
        // already in pen, so pen + width is the exact right edge.
        float width = 0;
        for (size_t i = pos; i < end; ++i)
            width += paragraph[i].advance + (i + 1 < end ? spacing : 0);
        if (maxWidth < 0 || pen + width <= maxWidth + kFitSlack) {
            for (size_t i = pos; i < end; ++i)
                add(paragraph[i]);
            pos = end;
        } else if (ink) {
            // pos stays put, so the same word is measured again on the empty row. pushRow has
            // cleared ink, so that second try either fits or goes to the character branch, and the
            // loop cannot stall.
            pushRow();                           // the word starts the next line
        } else {
            for (size_t i = pos; i < end; ++i) { // longer than a line: break between characters
                // Requiring ink puts at least one character on a row even when maxWidth is 0. With
                // advances of 10 and a maxWidth of 25, a five-letter word splits into 2, 2 and 1.
                if (ink && pen + paragraph[i].advance > maxWidth + kFitSlack)
                    pushRow();
                add(paragraph[i]);
            }
            pos = end;
        }
    }
    // Pushed even when empty, so an empty paragraph still takes up one line.
    rows.push_back(std::move(current));
}

// Width up to the right edge of the last non-blank piece, without the spacing after it. With
// advances of 10 and spacing 2, "ab" plus a blank measures 22, while pen ends at 36.
float inkWidth(const Row& row, float spacing)
{
    float pen = 0, width = 0;
    for (const auto& p : row) {
        if (!isBlank(p.codePoint))
            width = pen + p.advance;
        pen += p.advance + spacing;
    }
    return width;
}

} // namespace

bool TextLayout::isCjk(char32_t c)
{
    // The ideographic space U+3000 falls in these ranges and not under isBlank, so it is placed as
    // a glyph and counts as ink.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x9FFF)
        || (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

LaidOutText TextLayout::layout(std::string_view utf8, const TextStyle& style, const FontMetrics& metrics)
{
    return layout(Utf8::decode(utf8), style, metrics);
}

LaidOutText TextLayout::layout(std::u32string_view text, const TextStyle& style, const FontMetrics& metrics)
{
    const float outline = static_cast<float>(std::clamp(style.outline, 0, 4));
    const float spacing = style.letterSpacing;
    const bool fixedWidth = style.dimensions.width > 0;
    const bool fixedHeight = style.dimensions.height > 0;
    // Capped at 0 because a negative width means no wrapping; a box narrower than its outline
    // would otherwise stop wrapping.
    const float maxWidth = fixedWidth ? std::max(0.f, style.dimensions.width - 2 * outline) : -1.f;

    std::vector<Row> rows;
    Row paragraph;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n' || c == U'\r') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
                ++i;
            breakParagraph(paragraph, spacing, maxWidth, rows);
            paragraph.clear();
        } else if (c >= 0x20 || c == U'\t') {
            paragraph.push_back({c, metrics.glyph(c == U'\t' ? U' ' : c).advance});
        }                                        // other control characters take no room
    }
    // Text ending in a newline gets a last empty row, so "a\n" has two rows, while empty text has
    // none.
    if (!text.empty())
        breakParagraph(paragraph, spacing, maxWidth, rows);

    std::vector<float> widths;
    float widest = 0;
    for (const auto& row : rows) {
        widths.push_back(inkWidth(row, spacing));
        widest = std::max(widest, widths.back());
    }

    LaidOutText out;
    const float lineHeight = metrics.lineHeight();
    const float textHeight = static_cast<float>(rows.size()) * lineHeight;
    const float innerWidth = fixedWidth ? maxWidth : widest;
    out.contentSize.width = fixedWidth ? style.dimensions.width : (rows.empty() ? 0 : widest + 2 * outline);
    out.contentSize.height = fixedHeight ? style.dimensions.height : (rows.empty() ? 0 : textHeight + 2 * outline);

    const float innerHeight = out.contentSize.height - 2 * outline;
    // y points up, so top is the upper edge of the first row. For a height of 104, outline 2 and
    // text 40 high, Centre gives 2 + (100 + 40) / 2 = 72, and the text spans 32 to 72.
    float top = out.contentSize.height - outline;
    if (style.vAlign == TextVAlign::Centre)
        top = outline + (innerHeight + textHeight) / 2;
    else if (style.vAlign == TextVAlign::Bottom)
        top = outline + textHeight;

    out.lines.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        LaidOutText::Line line;
        line.width = widths[r];
        line.baseline = top - metrics.ascent() - static_cast<float>(r) * lineHeight;
        float x = outline;
        // Without a fixed width, innerWidth is the widest row, so that row starts at the outline
        // and shorter ones are aligned against it.
        if (style.hAlign == TextHAlign::Centre)
            x += (innerWidth - line.width) / 2;
        else if (style.hAlign == TextHAlign::Right)
            x += innerWidth - line.width;
        line.glyphs.reserve(rows[r].size());
        for (const auto& p : rows[r]) {
            if (!isBlank(p.codePoint))
                line.glyphs.push_back({p.codePoint, {x, line.baseline}});
            x += p.advance + spacing;
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

} // namespace engine
