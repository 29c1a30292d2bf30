/*
 * Tracks nested scissor rectangles and stencil levels, and converts design coordinates to pixels
 * and clip space, all without a renderer. ClipStack answers each push, begin, pop and end with the
 * command to apply next, or with an empty optional when there is nothing to change. Stencil levels
 * need a fixed order: beginStencil, then beginContent, then endStencil. Projection is a plain
 * calculation on a design size and a pixel size.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/render/ClipStack.h"
#include "engine/render/Projection.h"

using namespace engine;

TEST(RenderClip, NestedScissorsClipToTheIntersectionAndPopsRestore)
{
    struct Case {
        const char* name;
        std::vector<Rect> pushes;
        Rect expected;
    };
    // Three levels overlap in x from 50 to 70 and in y from 30 to 40, giving 20 by 10. Disjoint
    // rectangles give zero size at a corner of the outer one, and a larger push inside cannot
    // widen that again.
    const Case cases[] = {
        {"one rectangle", {{10, 20, 100, 50}}, {10, 20, 100, 50}},
        {"inner inside outer", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {10, 10, 20, 20}},
        {"overlap", {{0, 0, 100, 100}, {50, 60, 100, 100}}, {50, 60, 50, 40}},
        {"three levels", {{0, 0, 100, 100}, {50, 0, 100, 100}, {0, 30, 70, 10}}, {50, 30, 20, 10}},
        {"disjoint gives an empty rectangle", {{0, 0, 10, 10}, {20, 20, 5, 5}}, {10, 10, 0, 0}},
        {"inside an empty one stays empty", {{0, 0, 10, 10}, {20, 20, 5, 5}, {0, 0, 100, 100}}, {10, 10, 0, 0}},
    };
    for (const auto& c : cases) {
        ClipStack clip;
        // Holds the scissor as it was before each push, starting with none, so entry i - 1 is what
        // pop i has to bring back.
        std::vector<std::optional<Rect>> seen{std::nullopt};
        for (const Rect& r : c.pushes) {
            const ScissorCommand command = clip.pushScissor(r);
            // Holds for an empty rectangle too: it must clip everything, not switch clipping off.
            EXPECT_TRUE(command.enabled) << c.name;
            seen.push_back(clip.scissor());
        }
        EXPECT_EQ(clip.scissor(), c.expected) << c.name;
        for (size_t i = c.pushes.size(); i > 0; --i) {
            const auto command = clip.popScissor();
            ASSERT_TRUE(command) << c.name;
            EXPECT_EQ(clip.scissor(), seen[i - 1]) << c.name << " after pop " << i;
            // The last pop has no outer rectangle to return to, so its command turns the scissor
            // off.
            EXPECT_EQ(command->enabled, i > 1) << c.name;
        }
        EXPECT_FALSE(clip.popScissor()) << c.name << ": unbalanced pop";
    }
}

TEST(RenderClip, StencilLevelsUseOneBitEachAndTestEveryLevelForContent)
{
    ClipStack clip;
    const auto outer = clip.beginStencil(false, std::nullopt);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->phase, StencilPhase::Write);
    EXPECT_EQ(outer->bit, 1);
    EXPECT_TRUE(outer->clearBit);
    // Without an alpha threshold the command carries a negative one, which no alpha value falls
    // below.
    EXPECT_LT(outer->alphaThreshold, 0);
    const auto outerContent = clip.beginContent();
    ASSERT_TRUE(outerContent);
    EXPECT_EQ(outerContent->phase, StencilPhase::Content);
    EXPECT_EQ(outerContent->ref, 1);
    EXPECT_EQ(outerContent->mask, 1);

    const auto inner = clip.beginStencil(true, 0.5f);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->bit, 2);
    EXPECT_FLOAT_EQ(inner->alphaThreshold, 0.5f);
    const auto innerContent = clip.beginContent();
    ASSERT_TRUE(innerContent);
    EXPECT_EQ(innerContent->ref, 1);      // inside the outer stencil, outside the inner (inverted) one
    // The mask covers both bits, 1 + 2 = 3, while ref leaves out the inverted level's bit: content
    // shows where bit 1 is set and bit 2 is not.
    EXPECT_EQ(innerContent->mask, 3);

    // Ending the inner level gives back the outer content state. clearBit is false because that
    // bit still holds the outer shape.
    const auto back = clip.endStencil();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->phase, StencilPhase::Content);
    EXPECT_EQ(back->ref, 1);
    EXPECT_EQ(back->mask, 1);
    EXPECT_FALSE(back->clearBit);
    const auto off = clip.endStencil();
    ASSERT_TRUE(off);
    EXPECT_EQ(off->phase, StencilPhase::Off);
    EXPECT_FALSE(clip.endStencil());
}

TEST(RenderClip, AStencilLevelPastTheLastBitIsNotClippedAndDropsItsGeometry)
{
    ClipStack clip;
    for (int i = 0; i < ClipStack::kStencilLevels; ++i) {
        // Even values of i are inverted, so the odd ones set bits in ref: 2 + 8 + 32 + 128 = 170,
        // which is 0xAA.
        ASSERT_TRUE(clip.beginStencil(i % 2 == 0, std::nullopt));
        ASSERT_TRUE(clip.beginContent());
    }
    EXPECT_FALSE(clip.beginStencil(false, std::nullopt));
    // Draws are dropped just between beginStencil and beginContent of the extra level, as its
    // shape has no bit to go to.
    EXPECT_TRUE(clip.dropsDraws());
    EXPECT_FALSE(clip.beginContent());
    EXPECT_FALSE(clip.dropsDraws());
    // The extra level has to be ended like any other, but it changes no state, so no command comes
    // back.
    EXPECT_FALSE(clip.endStencil());
    const StencilCommand state = clip.stencilCommand();
    EXPECT_EQ(state.phase, StencilPhase::Content);
    EXPECT_EQ(state.mask, 0xFF);
    EXPECT_EQ(state.ref, 0xAA);     // levels 2, 4, 6 and 8 are not inverted
}

TEST(RenderProjection, MapsDesignRectanglesToPixelRectangles)
{
    struct Case {
        Size design, pixels;
        Rect rect;
        PixelRect expected;
    };
    // Edges are rounded and the size is their difference. In the third case the scale is 2: the
    // left edge 0.8 goes to 1 and the right edge 20.8 to 21, so the width is 20.
    const Case cases[] = {
        {{750, 1334}, {750, 1334}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {{750, 1334}, {375, 667}, {100, 200, 300, 400}, {50, 100, 150, 200}},
        {{750, 1000}, {1500, 2000}, {0.4f, 0.6f, 10, 10}, {1, 1, 20, 20}},   // edges round to the nearest pixel
        {{100, 100}, {100, 100}, {-50, 90, 100, 50}, {0, 90, 50, 10}},        // clamped to the framebuffer
        {{100, 100}, {100, 100}, {200, 200, 10, 10}, {100, 100, 0, 0}},
        {{0, 0}, {100, 100}, {0, 0, 10, 10}, {0, 0, 0, 0}},                    // no design area: nothing
    };
    for (const auto& c : cases) {
        const PixelRect r = Projection{c.design, c.pixels}.toPixels(c.rect);
        EXPECT_EQ(r, c.expected) << c.rect.minX() << "," << c.rect.minY() << " in " << c.design.width << "x"
                                 << c.design.height << " -> " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

TEST(RenderProjection, PutsTheDesignCornersOnTheClipSpaceCorners)
{
    const auto p = Projection{{750, 1334}, {375, 667}}.clipScaleOffset();
    // p holds the x and y scale, then the x and y offset. The design's centre must land on 0, and
    // the pixel size has no influence on the result.
    const auto clip = [&](float x, float y) { return std::pair{x * p[0] + p[2], y * p[1] + p[3]}; };
    EXPECT_EQ(clip(0, 0), (std::pair{-1.f, -1.f}));
    EXPECT_EQ(clip(750, 1334), (std::pair{1.f, 1.f}));
    EXPECT_EQ(clip(375, 667), (std::pair{0.f, 0.f}));
}
