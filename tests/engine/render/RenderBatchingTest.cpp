/*
 * Records draws through a renderer without a graphics backend and checks how many draw calls they
 * become. Draws go in between beginFrame and endFrame, neighbours with equal state merge, and
 * counts are read after the frame has ended. Further tests cover long batches, draws outside a
 * frame and stencils nested too deep. The rest check the inputs to batching: how a quad's corners
 * are computed, when it can be drawn texel for pixel, and which program a colour selects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/NullRenderer.h"

using namespace engine;

namespace {

// Shorthand for one submission, so a case can list just what differs. A {} in the blend place
// gives the enum's zero value and does not take the default below; the colour case mixes both
// forms and expects a single batch, so they have to resolve alike.
struct Draw {
    int texture;                 // index into the fixture's textures, -1: none
    Program program;
    BlendMode blend = BlendMode::Premultiplied;
    float grey = 0.4f;
    bool triangles = false;
    bool scissorFirst = false;   // push a scissor rectangle before this draw (popped at the end)
};

struct BatchCase {
    const char* name;
    std::vector<Draw> draws;
    size_t drawCalls;
};

// Holds one renderer and three textures. The textures are declared after the renderer, so these
// references are released before it is destroyed.
class RenderBatching : public ::testing::Test {
protected:
    RenderBatching()
    {
        m_textures.push_back(m_renderer.createTexture(Image(8, 8)));
        m_textures.push_back(m_renderer.createTexture(Image(8, 8)));
        m_textures.push_back(m_renderer.createTexture(Image(8, 8, {}, false)));   // straight alpha
    }

    void begin() { m_renderer.beginFrame({{750, 1334}, {375, 667}}); }

    // Turns the shorthand into a DrawState and submits either one triangle or one 10 by 10 quad.
    // Positions play no part in the counts, so every draw may use the same place.
    void submit(const Draw& d)
    {
        const DrawState state{d.texture < 0 ? nullptr : m_textures[d.texture].get(), d.program, d.blend, d.grey};
        if (d.triangles) {
            const Vertex tri[3] = {{{0, 0}, {0, 0}, {}}, {{10, 0}, {1, 0}, {}}, {{0, 10}, {0, 1}, {}}};
            m_renderer.drawTriangles(state, tri);
        } else {
            m_renderer.drawQuad(state, Quad::fromRect({}, {0, 0, 10, 10}, {0, 0, 1, 1}, {}));
        }
    }

    NullRenderer m_renderer;
    std::vector<std::shared_ptr<Texture>> m_textures;
};

} // namespace

TEST_F(RenderBatching, SplitsExactlyWhereTheStateChanges)
{
    constexpr auto T = Program::Texture, TC = Program::TextureColor, G = Program::Grey, C = Program::Color;
    // Going back to an earlier texture costs a third call, because draws are not reordered. Grey
    // strength splits a batch only under the Grey program. Texture 2 has straight alpha, so its
    // default blend resolves to Straight and matches the draw that asks for it.
    const BatchCase cases[] = {
        {"same texture, program and blend", {{0, T}, {0, T}, {0, T}}, 1},
        {"texture change", {{0, T}, {1, T}}, 2},
        {"texture back and forth", {{0, T}, {1, T}, {0, T}}, 3},
        {"program change", {{0, T}, {0, TC}}, 2},
        {"blend change", {{0, T}, {0, T, BlendMode::Additive}}, 2},
        {"grey strength change", {{0, G, {}, 0.4f}, {0, G, {}, 0.28f}}, 2},
        {"same grey strength", {{0, G, {}, 0.41f}, {0, G, {}, 0.41f}}, 1},
        {"grey strength ignored by other programs", {{0, TC, {}, 0.4f}, {0, TC, {}, 0.1f}}, 1},
        {"colour quads and triangles share a batch", {{-1, C}, {-1, C, {}, 0.4f, true}, {-1, C}}, 1},
        {"a straight texture resolves to the straight blend", {{2, T}, {2, T, BlendMode::Straight}}, 1},
        {"a scissor change splits", {{0, T}, {0, T, {}, 0.4f, false, true}}, 2},
    };
    for (const auto& c : cases) {
        begin();
        int pushed = 0;
        for (const Draw& d : c.draws) {
            if (d.scissorFirst) {
                m_renderer.pushScissor({0, 0, 100, 100});
                ++pushed;
            }
            submit(d);
        }
        // The cases share one renderer, so each push is undone before the frame ends and does not
        // reach the next case.
        while (pushed-- > 0)
            m_renderer.popScissor();
        m_renderer.endFrame();
        EXPECT_EQ(m_renderer.drawCallCount(), c.drawCalls) << c.name;
    }
}

TEST_F(RenderBatching, CountsQuadsAndTrianglesAndSplitsLongBatchesIntoChunks)
{
    // A small chunk makes the split visible with few draws: all 250 quads have the same state, so
    // the chunk size is the only thing that divides them.
    m_renderer.setChunkQuads(100);
    begin();
    for (int i = 0; i < 250; ++i)
        submit({0, Program::Texture});
    submit({-1, Program::Color, {}, 0.4f, true});
    m_renderer.endFrame();
    EXPECT_EQ(m_renderer.lastFrameStats().quads, 250u);
    EXPECT_EQ(m_renderer.lastFrameStats().triangles, 1u);
    EXPECT_EQ(m_renderer.drawCallCount(), 4u);   // 100 + 100 + 50 quads, then the triangle
}

TEST_F(RenderBatching, DropsDrawsOutsideAFrameAndKeepsFramesApart)
{
    // If this draw were kept, the first frame would count 2 quads.
    submit({0, Program::Texture});   // no frame yet
    begin();
    submit({0, Program::Texture});
    m_renderer.endFrame();
    EXPECT_EQ(m_renderer.lastFrameStats().quads, 1u);
    // An empty frame must report zeros, which shows that the counters start again with each frame.
    begin();
    m_renderer.endFrame();
    EXPECT_EQ(m_renderer.lastFrameStats().quads, 0u);
    EXPECT_EQ(m_renderer.drawCallCount(), 0u);
}

TEST_F(RenderBatching, AStencilPastTheLastBitDrawsItsContentUnclipped)
{
    begin();
    // Uses up all the stencil bits. These levels stay open, so the next one finds no bit left.
    for (int level = 0; level < ClipStack::kStencilLevels; ++level) {
        m_renderer.beginStencil(false);
        m_renderer.beginStencilContent();
    }
    m_renderer.beginStencil(true);
    submit({-1, Program::Color});            // stencil geometry of the unclipped level: not drawn
    m_renderer.beginStencilContent();
    submit({0, Program::Texture});           // its content is drawn
    m_renderer.endStencil();
    // The endStencil above closed the extra level alone; the levels with a bit are all still open.
    EXPECT_EQ(m_renderer.stencilDepth(), ClipStack::kStencilLevels);
    m_renderer.endFrame();
    // Just the content quad counts; the quad submitted as stencil geometry was dropped.
    EXPECT_EQ(m_renderer.lastFrameStats().quads, 1u);
}

TEST(RenderQuad, MapsCornersThroughTheWorldTransformWithTheTopEdgeOnTheTopTexels)
{
    AffineTransform world;
    world.a = 2;                 // scale x by 2, then move by (100, 50)
    world.tx = 100;
    world.ty = 50;
    const Quad q = Quad::fromRect(world, {0, 0, 10, 20}, {0.25f, 0.5f, 0.25f, 0.5f}, {1, 2, 3, 4});
    // Corners run bottom-left, bottom-right, top-left, top-right. The local corner (10, 20) maps
    // to (10 * 2 + 100, 20 + 50) = (120, 70).
    const Vec2 expectedPos[4] = {{100, 50}, {120, 50}, {100, 70}, {120, 70}};
    // v grows downwards in the texture while y grows upwards, so the bottom corners take the
    // larger v, 0.5 + 0.5 = 1.
    const Vec2 expectedUv[4] = {{0.25f, 1.0f}, {0.5f, 1.0f}, {0.25f, 0.5f}, {0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.corners[i].position, expectedPos[i]) << "corner " << i;
        EXPECT_EQ(q.corners[i].uv, expectedUv[i]) << "corner " << i;
        EXPECT_EQ(q.corners[i].color, (Color4B{1, 2, 3, 4}));
    }
}

TEST(RenderQuad, KnowsWhenItPutsOneTexelOnEachWholePixel)
{
    const Size texture{256, 256};
    const Rect cell{0.25f, 0.5f, 0.25f, 0.25f};   // a 64 x 64 texel cell at (64, 128)
    // Maps x = 10 to 90 and x = 74 to 26. Both are whole pixels, so mirroring keeps one texel on
    // each pixel.
    AffineTransform mirrored;
    mirrored.a = -1;
    mirrored.tx = 100;
    // A quarter turn also lands on whole pixels, yet it is expected to count as not exact.
    AffineTransform rotated;
    rotated.a = 0, rotated.b = 1, rotated.c = -1, rotated.d = 0;
    struct Case {
        const char* name;
        Quad quad;
        Vec2 pixelScale;
        bool exact;
    };
    // Size and origin are judged in pixels, after pixelScale: 128 units at a scale of 0.5 are 64
    // pixels for 64 texels, while 64 units become 32 pixels and fail. A cell starting at 0.251
    // begins at texel 64.256, between two texels.
    const Case cases[] = {
        {"whole pixels, one texel each", Quad::fromRect({}, {10, 20, 64, 64}, cell, {}), {1, 1}, true},
        {"half a pixel off", Quad::fromRect({}, {10.5f, 20, 64, 64}, cell, {}), {1, 1}, false},
        {"scaled", Quad::fromRect({}, {10, 20, 128, 64}, cell, {}), {1, 1}, false},
        {"mirrored", Quad::fromRect(mirrored, {10, 20, 64, 64}, cell, {}), {1, 1}, true},
        {"rotated", Quad::fromRect(rotated, {10, 20, 64, 64}, cell, {}), {1, 1}, false},
        {"texels between texture pixels", Quad::fromRect({}, {10, 20, 64, 64}, {0.251f, 0.5f, 0.25f, 0.25f}, {}), {1, 1}, false},
        {"design units of half a pixel", Quad::fromRect({}, {10, 20, 128, 128}, cell, {}), {0.5f, 0.5f}, true},
        {"drawable smaller than the design", Quad::fromRect({}, {10, 20, 64, 64}, cell, {}), {0.5f, 0.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.quad.mapsTexelsOntoPixels(c.pixelScale, texture), c.exact) << c.name;
}

TEST(RenderDrawState, PicksTheTextureOnlyProgramForUntintedOpaqueSprites)
{
    const Texture texture(4, 4, true);
    // Plain opaque white leaves the texture unchanged, so vertex colour can be skipped. An alpha
    // of 254 or one channel below 255 is enough to need it.
    EXPECT_EQ(DrawState::forTexture(&texture, {255, 255, 255, 255}).program, Program::Texture);
    EXPECT_EQ(DrawState::forTexture(&texture, {255, 255, 255, 254}).program, Program::TextureColor);
    EXPECT_EQ(DrawState::forTexture(&texture, {255, 0, 255, 255}).program, Program::TextureColor);
}
