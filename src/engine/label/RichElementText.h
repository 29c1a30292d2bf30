/*
 * Carries one run of text with its style from the caller to the rich text, which reads it back
 * through the getters each time it lays the run out.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "engine/label/RichElement.h"
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"

namespace engine {

// Text of one colour, font and size, with an optional outline (width 1 to 4).
class RichElementText : public RichElement {
public:
    // The outline is clamped to 0 to 4, so 9 becomes 4 and -1 becomes 0. Zero stands for no
    // outline, and the other values are stored as given.
    RichElementText(std::string text, Color3B color, std::string fontFile, float fontSize, int outline,
                    Color4B outlineColor)
        : RichElement(Type::Text), m_text(std::move(text)), m_color(color), m_fontFile(std::move(fontFile)),
          m_fontSize(fontSize), m_outline(std::clamp(outline, 0, 4)), m_outlineColor(outlineColor)
    {
    }
    static std::shared_ptr<RichElementText> create(std::string text, Color3B color, std::string fontFile,
                                                   float fontSize, int outline = 0,
                                                   Color4B outlineColor = {0, 0, 0, 255})
    {
        return std::make_shared<RichElementText>(std::move(text), color, std::move(fontFile), fontSize, outline,
                                                 outlineColor);
    }

    [[nodiscard]] const std::string& getText() const { return m_text; }
    [[nodiscard]] Color3B getColor() const { return m_color; }
    [[nodiscard]] const std::string& getFontFile() const { return m_fontFile; }
    [[nodiscard]] float getFontSize() const { return m_fontSize; }
    [[nodiscard]] int getOutline() const { return m_outline; }
    [[nodiscard]] Color4B getOutlineColor() const { return m_outlineColor; }

private:
    std::string m_text;
    Color3B m_color;
    std::string m_fontFile;
    float m_fontSize;
    // Always 0 to 4 after construction; the layout widens each label piece by twice this value.
    int m_outline;
    // Has an effect only when the outline is above 0, as the layout passes it on only then.
    Color4B m_outlineColor;
};

} // namespace engine
