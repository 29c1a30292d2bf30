/*
 * Puts faces, stars, a button and a tooltip on one layer of the probe's scene, lets the client run
 * for half a second and takes a screenshot. The first face is checked by the colour at its centre,
 * the two texts by counting bright pixels inside their labels. Nodes are found through the
 * harness, and their positions are turned into screen points before the image is read.
 */
#include "ScreenProbe.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/Layer.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayStars.h"

using namespace engine;

namespace {

// A row of faces of several kinds (one whose picture exists, the others missing),
// a star row, a cell button and an item tooltip, drawn by the GL renderer.
TEST_F(ScreenProbe, FacesStarsACellButtonAndATooltipShowOnTheScreenshot)
{
    picture("cardLicense/card_2_5_face.png", 64, {255, 255, 0, 255});
    auto layer = Node::create<Layer>();
    scene().addChild(layer);
    const Json faces[]{
        {{"type", 2}, {"ico", 5}, {"sort", 2}},                     // its picture exists
        {{"type", 1}, {"ico", 7}, {"sort", 3}, {"level", 12}},     // missing picture
        {{"type", 9}, {"ico", 9900012}, {"count", 4}},
    };
    // The faces stand at x = 150, 370 and 590.
    float x = 150;
    std::shared_ptr<Node> first;
    for (const auto& record : faces) {
        auto button = display::FaceButton(record);
        button->setPosition(x, 1100);
        layer->addChild(button);
        // The first record is the one with a picture, so this keeps the button whose centre is
        // probed below.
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
    harness().advance(0.5);

    const Image shot = shoot("faces_screen_probe.png", {0.2f, 0.2f, 0.2f, 1});
    // getPosition is in the parent's space, so the parent's transform, not the button's own, takes
    // it to the screen.
    const Vec2 centre = first->getParent()->getNodeToWorldTransform().apply(first->getPosition());
    EXPECT_TRUE(colorNear(pixelFromBottom(shot, static_cast<int>(centre.x), static_cast<int>(centre.y)),
                          {255, 255, 0, 255}, 3))
        << "the face whose picture exists shows it";
    for (const char* text : {"Claim", "A tooltip beside the item"}) {
        auto* label = harness().findByText(text);
        ASSERT_NE(label, nullptr) << text;
        // The clear colour of 0.2 is about 51 in red, well under 150, so bare background adds
        // nothing to the count.
        EXPECT_GT(pixelsIn(shot, *label, [](Color4B c) { return c.r > 150; }), 10) << text << " is drawn";
    }
}

}  // namespace
