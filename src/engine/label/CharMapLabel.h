#pragma once
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/label/CachedQuads.h"

namespace engine {

class Texture;

// A number (or any short text) drawn from a char-map picture: equal cells of
// itemWidth x itemHeight pixels, left to right and then row by row, the first
// cell showing `startChar` and each next cell the next character. Characters
// outside the map are skipped and take no room. Cells stand itemWidth +
// letter spacing apart. Colour, opacity and grey apply as to a sprite. A
// missing picture draws nothing and keeps the size the text would have.
class CharMapLabel : public Node {
public:
    CharMapLabel(std::string text, std::shared_ptr<Texture> charMap, int itemWidth, int itemHeight, char32_t startChar);
    // The picture through the current resource context's texture cache.
    static std::shared_ptr<CharMapLabel> create(std::string text, const std::string& charMapFile, int itemWidth,
                                              int itemHeight, char32_t startChar = U'0');
    static std::shared_ptr<CharMapLabel> createWithTexture(std::string text, std::shared_ptr<Texture> charMap,
                                                         int itemWidth, int itemHeight, char32_t startChar = U'0');

    void init() override;
    [[nodiscard]] const char* className() const override { return "CharMapLabel"; }
    [[nodiscard]] std::string dumpText() const override { return m_text; }

    void setString(std::string text);
    [[nodiscard]] const std::string& getString() const { return m_text; }
    void setLetterSpacing(float spacing);
    [[nodiscard]] float getLetterSpacing() const { return m_spacing; }
    [[nodiscard]] size_t getCellCount() const { return m_quads.size(); }   // characters drawn
    [[nodiscard]] const std::shared_ptr<Texture>& getTexture() const { return m_texture; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    void relayout();
    [[nodiscard]] int cellCapacity() const;      // cells in the picture; -1 when it is missing

    std::string m_text;
    std::shared_ptr<Texture> m_texture;
    int m_itemWidth;
    int m_itemHeight;
    char32_t m_startChar;
    float m_spacing = 0;
    CachedQuads m_quads;
};

} // namespace engine
