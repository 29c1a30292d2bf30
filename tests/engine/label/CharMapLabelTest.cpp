/*
 * Checks a label that takes its characters from a picture of equal cells: which characters get a
 * cell, how large the label becomes, and which vertices, texture coordinates and programs reach
 * the renderer. The size comes from the cell count alone, while drawing also needs the texture.
 * Tests that draw do so through RecordingRenderer, which keeps the last frame's vertices and
 * commands for reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/CharMapLabel.h"
#include "engine/label/LabelTestSupport.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A 150 x 38 map of 15 x 19 cells: ten columns, two rows, '0' to 'C'.
std::shared_ptr<CharMapLabel> levelDigits(std::string text)
{
    // No first character is passed, so the map starts at the default '0'. With 20 cells the last
    // one is '0' + 19 = 'C'.
    return CharMapLabel::createWithTexture(std::move(text), std::make_shared<Texture>(150, 38, true), 15, 19);
}

} // namespace

TEST(CharMapLabel, SkipsCharactersOutsideTheMapAndTakesCellsRowByRow)
{
    const struct {
        const char* name;
        std::string text;
        float spacing;
        size_t cells;
        // Cells times 15 plus the spacing in each gap: "999" at -2 gives 3 * 15 - 2 * 2 = 41. A
        // single cell has no gap, so spacing 5 leaves it at 15.
        float width;
    } cases[] = {
        {"digits", "100", 0, 3, 45},
        {"unknown characters are skipped", "1a2 -3\xff", 0, 3, 45},
        {"the last cell of the second row", "C", 0, 1, 15},
        {"beyond the last cell", "D", 0, 0, 0},
        {"negative letter spacing", "999", -2, 3, 41},
        {"spacing only between cells", "7", 5, 1, 15},
        {"nothing", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto label = levelDigits(c.text);
        label->setLetterSpacing(c.spacing);
        EXPECT_EQ(label->getCellCount(), c.cells) << c.name;
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << c.name;
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.cells ? 19.f : 0.f) << c.name;
        // The dump keeps the skipped characters too.
        EXPECT_EQ(label->dumpText(), c.text) << c.name;
    }
}

TEST(CharMapLabel, DrawsEachCellFromItsPlaceInThePicture)
{
    RecordingRenderer renderer;
    auto label = levelDigits("3A");                       // '3': row 0, column 3; 'A': row 1, column 7
    // With the anchor at the corner, vertex positions equal the label's own coordinates.
    label->setAnchorPoint({0, 0});
    label->setLetterSpacing(1);
    EXPECT_EQ(renderer.frame(*label).quads, 2u);
    const auto& v = renderer.lastFrame().vertices();
    ASSERT_EQ(v.size(), 8u);
    // The second cell starts at 15 + 1 spacing = 16 and is cut at 7 * 15 = 105 of 150. Row 1
    // begins at 19 of 38, so its top is at 0.5.
    const struct {
        float x0, u0, vTop;
    } cells[] = {{0, 45 / 150.f, 0}, {16, 105 / 150.f, 0.5f}};
    for (size_t i = 0; i < 2; ++i) {
        // Each quad has four vertices, bottom left first and top right last. Texture v grows
        // downwards, so the top has the smaller value.
        const Vertex& bottomLeft = v[i * 4], &topRight = v[i * 4 + 3];
        EXPECT_FLOAT_EQ(bottomLeft.position.x, cells[i].x0);
        EXPECT_FLOAT_EQ(topRight.position.x, cells[i].x0 + 15);
        EXPECT_FLOAT_EQ(topRight.position.y, 19);
        EXPECT_FLOAT_EQ(bottomLeft.uv.x, cells[i].u0);
        EXPECT_FLOAT_EQ(topRight.uv.x, cells[i].u0 + 0.1f);
        EXPECT_FLOAT_EQ(topRight.uv.y, cells[i].vTop);
        EXPECT_FLOAT_EQ(bottomLeft.uv.y, cells[i].vTop + 0.5f);
    }
}

TEST(CharMapLabel, TintsLikeASpriteAndGreysWithTheGreyProgram)
{
    RecordingRenderer renderer;
    auto label = levelDigits("42");
    label->setColor({255, 0, 0});
    renderer.frame(*label);
    EXPECT_EQ(renderer.programs(), std::vector<Program>{Program::TextureColor});
    // The tint travels in the vertices; turning grey changes the program instead.
    EXPECT_EQ(renderer.lastFrame().vertices()[0].color, (Color4B{255, 0, 0, 255}));

    label->setGrey(true);
    renderer.frame(*label);
    EXPECT_EQ(renderer.programs(), std::vector<Program>{Program::Grey});
}

TEST(CharMapLabel, AMissingPictureDrawsNothingButKeepsItsSize)
{
    RecordingRenderer renderer;
    auto label = CharMapLabel::create("123", "missing/numbers.png", 15, 19);
    EXPECT_EQ(label->getContentSize(), (Size{45, 19}));
    EXPECT_EQ(renderer.frame(*label).quads, 0u);
}
