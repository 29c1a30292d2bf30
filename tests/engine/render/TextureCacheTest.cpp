/*
 * Writes small picture files into a temp folder and checks what TextureCache and Image make of
 * them: one shared texture per path, null for files that are absent or can't be decoded, and
 * premultiplied pixels after loading. The caches come from makeCache, whose resolver turns a
 * relative name into a full path in that folder, or into an empty string if nothing is there. The
 * resolver and the renderer belong to the fixture, so a cache must not outlive its test.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Collects what SDL logs while it lives.
class LogCapture {
public:
    LogCapture()
    {
        // Both the function and its user data are kept, because the destructor must put them back
        // as a pair; otherwise SDL would go on calling record with a destroyed object.
        SDL_LogGetOutputFunction(&m_previous, &m_previousData);
        SDL_LogSetOutputFunction(&LogCapture::record, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(m_previous, m_previousData); }
    [[nodiscard]] size_t countContaining(const std::string& text) const
    {
        return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(),
                                                 [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

private:
    static void record(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<LogCapture*>(self)->m_lines.emplace_back(message);
    }
    SDL_LogOutputFunction m_previous = nullptr;
    void* m_previousData = nullptr;
    std::vector<std::string> m_lines;
};

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process reuse the path, which TearDown removes.
        m_dir = fs::temp_directory_path() / ("texture_cache_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        ASSERT_TRUE(Image(4, 2, {255, 0, 0, 255}).savePng((m_dir / "a.png").string()));
        ASSERT_TRUE(Image(16, 8, {0, 255, 0, 255}).savePng((m_dir / "b.png").string()));
        // This file exists, so it gets past the resolver and fails only when decoded, unlike a
        // missing one.
        std::ofstream(m_dir / "broken.png") << "not an image";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    TextureCache makeCache()
    {
        return TextureCache(m_renderer, [this](const std::string& path) {
            const fs::path full = m_dir / path;
            return fs::exists(full) ? full.string() : std::string();
        });
    }

    fs::path m_dir;
    NullRenderer m_renderer;
};

} // namespace

TEST_F(TextureCacheTest, SharesOneTexturePerPathWithTheImageSize)
{
    TextureCache cache = makeCache();
    const auto a1 = cache.get("a.png");
    const auto a2 = cache.get("a.png");
    const auto b = cache.get("b.png");
    ASSERT_TRUE(a1 && b);
    EXPECT_EQ(a1, a2);
    EXPECT_NE(a1, b);
    EXPECT_EQ(a1->size(), (Size{4, 2}));
    EXPECT_EQ(b->size(), (Size{16, 8}));
    EXPECT_TRUE(a1->premultiplied());
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextureCacheTest, RemoveUnusedDropsOnlyTexturesNobodyElseHolds)
{
    TextureCache cache = makeCache();
    auto held = cache.get("a.png");
    (void)cache.get("b.png");
    // The result for b.png was discarded, so the cache is its last holder, while `held` keeps
    // a.png.
    EXPECT_EQ(cache.removeUnusedTextures(), 1u);
    EXPECT_TRUE(cache.contains("a.png"));
    EXPECT_FALSE(cache.contains("b.png"));

    const Texture* before = held.get();
    EXPECT_EQ(cache.get("a.png").get(), before);   // still the same texture while held
    held.reset();
    EXPECT_EQ(cache.removeUnusedTextures(), 1u);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, TexturesStayUsableAfterTheCacheDropsThem)
{
    TextureCache cache = makeCache();
    auto held = cache.get("b.png");
    cache.clear();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->width(), 16);
}

TEST_F(TextureCacheTest, MissingAndBrokenFilesGiveNullAndOneLogLinePerPath)
{
    LogCapture log;
    TextureCache cache = makeCache();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.get("missing.png"), nullptr);
        EXPECT_EQ(cache.get("broken.png"), nullptr);
    }
    EXPECT_EQ(cache.get("other/missing.png"), nullptr);
    // The search is for a substring, so the line for "other/missing.png" counts here too: 1 + 1,
    // although "missing.png" was asked for three times.
    EXPECT_EQ(log.countContaining("missing.png"), 2u);   // "missing.png" and "other/missing.png"
    EXPECT_EQ(log.countContaining("broken.png"), 1u);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, DecodesPngAndJpegPremultiplied)
{
    Image straight(2, 1, {200, 100, 50, 128}, false);
    straight.setPixel(1, 0, {10, 20, 30, 0});
    ASSERT_TRUE(straight.savePng((m_dir / "half.png").string()));
    const auto png = Image::load((m_dir / "half.png").string());
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->premultiplied());
    // Each channel is scaled by alpha: 200 * 128 / 255 = 100.4, stored as 100. Alpha itself stays
    // 128.
    EXPECT_EQ(png->pixel(0, 0), (Color4B{100, 50, 25, 128}));
    EXPECT_EQ(png->pixel(1, 0), (Color4B{0, 0, 0, 0}));

    // A premultiplied image writes straight alpha, so it reads back the same.
    ASSERT_TRUE(png->savePng((m_dir / "again.png").string()));
    const auto again = Image::load((m_dir / "again.png").string());
    ASSERT_TRUE(again);
    // Saving divides by alpha and loading multiplies again: 100 becomes 199.2, written as 199,
    // which gives 99.9 and so 100 when rounded to nearest.
    EXPECT_EQ(again->pixel(0, 0), png->pixel(0, 0));

    Image grey(8, 8, {128, 128, 128, 255}, false);
    // The surface borrows the pixels of `grey`, which must outlive it; freeing the surface leaves
    // them alone. The pitch of 32 is 8 pixels of 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(grey.data(), 8, 8, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(surface, (m_dir / "grey.jpg").string().c_str(), 95), 0);
    SDL_FreeSurface(surface);
    const auto jpeg = Image::load((m_dir / "grey.jpg").string());
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 8);
    // JPEG is lossy, hence the tolerance; it stores no alpha, so the loaded picture must be
    // opaque.
    EXPECT_NEAR(jpeg->pixel(3, 3).r, 128, 3);
    EXPECT_EQ(jpeg->pixel(3, 3).a, 255);
}
