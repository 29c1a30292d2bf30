/*
 * Makes labels in the game's bold font and decorates a box that can be claimed. The light and
 * sparkle become children of the box, centred on the size it has at the call, so the box needs its
 * content size beforehand. Each call adds a new pair.
 */
#include "app/widgets/box/StageArt.h"

#include "app/core/state/AppGlobals.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/animation/Animation.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayText.h"

namespace {
constexpr float kLightTurn = 120;             // degrees a second
constexpr float kFrameDelay = 0.1f;
constexpr engine::Size kLightSize{160, 160};
}  // namespace

std::shared_ptr<engine::Label> StageArt::boldLabel(const std::string& text, float size, engine::Color3B color)
{
    auto label = display::newLabel(Json(text), size, gameSys().fontBold);
    label->setColor(color);
    return label;
}

void StageArt::addClaimableLight(engine::Node& box)
{
    const engine::Size size = box.getContentSize();
    // The size is fixed whatever the box measures: before it turns, the light stands out 30 units
    // on each side of a 100 x 100 box.
    auto light = engine::Sprite::create("uiHome/boxlight.png", kLightSize);
    light->setPosition(size.width / 2, size.height / 2);
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, kLightTurn)));
    box.addChild(light, -2);
    // Starts without a picture; the animation supplies the frames.
    auto sparkle = engine::Sprite::create();
    sparkle->setName(kSparkleName);
    sparkle->setPosition(size.width / 2, size.height / 2);
    sparkle->runAction(engine::RepeatForever::create(display::newAnimation("animation/baoxiang1_ani.plist", kFrameDelay)));
    box.addChild(sparkle, 2);
}
