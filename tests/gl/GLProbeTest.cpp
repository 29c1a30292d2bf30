/*
 * Draws small scenes through the GL renderer and compares chosen pixels with the colours that the
 * geometry and the blending sums give. A test hands render or render64 a callback with its draw
 * calls, gets the pixels back as an image and passes it to expectProbes with a list of points. Two
 * tests run beginFrame and endFrame themselves instead, one to read the window's back buffer and
 * one to capture the last frame. The renderer belongs to the shared GLTestContext, so a setting
 * that a test changes stays in force until it is put back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "GLPixelProbe.h"
#include "GLTestContext.h"

using namespace engine;

namespace {

struct Probe {
    int x, y;            // pixels, origin bottom-left
    Color4B expected;
};

// The transform is the identity and the texture coordinates span the whole texture, so the
// rectangle is given directly in design units.
Quad rectQuad(const Rect& r, Color4B color = {255, 255, 255, 255})
{
    return Quad::fromRect({}, r, {0, 0, 1, 1}, color);
}

constexpr Color4B kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255};
// White keeps 1 - 127/255 of its value, which is 128. A second dimming would give about 64, so
// this colour also shows that the layer was drawn once.
constexpr Color4B kDimmed{128, 128, 128, 255};   // black at alpha 127 over white

class GLProbes : public ::testing::Test {
protected:
    void SetUp() override
    {
        GLTestContext& context = GLTestContext::instance();
        if (!context.ok())
            FAIL() << context.error();
        m_renderer = &context.renderer();
    }

    Image render(Size design, int width, int height, Color4F clear, const std::function<void(Renderer&)>& scene)
    {
        return renderOffscreen(*m_renderer, design, width, height, clear, scene);
    }
    Image render64(Color4F clear, const std::function<void(Renderer&)>& scene)
    {
        return render({64, 64}, 64, 64, clear, scene);
    }

    void expectProbes(const Image& image, const std::vector<Probe>& probes, const std::string& what)
    {
        for (const Probe& p : probes)
            EXPECT_TRUE(colorNear(pixelFromBottom(image, p.x, p.y), p.expected)) << what << " at (" << p.x << ", " << p.y << ")";
    }

    // Without premultiply the texture is made from straight alpha, which lets a test compare both
    // kinds of texture. The caller must hold the returned pointer while drawing, as the draw
    // states are given a raw one.
    std::shared_ptr<Texture> solid(Color4B straight, bool premultiply = true)
    {
        Image image(4, 4, straight, false);
        if (premultiply)
            image.premultiply();
        return m_renderer->createTexture(image);
    }

    // Borrowed from the shared context, not owned.
    GLRenderer* m_renderer = nullptr;
};

} // namespace

TEST_F(GLProbes, SpritesAndShapesLandWhereTheirGeometrySays)
{
    Image picture(2, 2, kRed);                 // top row red, bottom row blue
    picture.setPixel(0, 1, {0, 0, 255, 255});
    picture.setPixel(1, 1, {0, 0, 255, 255});
    const auto texture = m_renderer->createTexture(picture);
    const Image image = render64({0, 0, 0, 1}, [&](Renderer& r) {
        // The sprite covers x 8 to 24 and y 16 to 48, so its two rows meet at y = 32: the probe at
        // 44 must be red and the one at 20 blue, which also shows that the picture is not upside
        // down.
        r.drawQuad(DrawState::forTexture(texture.get(), kWhite), rectQuad({8, 16, 16, 32}));
        // The slanted edge runs from (60, 8) to (40, 28). The point (44, 12) lies inside it; (58,
        // 26) is within the bounding box but beyond the edge.
        const Vertex triangle[3] = {{{40, 8}, {}, {0, 255, 0, 255}}, {{60, 8}, {}, {0, 255, 0, 255}},
                                    {{40, 28}, {}, {0, 255, 0, 255}}};
        r.drawTriangles(DrawState::color(), triangle);
    });
    expectProbes(image, {{16, 44, kRed}, {16, 20, {0, 0, 255, 255}}, {30, 30, kBlack}, {16, 50, kBlack},
                         {6, 20, kBlack}, {44, 12, {0, 255, 0, 255}}, {58, 26, kBlack}, {44, 30, kBlack}},
                 "sprite and triangle");
}

TEST_F(GLProbes, ScaledSpritesFilterSmoothlyAndUnscaledOnesKeepTheirTexels)
{
    Image stripes(2, 1, kBlack);
    stripes.setPixel(1, 0, kWhite);
    const auto texture = m_renderer->createTexture(stripes);
    const DrawState state = DrawState::forTexture(texture.get(), kWhite);
    const Image image = render64({0, 0, 0, 1}, [&](Renderer& r) {
        r.drawQuad(state, rectQuad({0, 0, 2, 1}));     // one texel a pixel
        // The texel centres fall at x = 16 and 48. Pixel 31 has its centre at 31.5, which is
        // 15.5/32 of the way from black to white: 0.484 x 255 = 124. Pixel 32 gives 0.516 x 255 =
        // 132. Sampling the nearest texel would give 0 and 255 here.
        r.drawQuad(state, rectQuad({0, 10, 64, 4}));   // 32 times wider: a gradient between the texels
    });
    expectProbes(image, {{0, 0, kBlack}, {1, 0, kWhite}, {31, 11, {124, 124, 124, 255}}, {32, 11, {132, 132, 132, 255}}},
                 "stripes");
}

TEST_F(GLProbes, EveryQuadOfAFrameArrivesAcrossChunks)
{
    const auto red = solid(kRed);
    // The 64 x 64 cells make 4096 quads, so chunks of 61 need at least 68 of them. As 61 does not
    // divide 64, the breaks fall at changing columns.
    m_renderer->setChunkQuads(61);
    const Image image = render64({0, 0, 0, 1}, [&](Renderer& r) {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // One pixel per cell, with the position coded in red and green: the largest value
                // is 63 x 4 = 252, which still fits a byte. A lost or misplaced quad therefore
                // shows as a wrong colour.
                const Rect cell{float(x), float(y), 1, 1};
                if (x == 31 && y == 31)
                    r.drawQuad(DrawState::forTexture(red.get(), kWhite), rectQuad(cell));   // a texture in the middle
                else
                    r.drawQuad(DrawState::color(), rectQuad(cell, {uint8_t(x * 4), uint8_t(y * 4), 77, 255}));
            }
    });
    // Later tests use the same renderer and must not inherit the tiny chunks.
    m_renderer->setChunkQuads(2048);
    std::vector<Probe> probes{{31, 31, kRed}};
    // The cell at (32, 31) is drawn straight after the textured one, so it checks the switch back
    // to plain colour.
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {17, 40}, {60, 61}, {32, 31}})
        probes.push_back({x, y, {uint8_t(x * 4), uint8_t(y * 4), 77, 255}});
    expectProbes(image, probes, "cell");
}

TEST_F(GLProbes, BlendModesComposeAsDocumented)
{
    struct Case {
        const char* name;
        Color4B texel;          // straight
        bool premultiplied;
        Color4B tint;           // colour and opacity of the node
        BlendMode blend;
        Color4F background;
        Color4B expected;
    };
    // At alpha 128 red contributes 128 and the blue background keeps 255 x 127/255 = 127. The
    // first three cases reach this result by tint, by a premultiplied texel and by a straight one.
    // The additive case sums the channels: 50 + 100 = 150 in red, and 100 in the other two.
    const Case cases[] = {
        {"tint and opacity", kWhite, true, {255, 0, 0, 128}, BlendMode::Premultiplied, {0, 0, 1, 1}, {128, 0, 127, 255}},
        {"half-transparent texel", {255, 0, 0, 128}, true, kWhite, BlendMode::Premultiplied, {0, 0, 1, 1}, {128, 0, 127, 255}},
        {"straight texture", {255, 0, 0, 128}, false, kWhite, BlendMode::Premultiplied, {0, 0, 1, 1}, {128, 0, 127, 255}},
        {"additive", {100, 100, 100, 255}, true, kWhite, BlendMode::Additive, {50 / 255.f, 0, 0, 1}, {150, 100, 100, 255}},
    };
    for (const auto& c : cases) {
        const auto texture = solid(c.texel, c.premultiplied);
        const Image image = render64(c.background, [&](Renderer& r) {
            r.drawQuad(DrawState::forTexture(texture.get(), c.tint, c.blend), rectQuad({0, 0, 64, 64}, c.tint));
        });
        expectProbes(image, {{32, 32, c.expected}}, c.name);
    }
}

TEST_F(GLProbes, GreyProgramIgnoresTintAndOpacityAndKeepsTextureAlpha)
{
    struct Case {
        const char* name;
        Color4B texel;          // straight
        bool premultiplied;
        float k;
        Color4B expected;       // over blue
    };
    // The first case is 0.4 x 350 = 140, the third 0.28 x 270 = 75.6, so 76. At half alpha the 140
    // becomes 70 and blue adds 127, giving 197. The clamp comes before alpha: white reaches 0.4 x
    // 765 = 306, is cut to 255 and halved to 128. Clamping after alpha would leave about 154.
    const Case cases[] = {
        {"k (r + g + b)", {200, 100, 50, 255}, true, 0.4f, {140, 140, 140, 255}},
        {"clamped at full intensity", {255, 255, 255, 255}, true, 0.4f, {255, 255, 255, 255}},
        {"another strength", {90, 90, 90, 255}, true, 0.28f, {76, 76, 76, 255}},
        {"half-transparent texel", {200, 100, 50, 128}, true, 0.4f, {70, 70, 197, 255}},
        {"half-transparent texel clamped at full intensity", {255, 255, 255, 128}, true, 0.4f, {128, 128, 255, 255}},
        {"straight half-transparent texel", {200, 100, 50, 128}, false, 0.4f, {70, 70, 197, 255}},
    };
    for (const auto& c : cases) {
        const auto texture = solid(c.texel, c.premultiplied);
        const Color4B tint{255, 0, 0, 128};   // the node's colour and opacity: neither shows
        const Image image = render64({0, 0, 1, 1}, [&](Renderer& r) {
            r.drawQuad(DrawState::grey(texture.get(), c.k), rectQuad({0, 0, 64, 64}, tint));
        });
        expectProbes(image, {{32, 32, c.expected}}, c.name);
    }
}

TEST_F(GLProbes, StencilClipsShowTheirContentInsideOrOutside)
{
    const auto dim = [](Renderer& r) { r.drawQuad(DrawState::color(), rectQuad({0, 0, 64, 64}, {0, 0, 0, 127})); };
    const auto stencilRect = [](Renderer& r, const Rect& rect) { r.drawQuad(DrawState::color(), rectQuad(rect, kRed)); };
    // Stretched over 64 units each texel is 16 wide, so the probes at x = 8 and 56 sit in the
    // outermost texels, away from the filtered edge in the middle.
    Image halfOpaque(4, 1, kWhite);                 // left half opaque, right half transparent
    halfOpaque.setPixel(2, 0, {0, 0, 0, 0});
    halfOpaque.setPixel(3, 0, {0, 0, 0, 0});
    const auto mask = m_renderer->createTexture(halfOpaque);
    const auto spriteStencil = [&](Renderer& r) {
        r.drawQuad(DrawState::forTexture(mask.get(), kWhite), rectQuad({0, 0, 64, 64}));
    };

    struct Case {
        const char* name;
        std::function<void(Renderer&)> draw;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"an inverted stencil leaves a hole",
         [&](Renderer& r) {
             // The calls come in a fixed order: beginStencil, the shapes that make up the mask,
             // beginStencilContent, the content to be clipped, endStencil. The flag true shows the
             // content outside the mask.
             r.beginStencil(true);
             stencilRect(r, {16, 16, 32, 32});
             r.beginStencilContent();
             dim(r);
             r.endStencil();
         },
         {{32, 32, kWhite}, {17, 47, kWhite}, {4, 4, kDimmed}, {60, 60, kDimmed}, {32, 10, kDimmed}}},
        {"an empty inverted stencil covers everything",
         [&](Renderer& r) {
             // No shape is drawn, so nothing is cut out and the dimming covers the target up to
             // its corners.
             r.beginStencil(true);
             r.beginStencilContent();
             dim(r);
             r.endStencil();
         },
         {{32, 32, kDimmed}, {0, 0, kDimmed}, {63, 63, kDimmed}}},
        {"a plain stencil shows its content only inside",
         [&](Renderer& r) {
             r.beginStencil(false);
             stencilRect(r, {16, 16, 32, 32});
             r.beginStencilContent();
             dim(r);
             r.endStencil();
         },
         {{32, 32, kDimmed}, {4, 4, kWhite}, {60, 60, kWhite}}},
        {"nested clips: inside the outer and outside the inverted inner",
         [&](Renderer& r) {
             r.beginStencil(false);
             stencilRect(r, {0, 0, 32, 64});
             r.beginStencilContent();
             // The inner clip opens within the outer one's content. The outer keeps x 0 to 32 and
             // the inner cuts out x 8 to 24, y 24 to 40. So (16, 32) stays white through the hole,
             // (48, 32) through the outer clip, and (28, 60) is dimmed.
             r.beginStencil(true);
             stencilRect(r, {8, 24, 16, 16});
             r.beginStencilContent();
             dim(r);
             r.endStencil();
             r.endStencil();
         },
         {{4, 4, kDimmed}, {16, 32, kWhite}, {48, 32, kWhite}, {28, 60, kDimmed}}},
        {"a sprite stencil with an alpha threshold keeps only its opaque texels",
         [&](Renderer& r) {
             // With a threshold of 0.5 the mask's transparent half does not count, so x = 56 stays
             // white.
             r.beginStencil(false, 0.5f);
             spriteStencil(r);
             r.beginStencilContent();
             dim(r);
             r.endStencil();
         },
         {{8, 32, kDimmed}, {56, 32, kWhite}}},
        {"a sprite stencil without a threshold counts all of the sprite",
         [&](Renderer& r) {
             // Without a threshold the quad's whole area is the mask, transparent texels included,
             // so x = 56 is dimmed too.
             r.beginStencil(false);
             spriteStencil(r);
             r.beginStencilContent();
             dim(r);
             r.endStencil();
         },
         {{8, 32, kDimmed}, {56, 32, kDimmed}}},
        {"a second clip at the same level starts from an empty stencil",
         [&](Renderer& r) {
             r.beginStencil(false);
             stencilRect(r, {0, 0, 16, 16});
             r.beginStencilContent();
             r.endStencil();
             // Had the first clip's square stayed in the stencil, this inverted clip would treat
             // it as a hole and (4, 4) would stay white.
             r.beginStencil(true);
             r.beginStencilContent();
             dim(r);
             r.endStencil();
         },
         {{4, 4, kDimmed}, {32, 32, kDimmed}}},
        {"drawing after the clip ends is not clipped",
         [&](Renderer& r) {
             r.beginStencil(false);
             stencilRect(r, {0, 0, 8, 8});
             r.beginStencilContent();
             r.endStencil();
             dim(r);
         },
         {{32, 32, kDimmed}, {4, 4, kDimmed}}},
    };
    for (const auto& c : cases)
        expectProbes(render64({1, 1, 1, 1}, c.draw), c.probes, c.name);
}

TEST_F(GLProbes, StencilClipsWorkInAWindowWithoutAStencilBuffer)
{
    // GL_NONE is 0, so starting from -1 keeps a query that wrote nothing from passing as the
    // expected answer.
    GLint type = -1;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    EXPECT_EQ(type, GL_NONE) << "the probe window should have no stencil buffer";

    const auto readWindow = [] {
        Image image(64, 64);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        // glReadPixels delivers the bottom row first, while Image keeps the top row first, as
        // pixelFromBottom expects.
        image.flipVertically();
        return image;
    };
    // Frame 1 moves off-screen when its clip starts, frame 2 starts off-screen, frame 3 needs no clip.
    for (int frame = 1; frame <= 3; ++frame) {
        m_renderer->beginFrame({{64, 64}, {64, 64}});
        m_renderer->drawQuad(DrawState::color(), rectQuad({0, 0, 64, 64}, kWhite));
        // This square is drawn before the clip and dimmed later, so (4, 4) must read (128, 0, 0).
        // If the move off-screen lost what was already drawn, the red would be missing.
        m_renderer->drawQuad(DrawState::color(), rectQuad({0, 0, 8, 8}, kRed));   // before the clip
        if (frame < 3) {
            m_renderer->beginStencil(true);
            m_renderer->drawQuad(DrawState::color(), rectQuad({16, 16, 32, 32}));
            m_renderer->beginStencilContent();
        }
        m_renderer->drawQuad(DrawState::color(), rectQuad({0, 0, 64, 64}, {0, 0, 0, 127}));
        if (frame < 3)
            m_renderer->endStencil();
        // Drawn after the dimming, so it stays full red; it also shows that drawing after the clip
        // still reaches the window.
        m_renderer->drawQuad(DrawState::color(), rectQuad({56, 56, 8, 8}, kRed));  // after the clip
        m_renderer->endFrame();
        const Color4B centre = frame < 3 ? kWhite : kDimmed;
        expectProbes(readWindow(), {{32, 32, centre}, {40, 4, kDimmed}, {4, 4, {128, 0, 0, 255}}, {60, 60, kRed}},
                     "window frame " + std::to_string(frame));
    }
}

TEST_F(GLProbes, ScissorRectanglesClipInDesignUnits)
{
    // 64 x 64 design units on 128 x 128 pixels: one unit is two pixels.
    const Image image = render({64, 64}, 128, 128, {0, 0, 0, 1}, [&](Renderer& r) {
        r.pushScissor({8, 8, 16, 16});
        r.drawQuad(DrawState::color(), rectQuad({0, 0, 64, 64}, kRed));
        // A nested scissor is cut by the one around it: units 16 to 48 within 8 to 24 leave 16 to
        // 24, or pixels 32 to 48. That is why (47, 47) is green but (48, 47) and (60, 60) are
        // black.
        r.pushScissor({16, 16, 32, 32});
        r.drawQuad(DrawState::color(), rectQuad({0, 0, 64, 64}, {0, 255, 0, 255}));
        r.popScissor();
        r.popScissor();
        // With both scissors popped this square must appear outside their area, at pixels 100 to
        // 116.
        r.drawQuad(DrawState::color(), rectQuad({50, 50, 8, 8}, {0, 0, 255, 255}));
    });
    expectProbes(image,
                 {{16, 16, kRed}, {15, 16, kBlack}, {16, 15, kBlack}, {31, 40, kRed}, {47, 47, {0, 255, 0, 255}},
                  {32, 32, {0, 255, 0, 255}}, {48, 47, kBlack}, {47, 48, kBlack}, {108, 108, {0, 0, 255, 255}},
                  {60, 60, kBlack}},
                 "scissor");
}

TEST_F(GLProbes, CaptureRedrawsTheLastFrameAtTheDesignWidthAndSurvivesAPngRoundTrip)
{
    std::vector<Image> shots;
    // The same 750 x 1000 design is drawn at half and at one and a half times its size; the
    // capture must be 750 x 1000 pixels both times.
    for (Size pixels : {Size{375, 500}, Size{1125, 1500}}) {
        m_renderer->beginFrame({{750, 1000}, pixels});
        m_renderer->drawQuad(DrawState::color(), rectQuad({100, 200, 200, 100}, kRed));
        m_renderer->drawQuad(DrawState::color(), rectQuad({600, 900, 100, 50}, {0, 255, 0, 255}));
        // The clip leaves a 50-unit hole in the blue square's corner, black at (25, 25), so the
        // redraw has to repeat stencil work as well as plain quads.
        m_renderer->beginStencil(true);
        m_renderer->drawQuad(DrawState::color(), rectQuad({0, 0, 50, 50}));
        m_renderer->beginStencilContent();
        m_renderer->drawQuad(DrawState::color(), rectQuad({0, 0, 100, 100}, {0, 0, 255, 255}));
        m_renderer->endStencil();
        m_renderer->endFrame();
        shots.push_back(m_renderer->captureFrameImage());
        ASSERT_EQ(shots.back().width(), 750);
        ASSERT_EQ(shots.back().height(), 1000);
        expectProbes(shots.back(),
                     {{150, 250, kRed}, {650, 920, {0, 255, 0, 255}}, {400, 500, kBlack}, {25, 25, kBlack},
                      {75, 75, {0, 0, 255, 255}}},
                     "capture of a " + std::to_string(int(pixels.width)) + " px wide frame");
    }
    // The sizes asserted in the loop make it sound to compare 750 x 1000 x 4 bytes, and the match
    // must be exact, with no tolerance.
    EXPECT_EQ(std::memcmp(shots[0].data(), shots[1].data(), size_t(750) * 1000 * 4), 0)
        << "the window's size changed the capture";

    const std::string path = std::string(CLIENT_BINARY_DIR) + "/gl_capture_round_trip.png";
    // The last frame is still the 1125-pixel one, so the file is compared with shots[1].
    ASSERT_TRUE(m_renderer->captureFrame(path));
    const auto loaded = Image::load(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width(), 750);
    ASSERT_EQ(loaded->height(), 1000);
    EXPECT_EQ(std::memcmp(loaded->data(), shots[1].data(), size_t(750) * 1000 * 4), 0) << "PNG pixels differ";
    std::remove(path.c_str());
}
