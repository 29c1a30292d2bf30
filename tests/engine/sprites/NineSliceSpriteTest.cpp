/*
 * Compares the cells that NineSliceSprite computes with rectangles and texture coordinates worked
 * out by hand, without drawing anything. Centre rectangles are given in the picture's space, with
 * y from the top, while cell rectangles have y going up from the node's lower left, so the bottom
 * inset is the picture's height less the centre's y and height. Cells are looked up by their
 * origin, which leaves their order in the list open.
 */
#include <gtest/gtest.h>

#include "engine/sprites/NineSliceSprite.h"

using namespace engine;

namespace {

// Finds the cell whose node rectangle starts at `origin`.
const TexturedRect* cellAt(const std::vector<TexturedRect>& cells, Vec2 origin)
{
    // The result points into the caller's vector, which must stay alive and unchanged while it is
    // used. It is null if no cell starts there, so the tests assert on it before reading.
    for (const auto& cell : cells)
        if (std::abs(cell.rect.minX() - origin.x) < 1e-3 && std::abs(cell.rect.minY() - origin.y) < 1e-3)
            return &cell;
    return nullptr;
}

void expectRect(const Rect& actual, const Rect& expected, const std::string& what)
{
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3) << what;
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3) << what;
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3) << what;
}

} // namespace

TEST(NineSliceSprite, CornersKeepTheirSizeEdgesStretchOneWayAndTheCentreBoth)
{
    // The standard list board: 53 x 53, centre 21 x 22 at (16, 15) from the top-left, so
    // the insets are left 16, right 16, top 15, bottom 16.
    const auto texture = std::make_shared<Texture>(53, 53, true);
    // The natural size, two enlargements, and 33 x 40, which is barely above the 32 x 31 that the
    // insets take and leaves a centre of 1 x 9.
    for (Size preferred : {Size{53, 53}, Size{200, 80}, Size{600, 400}, Size{33, 40}}) {
        auto panel = NineSliceSprite::createWithSpriteFrame(SpriteFrame::wholeTexture(texture), {16, 15, 21, 22}, preferred);
        const std::string what = std::to_string(preferred.width) + " x " + std::to_string(preferred.height);
        EXPECT_EQ(panel->getContentSize(), preferred) << what;
        const auto cells = panel->getCells();
        ASSERT_EQ(cells.size(), 9u) << what;
        const float w = preferred.width, h = preferred.height;
        struct Expected {
            const char* cell;
            Rect rect;
            Vec2 uvBottomLeft, uvTopRight;   // texels / 53, v from the top
        };
        // At 200 x 80 the top-right corner starts at (184, 65) and the centre is 168 x 49, while
        // the texels stay the same for every size. v grows downwards, so the bottom-left corner
        // runs from 53 up to 37.
        const Expected expected[] = {
            {"bottom-left corner", {0, 0, 16, 16}, {0, 53}, {16, 37}},
            {"top-right corner", {w - 16, h - 15, 16, 15}, {37, 15}, {53, 0}},
            {"top-left corner", {0, h - 15, 16, 15}, {0, 15}, {16, 0}},
            {"bottom edge", {16, 0, w - 32, 16}, {16, 53}, {37, 37}},
            {"left edge", {0, 16, 16, h - 31}, {0, 37}, {16, 15}},
            {"centre", {16, 16, w - 32, h - 31}, {16, 37}, {37, 15}},
        };
        for (const auto& e : expected) {
            const TexturedRect* cell = cellAt(cells, e.rect.origin);
            ASSERT_NE(cell, nullptr) << what << " " << e.cell;
            expectRect(cell->rect, e.rect, what + " " + e.cell);
            // Entry 0 of uv is the cell's bottom-left and entry 3 its top-right; multiplying by
            // the texture's size turns the fractions back into texels.
            EXPECT_NEAR(cell->uv[0].x * 53, e.uvBottomLeft.x, 1e-3) << what << " " << e.cell;
            EXPECT_NEAR(cell->uv[0].y * 53, e.uvBottomLeft.y, 1e-3) << what << " " << e.cell;
            EXPECT_NEAR(cell->uv[3].x * 53, e.uvTopRight.x, 1e-3) << what << " " << e.cell;
            EXPECT_NEAR(cell->uv[3].y * 53, e.uvTopRight.y, 1e-3) << what << " " << e.cell;
        }
    }
}

TEST(NineSliceSprite, FractionalInsetsAndSourceRectsAreHonoured)
{
    // The message board: 750 x 447, centre 33 x 48 at (369, 230), in a 1024-wide texture at (100, 50).
    const auto texture = std::make_shared<Texture>(1024, 512, true);
    auto board = NineSliceSprite::createWithSpriteFrame(SpriteFrame::create(texture, {100, 50, 750, 447}),
                                                     {369.5f, 230.25f, 33, 48}, {800, 600});
    const auto cells = board->getCells();
    ASSERT_EQ(cells.size(), 9u);
    // The insets come to bottom 168.75, right 347.5 and top 230.25. Rounding any of them to whole
    // units would move the cells beyond the tolerance.
    const float bottom = 447 - 230.25f - 48, right = 750 - 369.5f - 33, top = 230.25f;
    const TexturedRect* corner = cellAt(cells, {0, 0});
    ASSERT_NE(corner, nullptr);
    expectRect(corner->rect, {0, 0, 369.5f, bottom}, "bottom-left");
    // The frame starts at (100, 50) in the texture, so its texels are shifted by that: the corner
    // ends at x 469.5 and, counted from the top, at y 328.25.
    EXPECT_NEAR(corner->uv[3].x * 1024, 100 + 369.5f, 1e-2);
    EXPECT_NEAR(corner->uv[3].y * 512, 50 + 447 - bottom, 1e-2);
    const TexturedRect* topRight = cellAt(cells, {800 - right, 600 - top});
    ASSERT_NE(topRight, nullptr);
    expectRect(topRight->rect, {800 - right, 600 - top, right, top}, "top-right");
}

TEST(NineSliceSprite, TooSmallSizesShrinkTheCornersInProportion)
{
    const auto texture = std::make_shared<Texture>(30, 30, true);
    // The left and right insets are 10 each but the width is only 10, so both are scaled by 10 /
    // 20 to 5. The height of 30 still fits top 5, centre 10 and bottom 15, which gives two columns
    // of three rows.
    auto panel = NineSliceSprite::createWithSpriteFrame(SpriteFrame::wholeTexture(texture), {10, 5, 10, 10}, {10, 30});
    const auto cells = panel->getCells();
    ASSERT_EQ(cells.size(), 6u) << "no centre column is left";
    const TexturedRect* left = cellAt(cells, {0, 0});
    const TexturedRect* right = cellAt(cells, {5, 0});
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->rect.size.width, 5, 1e-4);
    EXPECT_NEAR(right->rect.size.width, 5, 1e-4);
    EXPECT_NEAR(right->uv[1].x, 1, 1e-4) << "the right column still shows the right inset's texels";
}

TEST(NineSliceSprite, RotatedAndTrimmedFramesKeepTheirTexelsInTheirCells)
{
    // A 12 x 12 picture stored turned in a 64 x 64 atlas at (10, 20), centre 4 x 4 at (4, 4).
    const auto texture = std::make_shared<Texture>(64, 64, true);
    auto rotated = NineSliceSprite::createWithSpriteFrame(SpriteFrame::create(texture, {10, 20, 12, 12}, true),
                                                       {4, 4, 4, 4}, {100, 100});
    const auto rotatedCells = rotated->getCells();
    const TexturedRect* corner = cellAt(rotatedCells, {0, 0});
    ASSERT_NE(corner, nullptr);
    // The upright bottom-left texel is the stored top-left one; the picture's x runs down the texture.
    EXPECT_NEAR(corner->uv[0].x * 64, 10, 1e-3);
    EXPECT_NEAR(corner->uv[0].y * 64, 20, 1e-3);
    // The left inset of 4 is a step in the texture's y, from 20 to 24, because the picture is
    // turned.
    EXPECT_NEAR(corner->uv[1].y * 64, 24, 1e-3);

    // Trimmed to its middle 8 x 8 of 12 x 12: the corner cells are only partly covered.
    auto trimmed = NineSliceSprite::createWithSpriteFrame(
        SpriteFrame::create(texture, {0, 0, 8, 8}, false, {}, {12, 12}), {4, 4, 4, 4}, {100, 100});
    const auto cells = trimmed->getCells();
    ASSERT_EQ(cells.size(), 9u);
    // Trimming took (12 - 8) / 2 = 2 from each side. The bottom-left corner cell spans 0 to 4 and
    // isn't stretched, so its picture starts at 2 and covers 2 x 2.
    const TexturedRect* bottomLeft = cellAt(cells, {2, 2});
    ASSERT_NE(bottomLeft, nullptr);
    expectRect(bottomLeft->rect, {2, 2, 2, 2}, "the covered part of the corner");
}
