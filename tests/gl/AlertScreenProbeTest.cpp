#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GLPixelProbe.h"
#include "GLTestContext.h"
#include "app/core/AppContext.h"
#include "engine/core/Layer.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourceContext.h"
#include "harness/EngineHarness.h"
#include "platform/config/Settings.h"
#include "quillkit/QuillKit.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/display/DisplayText.h"

using namespace engine;

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;

// How many pixels inside `box` (design units, origin bottom-left) are at least this light.
int lightPixels(const Image& image, const Rect& box, int threshold)
{
    int count = 0;
    for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x)
            if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && pixelFromBottom(image, x, y).r >= threshold)
                ++count;
    return count;
}

// A toolkit screen drawn by the GL renderer: an outlined label over a grey
// backdrop, and a dialog on top (its board picture is not packaged, so its texts show).
TEST(AlertScreenProbe, TheOutlinedLabelAndTheDialogShowOnTheScreenshot)
{
    GLTestContext& gl = GLTestContext::instance();
    if (!gl.ok())
        FAIL() << gl.error();
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    FileUtils files;
    files.setSearchPaths({dir.path()});
    platform::Settings settings;
    AppContext::install(std::make_shared<AppContext>(dir / "data/", std::move(settings)));
    {
        EngineHarness harness;
        QuillKit::init();
        auto scene = harness.runEmptyScene();
        ResourceContext resources(gl.renderer(), files);
        resources.makeCurrent();

        auto layer = Node::create<Layer>();
        scene->addChild(layer);
        auto title = display::newNickNameLabel("Quill", 60);
        title->setPosition(375, 1100);
        layer->addChild(title);
        auto dialog = AlertView::create(Json{{"message", "Save the team?"}});
        dialog->show(layer.get());
        harness.advance(0.1);

        const Image shot = renderOffscreen(gl.renderer(), {kWidth, kHeight}, kWidth, kHeight, {0.5f, 0.5f, 0.5f, 1},
                                           [&](Renderer& r) { scene->visit(r, AffineTransform::identity(), true); });
        ASSERT_EQ(shot.width(), kWidth);
        EXPECT_TRUE(shot.savePng(std::string(CLIENT_BINARY_DIR) + "/alert_screen_probe.png"));

        EXPECT_TRUE(colorNear(pixelFromBottom(shot, 20, 20), {128, 128, 128, 255}, 3)) << "the backdrop shows";
        // The label: light fill inside its box, and its black outline darker than the dimmed backdrop.
        const Rect titleBox = title->getBoundingBox();
        EXPECT_GT(lightPixels(shot, titleBox, 120), 50) << "no label fill";
        int outline = 0;
        for (int y = static_cast<int>(titleBox.minY()); y < static_cast<int>(titleBox.maxY()); ++y)
            for (int x = static_cast<int>(titleBox.minX()); x < static_cast<int>(titleBox.maxX()); ++x)
                if (pixelFromBottom(shot, x, y).r < 20)
                    ++outline;
        EXPECT_GT(outline, 50) << "no outline";
        // The dialog's message is drawn on top.
        auto* message = harness.findByText("Save the team?");
        ASSERT_NE(message, nullptr);
        const AffineTransform world = message->getParent()->getNodeToWorldTransform();
        EXPECT_GT(lightPixels(shot, world.apply(message->getBoundingBox()), 120), 20) << "no dialog text";
    }
    AppContext::install(nullptr);
}

}  // namespace
