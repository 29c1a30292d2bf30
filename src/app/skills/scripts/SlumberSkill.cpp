/*
 * Builds one cast as a tree of actions: the sprites are created up front, transparent or empty,
 * and timed parts reveal, animate and remove them. attackActions is the entry; it runs the opening
 * scale, then one parallel group, then the closing. Inside the group the begin effect and the
 * darkening start at once, the smoke, the marks and the shake wait for 1, and the target hits wait
 * for 3.
 */
#include "app/skills/scripts/SlumberSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kSmoke = "animation/slumber/skill_slumber_yan_ani.plist";
const char* const kRing = "animation/slumber/skill_slumber_hit_img.png";
const char* const kHurt = "animation/slumber/skill_slumber_hurt_ani.plist";
const char* const kFlash = "animation/herteffect_1.plist";

// The two points mirror each other about x 375, for example 595 and 155. They are named after the
// actor's side, so left is the point for a left actor and lies to the right of 375. The ring's
// scale goes from the first of the last two numbers to the second.
struct Mark {
    engine::Vec2 left, right;
    float delay, from, to;
};
// 628 is the skill layer's height less 60.
constexpr std::array<Mark, 3> kMarks{{{{595, 344}, {155, 344}, 0, 10, 3},
                                      {{560, 628}, {190, 628}, 0.4f, 6, 2.2f},
                                      {{545, 100}, {205, 100}, 0.7f, 4, 1.5f}}};
// The darkening: 0.65 in, 2.3 held, 0.65 out, in steps of 0.05.
constexpr CastFrame::Backdrop kDark{13, 46, 13, 0.05f, -1000, CastFrame::Fill::Screen};

}  // namespace

std::vector<std::string> SlumberSkill::assets() const
{
    return {kSmoke, kRing, kHurt, CastFrame::kBackdrop};
}

ActionPtr SlumberSkill::getBeginEffectAction(engine::Node& actor)
{
    // attackActions passes a HeroShadowView, so its call takes this branch; another kind of node
    // falls back to the base class.
    if (auto* hero = dynamic_cast<HeroShadowView*>(&actor))
        return getCustom2BeginEffectAction(*hero, true);
    return SkillModel::getBeginEffectAction(actor);
}

ActionPtr SlumberSkill::createBlackStar(HeroShadowView& actor)
{
    return CastFrame::dimBackdrop(actor, kDark);
}

ActionPtr SlumberSkill::createHitNode(engine::Vec2 point, float delay, float startScale, float endScale)
{
    // Both sprites join the skill node now, at opacity 0, and wait there for their part. The delay
    // must already have gone through Time, since it is handed on as it is, unlike the durations
    // below.
    auto ring = engine::Sprite::create(kRing);
    ring->setPosition(point);
    ring->setScale(startScale);
    ring->setOpacity(0);
    addChild(ring, 0);
    // The spin never ends, so it runs on the ring itself; inside the sequence it would keep
    // RemoveSelf from being reached.
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(Time(1), 120)));
    auto hurt = engine::Sprite::create();
    hurt->setPosition(point);
    // The effect is sized from the ring's final scale: 3 gives 9, 2.2 gives 6.6 and 1.5 gives 4.5.
    hurt->setScale(3 * endScale);
    hurt->setAnchorPoint({0.5f, 4.0f / 9});
    hurt->setOpacity(0);
    addChild(hurt, 0);
    // The scaling branch lasts 1.1 and the fading branch 0.9, so the ring is already transparent
    // for 0.2 when it is removed.
    auto ringPart = ActOn::create(
        ring, Sequence::create(
                  {Spawn::create({Sequence::create({engine::ScaleTo::create(Time(0.1f), endScale), Delay::create(Time(1))}),
                                  Sequence::create({engine::FadeIn::create(Time(0.1f)), Delay::create(Time(0.6f)),
                                                    engine::FadeOut::create(Time(0.2f))})}),
                   RemoveSelf::create()}));
    // The wait of 0.1 lets the ring reach its final scale first. The fades then take 1.0, and
    // removal waits for the frames too if they run longer.
    auto hurtPart = ActOn::create(
        hurt, Sequence::create({Delay::create(Time(0.1f)),
                                Spawn::create({Sequence::create({engine::FadeIn::create(Time(0.1f)),
                                                                 Delay::create(Time(0.8f)),
                                                                 engine::FadeOut::create(Time(0.1f))}),
                                               display::newAnimation(kHurt, Time(0.1f))}),
                                RemoveSelf::create()}));
    return CastFrame::after(delay, Spawn::create({ringPart, hurtPart}));
}

ActionPtr SlumberSkill::shake(const Targets& targets)
{
    return CastFrame::targetShake(targets, Time(0.06f), 8, display::SOUND_PATH_SHOUJI, kFlash);
}

ActionPtr SlumberSkill::injuredAction(HeroShadowView& target)
{
    return efAction(target);
}

ActionPtr SlumberSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    const engine::Size screen = display::screenSize();

    auto smoke = engine::Sprite::create();
    smoke->setScale(screen.width / 40, 1.5f * screen.height / 60);
    smoke->setOpacity(0);
    // The smoke hangs on the actor's parent, so the screen centre is converted to that node's
    // coordinates. The shift of 200 goes away from the actor's side.
    if (engine::Node* field = actor->getParent()) {
        smoke->setPosition(field->convertToNodeSpace({screen.width / 2, screen.height / 2}) +
                           engine::Vec2{right ? -200.0f : 200.0f, 0});
        field->addChild(smoke, 0);
    }
    smoke->runAction(engine::RepeatForever::create(display::newAnimation(kSmoke, Time(0.1f))));
    Spawn::Parts later{ActOn::create(smoke, Sequence::create({engine::FadeIn::create(Time(0.2f)),
                                                              Delay::create(Time(1.5f)),
                                                              engine::FadeOut::create(Time(0.2f)), RemoveSelf::create()}))};
    for (const Mark& mark : kMarks)
        later.push_back(createHitNode(right ? mark.right : mark.left, Time(mark.delay), mark.from, mark.to));
    // On top of the outer wait of 1 the shake begins at 1.6, between the second mark at 1.4 and
    // the third at 1.7.
    later.push_back(CastFrame::after(Time(0.6f), shake(targets)));

    Spawn::Parts hits;
    for (const Combatant& target : targets)
        if (target)
            hits.push_back(ActOn::create(target, injuredAction(*target)));
    Spawn::Parts group{getBeginEffectAction(*actor), createBlackStar(*actor),
                       CastFrame::after(Time(1), Spawn::create(std::move(later)))};
    // Null targets were skipped above; with none left, no hit part is added and the group carries
    // no empty Spawn.
    if (!hits.empty())
        group.push_back(CastFrame::after(Time(3), Spawn::create(std::move(hits))));
    return Sequence::create({scaleUp, Spawn::create(std::move(group)), CastFrame::closing(*this, *actor, scaleUp)});
}
