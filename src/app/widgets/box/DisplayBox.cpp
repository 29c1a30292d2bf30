/*
 * Puts a light, a picture and a tap area into one node; the bobbing runs on the node and carries
 * all three, while the turning runs on the light alone. The reward is looked up in the tap
 * handler, not when the box is built, so a tap shows what the player record holds by then.
 */
#include "app/widgets/box/DisplayBox.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

namespace display {

std::shared_ptr<engine::Node> creteBoxNode()
{
    constexpr float kSide = 100;
    auto box = engine::Node::create<engine::Node>();
    box->setContentSize({kSide, kSide});
    box->setAnchorPoint({0.5f, 0.5f});

    auto light = engine::Sprite::create("uiHome/boxlight.png");
    light->setPosition(kSide / 2, kSide / 2);
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 120)));
    box->addChild(light);
    auto picture = engine::Sprite::create("uiHome/ico_box.png", {kSide, kSide});
    picture->setPosition(kSide / 2, kSide / 2);
    box->addChild(picture);

    auto area = UIButton::create({0, 0, kSide, kSide}, [](UIButton& button) {
        const Json& reward = field(USER_DATA(), "script_1_data");
        auto* runtime = engine::Runtime::instance();
        auto* scene = runtime ? runtime->getRunningScene() : nullptr;
        // Without a reward or a running scene a tap does nothing.
        if (isAbsent(reward) || !scene)
            return;
        auto tip = engine::Node::create<PropsDetialView>(display::screenSize());
        tip->setData(reward);
        // The tooltip joins the scene, not the box, so the middle of the button's right edge,
        // (100, 50), is passed in world coordinates.
        tip->setInfoNodePosition(button.convertToWorldSpace({kSide, kSide / 2}), button.getContentSize());
        scene->addChild(tip, 100);
    });
    box->addChild(area);

    // The two moves cancel out, so each 3 s round ends where it began and the box does not drift.
    box->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(1.5f, {0, 6}), engine::MoveBy::create(1.5f, {0, -6})})));
    return box;
}

}  // namespace display
