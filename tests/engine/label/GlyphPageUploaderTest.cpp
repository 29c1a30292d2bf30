/*
 * Checks how glyphs travel from a font face into an atlas page and on to a texture. Asking for a
 * glyph places it in the atlas, and upload() then sends what is new: a whole page the first time,
 * a changed rectangle later. UploadLog records both kinds of transfer. The last test takes the
 * same path through a Label and shows that each renderer has its own uploader and pages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/label/GlyphPageUploader.h"
#include "engine/label/Label.h"
#include "engine/label/LabelTestSupport.h"

using namespace engine;

namespace {

// Remembers what reached the GPU side.
class UploadLog : public NullRenderer {
public:
    // One transfer: a created texture covers its whole image from (0, 0), while an update gives
    // the rectangle that was replaced.
    struct Upload {
        int x, y, width, height;
        bool created;
    };
    std::shared_ptr<Texture> createTexture(const Image& image) override
    {
        uploads.push_back({0, 0, image.width(), image.height(), true});
        // Passed on to the base class so that the uploader gets a texture to keep.
        return NullRenderer::createTexture(image);
    }
    void updateTexture(Texture&, int x, int y, const Image& pixels) override
    {
        uploads.push_back({x, y, pixels.width(), pixels.height(), false});
    }
    std::vector<Upload> uploads;
};

} // namespace

TEST(GlyphPageUploader, SendsANewPageWholeThenOnlyTheGlyphsThatArrive)
{
    FontFace* face = labelFace(24);
    ASSERT_NE(face, nullptr);
    UploadLog renderer;
    GlyphPageUploader uploader(renderer);

    const auto first = uploader.glyph(*face, U'中');
    uploader.upload();
    // A fatal check, because the entry is indexed right after it.
    ASSERT_EQ(renderer.uploads.size(), 1u);
    EXPECT_TRUE(renderer.uploads[0].created);
    EXPECT_EQ(renderer.uploads[0].width, GlyphAtlas::kPageSize);
    ASSERT_NE(uploader.pageTexture(first.page), nullptr);

    (void)uploader.glyph(*face, U'中');                 // known: nothing to send
    uploader.upload();
    EXPECT_EQ(renderer.uploads.size(), 1u);

    // Two new glyphs before a single upload() must share one transfer.
    const auto a = uploader.glyph(*face, U'A');
    const auto b = uploader.glyph(*face, U'b');
    uploader.upload();
    ASSERT_EQ(renderer.uploads.size(), 2u);
    const auto& update = renderer.uploads[1];
    EXPECT_FALSE(update.created);
    // The update is the smallest rectangle around both glyphs. If a spans x 30 to 44 and b spans
    // 46 to 58, it starts at 30 and is 28 wide.
    EXPECT_EQ(update.x, std::min(a.x, b.x));
    EXPECT_EQ(update.y, std::min(a.y, b.y));
    EXPECT_EQ(update.x + update.width, std::max(a.x + a.width, b.x + b.width));
    EXPECT_EQ(update.y + update.height, std::max(a.y + a.height, b.y + b.height));
    EXPECT_LT(update.width * update.height, 64 * 64);    // a strip, not the page
    EXPECT_EQ(uploader.uploadCount(), 2u);
}

TEST(GlyphPageUploader, OutlineGlyphsAreWhiteCoverageWiderByTheOutline)
{
    FontFace* plain = labelFace(24);
    FontFace* outlined = labelFace(24, 3);
    ASSERT_TRUE(plain && outlined);
    NullRenderer renderer;
    GlyphPageUploader uploader(renderer);
    GlyphAtlas& atlas = uploader.atlas();
    const auto fill = uploader.glyph(*plain, U'H');
    const auto ring = uploader.outlineGlyph(*outlined, U'H');
    ASSERT_GE(ring.page, 0);
    // An outline of 3 adds 3 on each side, so 6 to the width and height, and moves the offset back
    // by 3. The tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(ring.width, fill.width + 6, 1);
    EXPECT_NEAR(ring.height, fill.height + 6, 1);
    EXPECT_NEAR(ring.offset.x, fill.offset.x - 3, 1);
    EXPECT_NEAR(ring.offset.y, fill.offset.y - 3, 1);
    EXPECT_EQ(uploader.outlineGlyph(*plain, U'H').page, -1);   // a face without an outline has none

    const auto& pixels = atlas.page(static_cast<size_t>(ring.page)).pixels();
    int opaque = 0;
    for (int y = ring.y; y < ring.y + ring.height; ++y)
        for (int x = ring.x; x < ring.x + ring.width; ++x) {
            // Four bytes a pixel, row by row over the full page width: pixel (2, 1) starts at
            // (kPageSize + 2) * 4. Red must equal alpha, which is what white premultiplied by its
            // coverage gives.
            const size_t i = (static_cast<size_t>(y) * GlyphAtlas::kPageSize + x) * 4;
            EXPECT_EQ(pixels[i], pixels[i + 3]) << "premultiplied white at " << x << "," << y;
            opaque += pixels[i + 3] == 255;
        }
    EXPECT_GT(opaque, fill.width * fill.height / 4);          // the ring covers the glyph as well
}

TEST(GlyphPageUploader, ALabelMovedToAnotherRendererUploadsItsGlyphsThere)
{
    auto label = Label::create("中A", "common/Hei.ttf", 24);
    // Draws one frame and returns its quads, one for each of the two glyphs. The same label object
    // goes to both renderers, so nothing it remembers from the first may be reused on the second.
    const auto drawOn = [&](UploadLog& renderer) {
        renderer.beginFrame({{750, 1334}, {750, 1334}});
        label->visit(renderer, AffineTransform::identity(), true);
        renderer.endFrame();
        return renderer.lastFrameStats().quads;
    };
    UploadLog first, second;
    EXPECT_EQ(drawOn(first), 2u);
    EXPECT_EQ(drawOn(second), 2u);
    // Both glyphs arrive inside the one new page, so there is no separate update.
    EXPECT_EQ(first.uploads.size(), 1u);
    EXPECT_EQ(second.uploads.size(), 1u) << "the second renderer got a page of its own";
    EXPECT_NE(&GlyphPageUploader::forRenderer(first), &GlyphPageUploader::forRenderer(second));
    EXPECT_EQ(drawOn(first), 2u);
    EXPECT_EQ(first.uploads.size(), 1u) << "the first renderer's atlas is still there";
    // The uploaders are looked up by renderer, so they are released while both renderers are still
    // alive.
    GlyphPageUploader::release(first);
    GlyphPageUploader::release(second);
}
