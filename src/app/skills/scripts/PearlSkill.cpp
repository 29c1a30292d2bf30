/*
 * Extends the rain cast with its own staging. The drops and hit runs come from RainSkill, while
 * the dragon, smoke and fog are sprites added straight to this layer, each driven and finally
 * removed by a part of one parallel group. The result is a sequence of the opening scale, that
 * group and CastFrame::closing, so the closing waits for the longest part of the group.
 */
#include "app/skills/scripts/PearlSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kDragon = "animation/pearl/pearl_long.plist";
const char* const kSmoke = "animation/pearl/pearl_yan.plist";
const char* const kFog = "animation/pearl/pearl_yanwu1.plist";

// Converts rain units to a duration, so the staging below keeps its pace relative to the rain if
// RainSkill::kUnit changes.
float units(float n)
{
    return Time(n * RainSkill::kUnit);
}

}  // namespace

std::vector<std::string> PearlSkill::assets() const
{
    // The base list has to stay in, because the drops and hits are still played by RainSkill.
    std::vector<std::string> all = RainSkill::assets();
    all.insert(all.end(), {kDragon, kSmoke, kFog, CastFrame::kBackdrop});
    return all;
}

ActionPtr PearlSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    logLayer();
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    const engine::Size screen = display::screenSize();
    const float middle = getContentSize().width / 2;

    std::vector<ActionPtr> drops = projectiles(*actor);
    // Drops and hits share one Spawn, so delaying it by 15u moves both together; the hit runs
    // begin Time(0.3) after the drops do.
    Spawn::Parts rain(drops.begin(), drops.end());
    rain.push_back(CastFrame::after(Time(0.3f), hitRuns(targets)));
    Spawn::Parts group{getCustom3BeginEffectAction(*actor), backdrop(*actor, 40),
                       CastFrame::after(units(15), Spawn::create(std::move(rain)))};

    // The sprite is created without a picture and gets its frames from the animation. The sound
    // sits beside the animation in a Spawn, 1u late, so the dragon is removed only when both have
    // ended.
    auto dragon = engine::Sprite::create();
    dragon->setPosition({middle, screen.height - 300});
    dragon->setScale(4.5f);
    dragon->setFlippedX(right);
    addChild(dragon, 0);
    group.push_back(ActOn::create(
        dragon, Sequence::create({Spawn::create({display::newAnimation(kDragon, units(2)),
                                                 CastFrame::after(units(1), CastFrame::sound(display::MUSIC_PEARL))}),
                                  RemoveSelf::create()})));

    // Three columns at 200 to the left, at the middle and 200 to the right. The anchor at the top
    // edge makes each hang down from 100 above the screen, however tall its scaled frame is.
    for (const float dx : {-200.0f, 0.0f, 200.0f}) {
        auto smoke = engine::Sprite::create();
        smoke->setPosition({middle + dx, screen.height + 100});
        smoke->setAnchorPoint({0.5f, 1});
        smoke->setOpacity(150);
        smoke->setScale(15);
        smoke->setFlippedX(right);
        addChild(smoke, 0);
        group.push_back(ActOn::create(smoke, Sequence::create({Delay::create(units(10)),
                                                               display::newAnimation(kSmoke, units(2)),
                                                               RemoveSelf::create()})));
    }

    auto fog = engine::Sprite::create();
    fog->setPosition({middle, screen.height / 2});
    // The scale follows the screen width: 750 wide gives 750 / 30 + 10 = 35.
    fog->setScale(screen.width / 30 + 10);
    fog->setVisible(false);
    addChild(fog, 0);
    // This loop has no end, so it runs on the fog itself. Inside the group it would keep the
    // sequence from ever reaching the closing.
    fog->runAction(engine::RepeatForever::create(display::newAnimation(kFog, units(2))));
    // The fog stays hidden during the opening scale, shows as the group starts, holds for 50u,
    // fades for 10u and is removed at 60u, which also ends its loop.
    group.push_back(ActOn::create(fog, Sequence::create({engine::Show::create(), Delay::create(units(50)),
                                                         engine::FadeOut::create(units(10)), engine::Hide::create(),
                                                         RemoveSelf::create()})));

    return Sequence::create({scaleUp, Spawn::create(std::move(group)), CastFrame::closing(*this, *actor, scaleUp)});
}
