#pragma once
#include <optional>
#include <vector>

namespace engine {

// One square RGBA8 page of the glyph atlas, packed in shelves (rows of glyphs
// of similar height). Rows are stored top-down, four bytes a pixel. The dirty
// flag tells the renderer to upload the page again.
class GlyphPage {
public:
    struct Slot {
        int x = 0;
        int y = 0;
    };

    explicit GlyphPage(int size);

    // A free place for a width x height image, with a transparent gap around it; nullopt when full.
    [[nodiscard]] std::optional<Slot> allocate(int width, int height);
    void write(Slot slot, int width, int height, const unsigned char* rgba);

    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] const std::vector<unsigned char>& pixels() const { return m_pixels; }
    [[nodiscard]] bool isDirty() const { return m_dirty; }
    void clearDirty() { m_dirty = false; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;                               // next free column
    };

    static constexpr int kGap = 1;

    int m_size;
    std::vector<unsigned char> m_pixels;
    std::vector<Shelf> m_shelves;
    int m_nextShelfY = kGap;
    bool m_dirty = true;                         // a new page has never been uploaded
};

} // namespace engine
