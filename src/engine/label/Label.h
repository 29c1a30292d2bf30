#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/label/CachedQuads.h"
#include "engine/math/Color4B.h"
#include "engine/text/LaidOutText.h"
#include "engine/text/TextStyle.h"

namespace engine {

class FontFace;
class GlyphPageUploader;
class Texture;

// A node showing TrueType text: colour, an outline of width 1 to 4 (black
// unless set), a drop shadow, extra letter spacing, and a natural size, a wrap
// width or a fixed box with alignment. Invalid UTF-8 shows as U+FFFD. The
// content size includes the outline. The text is laid out once per change of
// text or style, and the quads are kept until the text, style, colours or the
// node's transform change; a static label only hands its cached quads over.
class Label : public Node {
public:
    static constexpr Color4B kBlack{0, 0, 0, 255};

    Label() = default;
    Label(std::string text, TextStyle style);
    // An empty font file means the fallback font.
    static std::shared_ptr<Label> create(std::string text, std::string fontFile, float fontSize,
                                         Size dimensions = {}, TextHAlign hAlign = TextHAlign::Left,
                                         TextVAlign vAlign = TextVAlign::Top);

    // The pixel size a font size opens its face at (1 to 512).
    [[nodiscard]] static int pixelSizeOf(float fontSize);

    void init() override;
    [[nodiscard]] const char* className() const override { return "Label"; }
    [[nodiscard]] std::string dumpText() const override { return m_text; }

    void setString(std::string text);
    [[nodiscard]] const std::string& getString() const { return m_text; }
    void setFontFile(std::string fontFile);
    void setFontSize(float fontSize);
    [[nodiscard]] float getFontSize() const { return m_style.fontSize; }

    // The fill colour; the node's displayed colour and opacity tint it too.
    void setTextColor(Color4B color);
    [[nodiscard]] Color4B getTextColor() const { return m_textColor; }
    void enableOutline(int width = 1, Color4B color = kBlack);   // width clamped to 1..4
    void disableOutline();
    [[nodiscard]] int getOutlineWidth() const { return m_style.outline; }
    [[nodiscard]] Color4B getOutlineColor() const { return m_outlineColor; }
    void enableShadow(Color4B color = kBlack, Vec2 offset = {2, -2});
    void disableShadow();
    [[nodiscard]] bool isShadowEnabled() const { return m_style.shadow; }

    void setLetterSpacing(float spacing);           // added after each glyph; negative tightens
    [[nodiscard]] float getLetterSpacing() const { return m_style.letterSpacing; }
    // 0 x 0: natural size; width only: wraps at that width; both: a fixed box.
    void setDimensions(Size dimensions);
    [[nodiscard]] Size getDimensions() const { return m_style.dimensions; }
    void setAlignment(TextHAlign hAlign, TextVAlign vAlign);
    void setHorizontalAlignment(TextHAlign hAlign) { setAlignment(hAlign, m_style.vAlign); }
    void setVerticalAlignment(TextVAlign vAlign) { setAlignment(m_style.hAlign, vAlign); }

    [[nodiscard]] const TextStyle& getTextStyle() const { return m_style; }
    [[nodiscard]] const LaidOutText& getLaidOutText() const { return m_laid; }
    [[nodiscard]] size_t getLineCount() const { return m_laid.lines.size(); }
    [[nodiscard]] size_t getLayoutCount() const { return m_layouts; }   // how often the text was laid out

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    enum class Pass : uint8_t { Shadow, Outline, Fill };   // drawing order; also the colour slot
    struct Run {                                    // consecutive quads of one pass and glyph page
        size_t begin = 0, end = 0;
        const Texture* texture = nullptr;
        Pass pass = Pass::Fill;
    };

    void restyle(const TextStyle& style);
    template <class Change>
    void restyleWith(Change change)
    {
        TextStyle style = m_style;
        change(style);
        restyle(style);
    }
    void relayout();
    void buildQuads(GlyphPageUploader& uploader);
    [[nodiscard]] Color4B passColor(Pass pass, bool grey, float greyStrength) const;

    std::string m_text;
    TextStyle m_style;
    Color4B m_textColor{255, 255, 255, 255};
    Color4B m_outlineColor = kBlack;
    Color4B m_shadowColor = kBlack;
    LaidOutText m_laid;
    size_t m_layouts = 0;

    uint64_t m_uploaderSerial = 0;                  // the atlas the quads were built from
    bool m_quadsDirty = true;
    CachedQuads m_quads;
    std::vector<Run> m_runs;
};

} // namespace engine
