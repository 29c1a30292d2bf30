/*
 * Builds a card face from a record and checks that plain and greyed drawing both show its layers
 * in the right places. The fixture writes solid-colour PNGs into a temporary folder, points a
 * Files object at it and makes a ResourceContext on the GL renderer current, so the face created
 * afterwards finds these pictures. The test then draws the face off-screen and probes one point
 * per layer and one outside.
 */
#include <gtest/gtest.h>

#include <string>

#include "GLPixelProbe.h"
#include "GLTestContext.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourceContext.h"

using namespace engine;

namespace {

// A 48 x 48 blue shadow, a 40 x 40 red quality background and a 16 x 16 yellow picture,
// drawn centred in a 64 x 64 target over black.
class FaceProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        GLTestContext& gl = GLTestContext::instance();
        if (!gl.ok())
            FAIL() << gl.error();
        m_files.setSearchPaths({m_dir.path()});
        m_context = std::make_unique<ResourceContext>(gl.renderer(), m_files);
        m_context->makeCurrent();
        write("uiCardBg/card_face_shadow.png", 48, {0, 0, 255, 255});
        write("uiCardBg/card_face_bg_2.png", 40, {255, 0, 0, 255});
        write("cardLicense/card_2_5_face.png", 16, {255, 255, 0, 255});
    }
    // The context was built on m_files and the shared renderer, so it goes first, while both still
    // exist.
    void TearDown() override { m_context.reset(); }

    void write(const std::string& path, int side, Color4B color)
    {
        m_dir.write(path, "");
        // A failed ASSERT leaves just this helper, but gtest still counts it as fatal and skips
        // the test body.
        ASSERT_TRUE(Image(side, side, color, false).savePng(m_dir / path));
    }

    static Image draw(Node& face)
    {
        return renderOffscreen(GLTestContext::instance().renderer(), {64, 64}, 64, 64, {0, 0, 0, 1},
                               [&](Renderer& renderer) { face.visit(renderer, AffineTransform::identity(), true); });
    }

    TempDir m_dir;
    Files m_files;
    std::unique_ptr<ResourceContext> m_context;
};

}  // namespace

TEST_F(FaceProbe, AGreyFaceDrawsEveryLayerInGrey)
{
    for (const bool grey : {false, true}) {
        // The record matches the files written in SetUp: type 2 and ico 5 in card_2_5_face, sort 2
        // in card_face_bg_2.
        auto face = display::createFace({{"type", 2}, {"ico", 5}, {"sort", 2}});
        ASSERT_EQ(face->getContentSize(), (Size{48, 48}));
        face->setPosition(32, 32);
        if (grey)
            face->setGrey(true, true);
        const Image image = draw(*face);
        // Grey: each channel min(1, 0.4 (r + g + b)).
        const Color4B light{204, 204, 204, 255}, dark{102, 102, 102, 255};
        // With its centre at 32 the shadow spans 8 to 56, the background 12 to 52 and the picture
        // 24 to 40. So x = 46 is past the picture but on the background, and y = 54 is on the
        // shadow's rim. Greyed yellow gives 0.4 x 510 = 204; red or blue alone gives 0.4 x 255 =
        // 102.
        const struct {
            int x, y;
            Color4B expected;
            const char* what;
        } spots[] = {
            {32, 32, grey ? light : Color4B{255, 255, 0, 255}, "the picture"},
            {46, 32, grey ? dark : Color4B{255, 0, 0, 255}, "the background"},
            {32, 54, grey ? dark : Color4B{0, 0, 255, 255}, "the shadow"},
            {2, 2, {0, 0, 0, 255}, "outside the face"},
        };
        for (const auto& spot : spots)
            EXPECT_TRUE(colorNear(pixelFromBottom(image, spot.x, spot.y), spot.expected, 3))
                << spot.what << (grey ? ", greyed" : "");
    }
}
