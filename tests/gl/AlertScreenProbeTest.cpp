#include "ScreenProbe.h"
#include "engine/core/Layer.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/display/DisplayText.h"

using namespace engine;

namespace {

// A toolkit screen drawn by the GL renderer: an outlined label over a grey backdrop,
// and a dialog on top (its board picture is not packaged, so its texts show).
TEST_F(ScreenProbe, TheOutlinedLabelAndTheDialogShowOnTheScreenshot)
{
    auto layer = Node::create<Layer>();
    scene().addChild(layer);
    auto title = display::newNickNameLabel("Quill", 60);
    title->setPosition(375, 1100);
    layer->addChild(title);
    AlertView::create(Json{{"message", "Save the team?"}})->show(layer.get());
    harness().advance(0.1);

    const Image shot = shoot("alert_screen_probe.png", {0.5f, 0.5f, 0.5f, 1});
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, 20, 20), {128, 128, 128, 255}, 3)) << "the backdrop shows";
    // The label: light fill inside its box, and its black outline.
    EXPECT_GT(pixelsIn(shot, *title, [](Color4B c) { return c.r >= 120; }), 50) << "no label fill";
    EXPECT_GT(pixelsIn(shot, *title, [](Color4B c) { return c.r < 20; }), 50) << "no outline";
    // The dialog's message is drawn on top.
    auto* message = harness().findByText("Save the team?");
    ASSERT_NE(message, nullptr);
    EXPECT_GT(pixelsIn(shot, *message, [](Color4B c) { return c.r >= 120; }), 20) << "no dialog text";
}

}  // namespace
