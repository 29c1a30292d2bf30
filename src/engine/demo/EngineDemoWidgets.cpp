/*
 * Fills one node with four widgets, computing the pictures for the edit box and the animation
 * pixel by pixel. init() runs the four add functions in turn; each creates its widget, places it
 * by the header's constants and adds it as a child. The list then works the other way round: the
 * table calls back into this node for the row count, the row size and the cells. textureOf() goes
 * through the current ResourceContext, so one with a renderer has to exist before init() runs.
 */
#include "engine/demo/EngineDemoWidgets.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/actions/RepeatForever.h"
#include "engine/animation/Animate.h"
#include "engine/core/ColorLayer.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"

namespace engine {

namespace {
constexpr Color4B kRowColors[] = {{70, 76, 90, 255}, {56, 61, 72, 255}};
constexpr std::array kFrameColors{Color4B{230, 60, 60, 255}, Color4B{240, 200, 40, 255}, Color4B{60, 190, 90, 255},
                                  Color4B{60, 120, 230, 255}};
constexpr int kFrameSize = 90;
constexpr const char* kRowLabelName = "rowLabel";

std::shared_ptr<Texture> textureOf(const Image& image)
{
    return ResourceContext::current().renderer().createTexture(image);
}

// A square of its colour with a white bar turned a quarter further each frame.
Image frameStrip()
{
    const int n = static_cast<int>(kFrameColors.size());
    Image image(kFrameSize * n, kFrameSize);
    for (int f = 0; f < n; ++f)
        for (int y = 0; y < kFrameSize; ++y)
            for (int x = 0; x < kFrameSize; ++x) {
                // Coordinates from the frame's middle, -45 to 44. Frames 0 and 2 get a bar 71
                // pixels wide and 15 high, frames 1 and 3 the same bar upright.
                const int lx = x - kFrameSize / 2, ly = y - kFrameSize / 2;
                const bool bar = (f % 2 == 0) ? (std::abs(ly) < 8 && std::abs(lx) < 36)
                                              : (std::abs(lx) < 8 && std::abs(ly) < 36);
                image.setPixel(f * kFrameSize + x, y, bar ? Color4B{255, 255, 255, 255} : kFrameColors[f]);
            }
    return image;
}

std::shared_ptr<Label> caption(const std::string& text, Vec2 centre)
{
    auto label = Label::create(text, "", 24);
    label->setPosition(centre);
    return label;
}
} // namespace

void EngineDemoWidgets::init()
{
    addList();
    addEditBox();
    addAnimation();
    addParticles();
}

void EngineDemoWidgets::addList()
{
    // shared_from_this() needs this node to be held by a shared_ptr already. The table gets a weak
    // pointer, since it becomes this node's child and a strong one back would keep both alive.
    auto self = std::static_pointer_cast<EngineDemoWidgets>(shared_from_this());
    auto table = TableView::create(std::weak_ptr<TableViewDataSource>(self), kListRect.size);
    table->setDirection(ScrollView::Direction::Vertical);
    table->setPosition(kListRect.origin);
    addChild(table);
    table->reloadData();
}

size_t EngineDemoWidgets::numberOfCellsInTableView(TableView&)
{
    return kRowCount;
}

Size EngineDemoWidgets::cellSizeForTable(TableView&, size_t)
{
    return {kListRect.size.width, kRowHeight};
}

// Reuses a cell the table hands back and builds a new one only when there is none. Band and label
// are created once per cell; colour and text are set on each call, because a reused cell still
// shows its former row.
std::shared_ptr<TableViewCell> EngineDemoWidgets::tableCellAtIndex(TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        // Has to be the first child, because the recolouring below takes the front one. It is 46
        // units high in a row of 48, which leaves a gap of 2.
        cell->addChild(Node::create<ColorLayer>(kRowColors[0], Size{kListRect.size.width, kRowHeight - 2}));
        auto label = Label::create("", "", 24);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(16, kRowHeight / 2);
        label->setName(kRowLabelName);
        cell->addChild(label);
    }
    // idx counts from 0, the text from 1: idx 799 takes the second shade and reads "Row 800".
    const Color4B shade = kRowColors[idx % 2];
    cell->getChildren().front()->setColor({shade.r, shade.g, shade.b});   // the row's band
    static_cast<Label*>(cell->getChildByName(kRowLabelName))->setString("Row " + std::to_string(idx + 1));
    return cell;
}

void EngineDemoWidgets::addEditBox()
{
    constexpr int kSize = 24, kCorner = 6;
    Image panel(kSize, kSize, {250, 250, 250, 255});
    // The border is 2 pixels thick, less than the 6-pixel corner, so the nine-slice stretches it
    // along its length but not across.
    for (int i = 0; i < kSize; ++i)
        for (int edge : {0, 1, kSize - 2, kSize - 1}) {
            panel.setPixel(i, edge, {120, 130, 150, 255});
            panel.setPixel(edge, i, {120, 130, 150, 255});
        }
    auto background = NineSliceSprite::createWithSpriteFrame(
        SpriteFrame::wholeTexture(textureOf(panel)),
        {kCorner, kCorner, kSize - 2 * kCorner, kSize - 2 * kCorner}, kEditRect.size);
    auto box = EditBox::create(kEditRect.size, background);
    box->setFontSize(26);
    box->setFontColor(Color3B::black());
    box->setPlaceHolder("Type here");
    box->setPlaceholderFontColor({140, 140, 140});
    box->setMaxLength(20);
    box->setPosition(kEditRect.midX(), kEditRect.midY());
    addChild(box);
}

void EngineDemoWidgets::addAnimation()
{
    const auto strip = textureOf(frameStrip());
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    // The four frames share one texture and differ in their rectangle, at x = 0, 90, 180 and 270;
    // at 0.25 s each, a round takes one second.
    for (size_t i = 0; i < kFrameColors.size(); ++i)
        frames.push_back(SpriteFrame::create(strip, {static_cast<float>(i) * kFrameSize, 0, kFrameSize, kFrameSize}));
    auto sprite = Sprite::createWithSpriteFrame(frames.front());
    sprite->setPosition(kAnimationCentre);
    sprite->runAction(Animate::create(Animation::createWithSpriteFrames(frames, kAnimationFrameDelay,
                                                                        Animation::kForever)));
    addChild(sprite);
    addChild(caption("Frame animation", kAnimationCentre - Vec2{0, 75}));
}

void EngineDemoWidgets::addParticles()
{
    ParticleDefinition fountain;
    fountain.maxParticles = 300;
    fountain.duration = ParticleSystem::kForever;
    fountain.particleLifespan = 1.4f;
    fountain.particleLifespanVariance = 0.3f;
    // At 260 upwards against a gravity of 320 a particle peaks after about 0.8 s, some 106 units
    // up, and is falling again when its 1.4 s end.
    fountain.speed = 260;
    fountain.speedVariance = 40;
    fountain.angle = 90;
    fountain.angleVariance = 18;
    fountain.gravity = {0, -320};
    fountain.sourcePositionVariance = {10, 0};
    fountain.startColor = {1, 0.75f, 0.2f, 1};
    fountain.finishColor = {1, 0.2f, 0.1f, 0};
    fountain.startParticleSize = 26;
    fountain.startParticleSizeVariance = 6;
    fountain.finishParticleSize = 6;
    fountain.blendFuncSource = 770;
    fountain.blendFuncDestination = 1;
    auto emitter = ParticleSystem::create(fountain);
    emitter->setPosition(kEmitterPosition);
    addChild(emitter);
    addChild(caption("Particles", kEmitterPosition - Vec2{0, 40}));
}

} // namespace engine
