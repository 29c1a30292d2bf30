/*
 * Builds a fixed demo scene: a background, a coloured and a grey sprite, a nine-slice panel, a
 * progress bar, a clipped shape, a title and a group of widgets. The sprite, panel and bar
 * pictures are painted in code and turned into textures through the current resource context, so
 * that context and its renderer must exist before the scene is initialised. Children are added
 * from the background forwards.
 */
#include "engine/demo/EngineDemo.h"

#include <cmath>
#include <numbers>

#include "engine/clip/StencilClip.h"
#include "engine/core/ColorLayer.h"
#include "engine/demo/EngineDemoWidgets.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceContext.h"
#include "engine/shapes/ShapeNode.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
constexpr Color4B kCornerColor{255, 255, 255, 255}, kEdgeColor{240, 200, 40, 255}, kCentreColor{40, 90, 200, 255};
constexpr Color4B kBarColor{250, 150, 30, 255};
constexpr int kPanelSize = 30;

std::shared_ptr<Texture> textureOf(const Image& image)
{
    return ResourceContext::current().renderer().createTexture(image);
}

// A panel picture: corner blocks, edge bands and a centre of three colours.
Image panelImage()
{
    Image image(kPanelSize, kPanelSize, kCentreColor);
    // The slice insets in init() use the same constant as a float, so picture and insets agree
    // only while it is a whole number. It must also stay below 15, half the panel size, or no
    // centre is left.
    const int corner = static_cast<int>(EngineDemo::kNineSliceCorner);
    for (int y = 0; y < kPanelSize; ++y)
        for (int x = 0; x < kPanelSize; ++x) {
            const bool edgeX = x < corner || x >= kPanelSize - corner;
            const bool edgeY = y < corner || y >= kPanelSize - corner;
            if (edgeX && edgeY)
                image.setPixel(x, y, kCornerColor);
            else if (edgeX || edgeY)
                image.setPixel(x, y, kEdgeColor);
        }
    return image;
}

std::shared_ptr<Sprite> placed(std::shared_ptr<Sprite> sprite, const Rect& rect)
{
    // With the anchor at the lower-left corner, the rectangle's origin can serve directly as the
    // position. The rectangle's size is not applied here.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(rect.origin);
    return sprite;
}
} // namespace

std::shared_ptr<EngineDemo> EngineDemo::createScene()
{
    return Node::create<EngineDemo>();
}

void EngineDemo::init()
{
    addChild(Node::create<ColorLayer>(kBackground, getContentSize()));

    // Both sprites share this one texture; grey is switched on for the second sprite alone.
    const auto red = textureOf(Image(static_cast<int>(kSpriteRect.size.width),
                                     static_cast<int>(kSpriteRect.size.height), kSpriteColor));
    addChild(placed(Sprite::createWithTexture(red), kSpriteRect));
    auto grey = placed(Sprite::createWithTexture(red), kGreySpriteRect);
    grey->setGrey(true);
    addChild(grey);

    const float c = kNineSliceCorner;
    // The stretchable centre starts one corner in and spans 30 minus two corners each way,
    // matching the blocks painted by panelImage(), so the corner blocks keep their size when the
    // panel is enlarged.
    auto panel = NineSliceSprite::createWithSpriteFrame(SpriteFrame::wholeTexture(textureOf(panelImage())),
                                                     {c, c, kPanelSize - 2 * c, kPanelSize - 2 * c},
                                                     kNineSliceRect.size);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(kNineSliceRect.origin);
    addChild(panel);

    auto bar = ProgressTimer::create(Sprite::createWithTexture(textureOf(
        Image(static_cast<int>(kBarRect.size.width), static_cast<int>(kBarRect.size.height), kBarColor))));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(60);
    bar->setAnchorPoint({0, 0});
    bar->setPosition(kBarRect.origin);
    addChild(bar);

    // A pentagon with a corner pointing right, as the stage medallions clip their faces.
    auto pentagon = Node::create<ShapeNode>();
    std::vector<Vec2> corners;
    // The angles run 72, 144, 216, 288 and 360 degrees; the last one gives the corner at (radius,
    // 0), which points right.
    for (int i = 1; i <= 5; ++i) {
        const float angle = static_cast<float>(i) * 72 * std::numbers::pi_v<float> / 180;
        corners.push_back({kClipRadius * std::cos(angle), kClipRadius * std::sin(angle)});
    }
    pentagon->drawSolidPoly(corners, {1, 1, 1, 1});
    // The pentagon acts as the stencil and is not added as a child of the scene. It and the square
    // are both drawn around their own origin, so placing the clip node places them together.
    auto clip = StencilClip::create(pentagon);
    clip->setPosition(kClipCentre);
    auto square = Node::create<ShapeNode>();
    // Reaching 1.2 radii each way, the square covers the whole pentagon, whose corners lie at 1
    // radius, so the visible outline comes from the stencil alone.
    square->drawSolidRect({-1.2f * kClipRadius, -1.2f * kClipRadius}, {1.2f * kClipRadius, 1.2f * kClipRadius},
                          Color4F(kClippedColor));
    clip->addChild(square);
    addChild(clip);

    auto title = Label::create("Engine demo", "", 48);
    title->enableOutline(2);
    title->setPosition(kTitleCentre);
    addChild(title);

    addChild(Node::create<EngineDemoWidgets>());   // list, edit box, animation and particles above
}

} // namespace engine
