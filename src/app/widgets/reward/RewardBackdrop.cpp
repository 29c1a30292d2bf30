/*
 * Adds the background picture and the blinking hint to whichever node is passed in; nothing is
 * kept here, so the parent holds them.
 */
#include "app/widgets/reward/RewardBackdrop.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"

namespace rewardBackdrop {

void addBackground(engine::Node& parent)
{
    auto background = engine::Sprite::create("fight/get_bg.png", {750, 1334});
    background->setName("rewardBackground");
    background->setPosition(display::cx(), display::cy());
    // Height scales along with width: a 750 wide picture on a 1125 wide screen gets 1.5. A picture
    // without width keeps its scale, which avoids dividing by zero.
    if (const float width = background->getContentSize().width; width > 0)
        background->setScale(display::width() / width);
    parent.addChild(background);
}

void addGoOnText(engine::Node& parent, int z)
{
    auto text = engine::Sprite::create("chImage/goontext.png", {220, 40});
    text->setName("goOnText");
    text->setPosition(display::cx(), display::bottom() + 50);
    // One round lasts two seconds, one for each fade.
    text->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(1), engine::FadeOut::create(1)})));
    parent.addChild(text, z);
}

}  // namespace rewardBackdrop
