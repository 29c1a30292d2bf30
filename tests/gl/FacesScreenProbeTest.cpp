#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GLPixelProbe.h"
#include "GLTestContext.h"
#include "app/core/AppContext.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/Layer.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourceContext.h"
#include "harness/EngineHarness.h"
#include "platform/config/Settings.h"
#include "quillkit/QuillKit.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayNameFaces.h"
#include "quillkit/display/DisplayStars.h"

using namespace engine;

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;

// A row of faces of several kinds (one whose picture exists, the others missing),
// a star row, a cell button and an item tooltip, drawn by the GL renderer.
TEST(FacesScreenProbe, FacesStarsACellButtonAndATooltipShowOnTheScreenshot)
{
    GLTestContext& gl = GLTestContext::instance();
    if (!gl.ok())
        FAIL() << gl.error();
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    dir.write("cardLicense/card_2_5_face.png", "");
    ASSERT_TRUE(Image(64, 64, Color4B{255, 255, 0, 255}, false).savePng(dir / "cardLicense/card_2_5_face.png"));
    FileUtils files;
    files.setSearchPaths({dir.path()});
    AppContext::install(std::make_shared<AppContext>(dir / "data/", platform::Settings{}));
    {
        EngineHarness harness;
        QuillKit::init();
        auto scene = harness.runEmptyScene();
        ResourceContext resources(gl.renderer(), files);
        resources.makeCurrent();

        auto layer = Node::create<Layer>();
        scene->addChild(layer);
        const Json faces[]{
            {{"type", 2}, {"ico", 5}, {"sort", 2}},                       // its picture exists
            {{"type", 1}, {"ico", 7}, {"sort", 3}, {"level", 12}},       // missing picture
            {{"type", 9}, {"ico", 9900012}, {"count", 4}},
        };
        float x = 150;
        std::shared_ptr<Node> first;
        for (const auto& record : faces) {
            auto button = display::FaceButton(record);
            button->setPosition(x, 1100);
            layer->addChild(button);
            if (!first)
                first = button;
            x += 220;
        }
        auto stars = display::createStar(3, 3);
        stars->setPosition(330, 900);
        layer->addChild(stars);
        auto cell = display::createCellBt({{"btn_name", "Claim"}, {"color", 1}, {"size", 2}});
        cell->setPosition(375, 700);
        layer->addChild(cell);
        auto tip = Node::create<PropsDetialView>(Size{kWidth, kHeight});
        tip->setTextData({{"tips", "A tooltip beside the item"}});
        tip->setInfoNodePosition({200, 400});
        layer->addChild(tip);
        harness.advance(0.5);

        const Image shot = renderOffscreen(gl.renderer(), {kWidth, kHeight}, kWidth, kHeight, {0.2f, 0.2f, 0.2f, 1},
                                           [&](Renderer& r) { scene->visit(r, AffineTransform::identity(), true); });
        ASSERT_EQ(shot.width(), kWidth);
        EXPECT_TRUE(shot.savePng(std::string(CLIENT_BINARY_DIR) + "/faces_screen_probe.png"));

        const Vec2 centre = first->getParent()->getNodeToWorldTransform().apply(first->getPosition());
        EXPECT_TRUE(colorNear(pixelFromBottom(shot, static_cast<int>(centre.x), static_cast<int>(centre.y)),
                              {255, 255, 0, 255}, 3))
            << "the face whose picture exists shows it";
        for (const char* text : {"Claim", "A tooltip beside the item"}) {
            auto* label = harness.findByText(text);
            ASSERT_NE(label, nullptr) << text;
            const Rect box = label->getParent()->getNodeToWorldTransform().apply(label->getBoundingBox());
            int light = 0;
            for (int yy = static_cast<int>(box.minY()); yy < static_cast<int>(box.maxY()); ++yy)
                for (int xx = static_cast<int>(box.minX()); xx < static_cast<int>(box.maxX()); ++xx)
                    if (xx >= 0 && yy >= 0 && xx < kWidth && yy < kHeight && pixelFromBottom(shot, xx, yy).r > 150)
                        ++light;
            EXPECT_GT(light, 10) << text << " is drawn";
        }
    }
    AppContext::install(nullptr);
}

}  // namespace
