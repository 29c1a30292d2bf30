/*
 * Draws single sprites through DrawRecorder and checks where the quad lies, which texels its
 * corners show, and which program and vertex colour are used. Most tests are tables of frames
 * whose expected corners go through expectQuad, which matches vertices by position, so the order
 * of vertices and triangles is left open. Positions have y going up, while texture coordinates
 * have v going down from the top of the picture, except for render targets.
 */
#include <gtest/gtest.h>

#include <array>

#include "DrawRecorder.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// Both members describe the same four corners: uv[i] belongs to the i-th corner of quad, in the
// order given below.
struct Corners {
    Rect quad;                    // where the picture lies in the sprite's space
    std::array<Vec2, 4> uv;       // bottom-left, bottom-right, top-left, top-right
};

void expectNear(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// Draws the sprite, anchored at its lower left at the origin, and compares its one quad.
void expectQuad(Sprite& sprite, const Corners& expected, const std::string& what)
{
    // This changes the caller's sprite. With the default anchor in the middle, the quad would
    // start at minus half the size instead of at the expected origin.
    sprite.setAnchorPoint({0, 0});
    DrawRecorder renderer;
    renderer.drawFrame(sprite);
    const auto draws = renderer.draws();
    // A failed ASSERT leaves only this helper, so the caller's loop goes on with its next case.
    ASSERT_EQ(draws.size(), 1u) << what;
    const auto& v = draws[0].vertices;
    ASSERT_EQ(v.size(), 6u) << what;
    // Two triangles over the corners bottom-left, bottom-right, top-left, top-right.
    const Rect& q = expected.quad;
    const Vec2 positions[4] = {{q.minX(), q.minY()}, {q.maxX(), q.minY()}, {q.minX(), q.maxY()}, {q.maxX(), q.maxY()}};
    // Six vertices cover four corners, so two corners occur twice; the first vertex found at a
    // corner is the one compared.
    for (int corner = 0; corner < 4; ++corner) {
        bool found = false;
        for (const Vertex& vertex : v)
            if (std::abs(vertex.position.x - positions[corner].x) < 1e-4 &&
                std::abs(vertex.position.y - positions[corner].y) < 1e-4) {
                expectNear(vertex.uv, expected.uv[corner], what + " uv of corner " + std::to_string(corner));
                found = true;
                break;
            }
        EXPECT_TRUE(found) << what << ": no vertex at corner " << corner;
    }
}

} // namespace

TEST(SpriteGeometry, AtlasFramesMapToTheirTexelsWhateverRotationTrimAndFlip)
{
    // A 100 x 50 atlas; the frame's upright picture is 20 x 30 at (10, 5) from the top-left.
    const auto texture = std::make_shared<Texture>(100, 50, true);
    // Texels divided by the atlas size: x from 10 / 100 to 30 / 100, y from 5 / 50 at the top to
    // 35 / 50 at the bottom.
    const Vec2 bl{0.1f, 0.7f}, br{0.3f, 0.7f}, tl{0.1f, 0.1f}, tr{0.3f, 0.1f};
    // Rotated, the picture lies turned clockwise across 30 x 20 texels: its bottom-left is the stored top-left.
    const Vec2 rbl{0.1f, 0.1f}, rbr{0.1f, 0.5f}, rtl{0.4f, 0.1f}, rtr{0.4f, 0.5f};
    struct Case {
        const char* name;
        bool rotated;
        Vec2 offset;
        Size original;
        bool flipX, flipY;
        Size contentSize;
        Corners expected;
    };
    // The trimmed quad starts at ((40 - 20) / 2 + 3, (50 - 30) / 2 - 4) = (13, 6). A flip mirrors
    // the offset as well as the texels: x becomes 10 - 3 = 7, y becomes 10 + 4 = 14. An empty
    // original size means untrimmed, so the content size is the frame's own.
    const Case cases[] = {
        {"plain", false, {}, {}, false, false, {20, 30}, {{0, 0, 20, 30}, {bl, br, tl, tr}}},
        {"flipped x", false, {}, {}, true, false, {20, 30}, {{0, 0, 20, 30}, {br, bl, tr, tl}}},
        {"flipped y", false, {}, {}, false, true, {20, 30}, {{0, 0, 20, 30}, {tl, tr, bl, br}}},
        {"rotated", true, {}, {}, false, false, {20, 30}, {{0, 0, 20, 30}, {rbl, rbr, rtl, rtr}}},
        {"rotated, flipped x", true, {}, {}, true, false, {20, 30}, {{0, 0, 20, 30}, {rbr, rbl, rtr, rtl}}},
        // Trimmed from 40 x 50, its centre 3 right of and 4 below the untrimmed centre.
        {"trimmed", false, {3, -4}, {40, 50}, false, false, {40, 50}, {{13, 6, 20, 30}, {bl, br, tl, tr}}},
        {"trimmed, flipped x", false, {3, -4}, {40, 50}, true, false, {40, 50}, {{7, 6, 20, 30}, {br, bl, tr, tl}}},
        {"trimmed, flipped y", false, {3, -4}, {40, 50}, false, true, {40, 50}, {{13, 14, 20, 30}, {tl, tr, bl, br}}},
        {"rotated and trimmed", true, {3, -4}, {40, 50}, false, false, {40, 50}, {{13, 6, 20, 30}, {rbl, rbr, rtl, rtr}}},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {10, 5, 20, 30}, c.rotated, c.offset, c.original));
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        EXPECT_EQ(sprite->getContentSize(), c.contentSize) << c.name;
        EXPECT_EQ(sprite->getScaleX(), 1) << c.name << ": flipping leaves the scale alone";
        expectQuad(*sprite, c.expected, c.name);
    }
}

TEST(SpriteGeometry, RenderTargetTexturesAreSampledBottomUp)
{
    auto sprite = Sprite::createWithTexture(std::make_shared<Texture>(10, 10, true, true));
    // The bottom corners have v 0 and the top ones v 1, the reverse of an ordinary texture.
    expectQuad(*sprite, {{0, 0, 10, 10}, {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}}, "flipped texture");
}

TEST(SpriteGeometry, CropFractionCutsPictureAndTexelsAlike)
{
    const auto texture = std::make_shared<Texture>(100, 50, true);
    struct Case {
        const char* name;
        bool rotated;
        Rect crop;
        Corners expected;
    };
    // The crop is in fractions of the upright picture, with y from the bottom. The top third
    // starts at 30 * 2 / 3 = 20 and shows the stored rows 5 to 15, so v runs from 0.1 to 0.3. For
    // the rotated frame, half the width is 10 texels of v, and u keeps its full range.
    const Case cases[] = {
        {"left half", false, {0, 0, 0.5f, 1}, {{0, 0, 10, 30}, {Vec2{0.1f, 0.7f}, Vec2{0.2f, 0.7f}, Vec2{0.1f, 0.1f}, Vec2{0.2f, 0.1f}}}},
        {"top third", false, {0, 2.0f / 3, 1, 1.0f / 3}, {{0, 20, 20, 10}, {Vec2{0.1f, 0.3f}, Vec2{0.3f, 0.3f}, Vec2{0.1f, 0.1f}, Vec2{0.3f, 0.1f}}}},
        // Rotated, the picture's width runs down the texture.
        {"rotated left half", true, {0, 0, 0.5f, 1}, {{0, 0, 10, 30}, {Vec2{0.1f, 0.1f}, Vec2{0.1f, 0.3f}, Vec2{0.4f, 0.1f}, Vec2{0.4f, 0.3f}}}},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {10, 5, 20, 30}, c.rotated));
        sprite->setCropFraction(c.crop);
        expectQuad(*sprite, c.expected, c.name);
    }
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setCropFraction({0, 0, 0, 1});
    DrawRecorder renderer;
    renderer.drawFrame(*sprite);
    EXPECT_TRUE(renderer.draws().empty()) << "an empty crop draws nothing";
}

TEST(SpriteGeometry, EmptySpriteHasNoSizeDrawsNothingAndHostsFrames)
{
    auto sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), Size{});
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    DrawRecorder renderer;
    renderer.drawFrame(*sprite);
    EXPECT_TRUE(renderer.draws().empty());

    const auto frame = SpriteFrame::create(std::make_shared<Texture>(64, 64, true), {0, 0, 32, 16});
    sprite->setSpriteFrame(frame);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
    // The sprite had no size of its own and takes over that of the frame.
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
    renderer.drawFrame(*sprite);
    EXPECT_EQ(renderer.draws().size(), 1u);
}

TEST(SpriteGeometry, TintAndOpacityPickTheProgramAndTheVertexColour)
{
    auto sprite = Sprite::createWithTexture(std::make_shared<Texture>(8, 8, true));
    DrawRecorder renderer;
    renderer.drawFrame(*sprite);
    EXPECT_EQ(renderer.draws().at(0).command.program, Program::Texture);

    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    renderer.drawFrame(*sprite);
    // draws() returns a new vector, so the entry is copied out before that vector is gone. at()
    // throws if nothing was drawn, which fails the test instead of reading past the end.
    const auto draw = renderer.draws().at(0);
    EXPECT_EQ(draw.command.program, Program::TextureColor);
    // Red stays 255 next to an alpha of 128: the vertex colour is not premultiplied.
    EXPECT_EQ(draw.vertices[0].color, (Color4B{255, 0, 0, 128}));
}
