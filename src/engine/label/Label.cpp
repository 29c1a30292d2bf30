/*
 * Draws styled text from atlas glyphs in up to three passes: shadow, outline and fill. Work is
 * split by cost: relayout places the glyphs, buildQuads fetches them and groups them into runs,
 * and draw only applies the transform and colours. Setters trigger the cheapest step that is
 * enough, and m_quadsDirty carries a pending rebuild to the next draw, since the atlas belongs to
 * a renderer that is known only there.
 */
#include "engine/label/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/label/GlyphPageUploader.h"
#include "engine/render/DrawState.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

// Multiplies two channels as fractions of 255 with rounding: 255 and b give b, and 200 with 128
// gives 100.
uint8_t scaled(uint8_t a, uint8_t b)
{
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// What the grey program makes of a flat colour: each channel min(1, k (r + g + b)).
Color4B greyed(Color4B c, float k)
{
    // Capped before the conversion to a byte: 200, 200, 200 with k = 0.5 would be 300 and becomes
    // 255, while 90, 120, 150 gives 180.
    const float g = std::min(255.f, k * static_cast<float>(c.r + c.g + c.b));
    const auto v = static_cast<uint8_t>(std::lround(g));
    return {v, v, v, c.a};
}

} // namespace

int Label::pixelSizeOf(float fontSize)
{
    // Written as a negated comparison because any comparison with NaN is false, so NaN takes this
    // branch.
    if (!(fontSize >= 1))
        return 1;                                   // NaN and tiny sizes too
    // Halves round up, so 24.5 gives 25, and the cap keeps a size of 1000 at 512.
    return static_cast<int>(std::lround(std::min(fontSize, 512.f)));
}

Label::Label(std::string text, TextStyle style) : m_text(std::move(text)), m_style(std::move(style))
{
}

std::shared_ptr<Label> Label::create(std::string text, std::string fontFile, float fontSize, Size dimensions,
                                     TextHAlign hAlign, TextVAlign vAlign)
{
    TextStyle style;
    style.fontFile = std::move(fontFile);
    style.fontSize = fontSize;
    style.dimensions = dimensions;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    return Node::create<Label>(std::move(text), std::move(style));
}

void Label::init()
{
    setAnchorPoint({0.5f, 0.5f});
    // A style handed to the constructor has not passed through enableOutline, so the outline is
    // brought into range here, before the first layout uses it.
    m_style.outline = std::clamp(m_style.outline, 0, 4);
    relayout();
}

void Label::setString(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    relayout();
}

void Label::setFontFile(std::string fontFile)
{
    restyleWith([&](TextStyle& s) { s.fontFile = std::move(fontFile); });
}

void Label::setFontSize(float fontSize)
{
    restyleWith([&](TextStyle& s) { s.fontSize = fontSize; });
}

void Label::setTextColor(Color4B color)
{
    m_textColor = color;                            // colours change the quads' vertices only
}

void Label::enableOutline(int width, Color4B color)
{
    // The colour is kept outside the style and reaches the quads through passColor at draw time,
    // so a new colour by itself needs no layout.
    m_outlineColor = color;
    restyleWith([&](TextStyle& s) { s.outline = std::clamp(width, 1, 4); });
}

void Label::disableOutline()
{
    restyleWith([](TextStyle& s) { s.outline = 0; });
}

void Label::enableShadow(Color4B color, Vec2 offset)
{
    m_shadowColor = color;
    restyleWith([&](TextStyle& s) {
        s.shadow = true;
        s.shadowOffset = offset;
    });
}

void Label::disableShadow()
{
    restyleWith([](TextStyle& s) { s.shadow = false; });
}

void Label::setLetterSpacing(float spacing)
{
    restyleWith([&](TextStyle& s) { s.letterSpacing = spacing; });
}

void Label::setDimensions(Size dimensions)
{
    // Negative sizes become 0.
    restyleWith([&](TextStyle& s) { s.dimensions = {std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)}; });
}

void Label::setAlignment(TextHAlign hAlign, TextVAlign vAlign)
{
    restyleWith([&](TextStyle& s) {
        s.hAlign = hAlign;
        s.vAlign = vAlign;
    });
}

void Label::restyle(const TextStyle& style)
{
    if (style == m_style)
        return;
    TextStyle withoutShadow = style;                // the shadow changes the quads, not the layout
    // With the old shadow copied in, the comparison below differs only if something besides the
    // shadow changed. Moving the shadow from (2, -2) to (3, -3) thus rebuilds the quads but leaves
    // the lines and the content size alone.
    withoutShadow.shadow = m_style.shadow;
    withoutShadow.shadowOffset = m_style.shadowOffset;
    const bool layoutChanged = !(withoutShadow == m_style);
    m_style = style;
    if (layoutChanged)
        relayout();
    else
        m_quadsDirty = true;
}

void Label::relayout()
{
    FontFace* face = FontRegistry::instance().face(m_style.fontFile, pixelSizeOf(m_style.fontSize));
    // Without a font face the layout is empty, and buildQuads then yields nothing to draw.
    m_laid = face ? TextLayout::layout(m_text, m_style, *face) : LaidOutText{};
    ++m_layouts;
    m_quadsDirty = true;
    setContentSize(m_laid.contentSize);
}

void Label::buildQuads(GlyphPageUploader& uploader)
{
    m_quads.clear();
    m_runs.clear();
    m_uploaderSerial = uploader.serial();
    // Cleared before the early return, so a label with no text or no font does not try again at
    // every draw.
    m_quadsDirty = false;
    const int size = pixelSizeOf(m_style.fontSize);
    FontFace* face = FontRegistry::instance().face(m_style.fontFile, size);
    // The outlined glyphs come from a separate face for the same file and size. When it is null
    // the outline pass is left out and the shadow takes the shape of the plain glyph.
    FontFace* outlined = m_style.outline > 0 ? FontRegistry::instance().face(m_style.fontFile, size, m_style.outline)
                                             : nullptr;
    if (!face || m_laid.glyphCount() == 0)
        return;

    struct Local {
        Pass pass;
        int page;
        Rect rect;
        Rect uv;
    };
    std::vector<Local> local;
    const auto add = [&](Pass pass, const GlyphAtlas::Glyph& glyph, Vec2 pen) {
        // Glyphs without a page add no quad; their advance is already part of the pen positions.
        if (glyph.page >= 0)
            local.push_back({pass, glyph.page,
                             {pen.x + glyph.offset.x, pen.y + glyph.offset.y, static_cast<float>(glyph.width),
                              static_cast<float>(glyph.height)},
                             glyph.uv});
    };
    const Vec2 shadowOffset = m_style.shadowOffset;
    for (const auto& line : m_laid.lines) {
        for (const auto& g : line.glyphs) {
            // Every outline goes under every fill, so a tight neighbour's outline never covers a glyph.
            if (m_style.shadow) {
                const Vec2 pen{g.pen.x + shadowOffset.x, g.pen.y + shadowOffset.y};
                // The shadow follows the outlined shape if there is one, so it is as wide as the
                // text it lies under.
                add(Pass::Shadow, outlined ? uploader.outlineGlyph(*outlined, g.codePoint) : uploader.glyph(*face, g.codePoint),
                    pen);
            }
            if (outlined)
                add(Pass::Outline, uploader.outlineGlyph(*outlined, g.codePoint), g.pen);
            add(Pass::Fill, uploader.glyph(*face, g.codePoint), g.pen);
        }
    }
    // Has to follow the last glyph request and precede pageTexture below, which would return null
    // for a page that is new.
    uploader.upload();

    // Sorting by pass gives the drawing order, and sorting by page within it keeps texture changes
    // few. The sort is stable, so glyphs of one pass and page stay in text order.
    std::stable_sort(local.begin(), local.end(), [](const Local& a, const Local& b) {
        return a.pass != b.pass ? a.pass < b.pass : a.page < b.page;
    });
    for (size_t i = 0; i < local.size(); ++i) {
        // A run is a half-open range of quads with one pass and one page: fills on pages 0, 0, 1
        // give [0, 2) and [2, 3). For i = 0 the empty check comes first, so local[i - 1] is not
        // read.
        if (m_runs.empty() || local[i].pass != local[i - 1].pass || local[i].page != local[i - 1].page)
            m_runs.push_back({i, i, uploader.pageTexture(local[i].page), local[i].pass});
        m_runs.back().end = i + 1;
        // Quads are added in the sorted order, so run indices also index the span that draw gets.
        // The pass doubles as the colour slot, so its values must match the order of the colours
        // array in draw.
        m_quads.add(local[i].rect, local[i].uv, static_cast<uint8_t>(local[i].pass));
    }
}

Color4B Label::passColor(Pass pass, bool grey, float greyStrength) const
{
    const uint8_t opacity = getDisplayedOpacity();
    if (pass == Pass::Fill) {
        // A constant here also means that a change of text colour or tint does not rebuild the
        // quads while the label is grey.
        if (grey)
            return {255, 255, 255, 255};             // the grey program ignores it
        const Color3B tint = getDisplayedColor();
        return {scaled(m_textColor.r, tint.r), scaled(m_textColor.g, tint.g), scaled(m_textColor.b, tint.b),
                scaled(m_textColor.a, opacity)};
    }
    // The outline and the shadow keep their own colours; the node's tint reaches only the fill.
    const Color4B own = pass == Pass::Outline ? m_outlineColor : m_shadowColor;
    if (grey)
        return greyed(own, greyStrength);           // as the grey program would draw it, opacity aside
    return {own.r, own.g, own.b, scaled(own.a, opacity)};
}

void Label::draw(Renderer& renderer, const AffineTransform& world)
{
    GlyphPageUploader& uploader = GlyphPageUploader::forRenderer(renderer);
    // The serial differs when another renderer draws the label or its uploader was dropped and
    // made again. The old runs point to textures of the former uploader, so they must be replaced
    // before use.
    if (m_quadsDirty || m_uploaderSerial != uploader.serial())
        buildQuads(uploader);
    const bool grey = isDisplayedGrey();
    if (m_quads.empty() || (!grey && getDisplayedOpacity() == 0))
        return;                                     // nothing, or faded out (grey ignores opacity)
    const float strength = grey ? getDisplayedGreyStrength() : 0;
    const Color4B colors[] = {passColor(Pass::Shadow, grey, strength), passColor(Pass::Outline, grey, strength),
                              passColor(Pass::Fill, grey, strength)};
    // Handing over the colours on every draw is what makes setTextColor and opacity changes take
    // effect without a rebuild flag.
    const std::span<const Quad> quads = m_quads.world(world, colors);
    for (const Run& run : m_runs) {
        if (!run.texture)
            continue;
        // Only the fill goes through the grey program. The shadow and the outline already have
        // grey vertex colours from passColor and would be converted twice.
        const DrawState state = grey && run.pass == Pass::Fill
            ? DrawState::grey(run.texture, strength)
            : DrawState{run.texture, Program::TextureColor, BlendMode::Premultiplied, 0.4f};
        renderer.drawQuads(state, quads.subspan(run.begin, run.end - run.begin));
    }
}

} // namespace engine
