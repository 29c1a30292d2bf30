/*
 * Builds the whole cast of a rain up front and returns it as one action: scale-up, opening, a
 * parallel group, then the closing. The group holds nine projectile sequences, the targets' hit
 * runs and, for a row with a back splash, the dim backdrop. These parts share only their starting
 * moment, so moving an impact point changes no hit time. The sprites join the layer while the
 * action is being built, and steps inside that action remove them again, so a built cast has to be
 * run.
 */
#include "app/skills/families/RainSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/HitBeat.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

#include <array>
#include <cmath>

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kBackSplash = "animation/skill_ice_rain_hurt_back_ani.plist";

// One projectile's geometry and timing. `lift` is a horizontal run in pixels that kTan40 turns
// into the height of the start above the impact, and `launch` is passed through Time.
struct Drop {
    float dx;                                     // from x0, for an actor that is not right
    float below;                                  // the impact's y is the layer's height less this
    float lift;
    float scale;
    float launch;
};
constexpr std::array<Drop, 9> kDrops{{{80, 250, 675, 1.7f, 0},
                                      {0, 500, 595, 2.5f, 0.2f},
                                      {-150, 150, 445, 1.5f, 0.4f},
                                      {80, 650, 595, 2.4f, 0.6f},
                                      {0, 100, 675, 1.6f, 0.8f},
                                      {0, 300, 595, 2.4f, 1.0f},
                                      {0, 650, 595, 2.5f, 1.2f},
                                      {80, 250, 675, 1.7f, 1.4f},
                                      {0, 500, 595, 2.5f, 1.6f}}};

}  // namespace

std::vector<std::string> RainSkill::assets() const
{
    const Row& r = row();
    std::vector<std::string> all{r.projectile, r.burst};
    // Only rows with a back splash use these two pictures, so other rains do not list them.
    if (r.backSplash)
        all.insert(all.end(), {kBackSplash, CastFrame::kBackdrop});
    return all;
}

void RainSkill::logLayer() const
{
    // The layer is held weakly; if it is gone, the position is logged as 0, 0.
    const auto layer = skillNode.lock();
    const engine::Size size = getContentSize();
    const engine::Vec2 at = layer ? layer->getPosition() : engine::Vec2{};
    platform::cclog("size w:%g h:%g", size.width, size.height);
    platform::cclog("size x:%g hy:%g", at.x, at.y);
}

std::vector<ActionPtr> RainSkill::projectiles(HeroShadowView& actor)
{
    const Row& r = row();
    const bool right = actor.isRight();
    // The two sides mirror each other about x 375: a dx of 80 gives 595 + 80 = 675 for an actor
    // that is not right and 155 - 80 = 75 for one that is.
    const float x0 = right ? 155 : 595, side = right ? -1.0f : 1.0f;
    const float xs = right ? display::screenSize().width : 0;
    const float h = getContentSize().height;
    // An actor without a parent leaves this empty, and the back splashes are then left out.
    const std::shared_ptr<engine::Node> field =
        actor.getParent() ? actor.getParent()->shared_from_this() : std::shared_ptr<engine::Node>{};
    std::vector<ActionPtr> all;
    for (const Drop& drop : kDrops) {
        const engine::Vec2 impact{x0 + side * drop.dx, h - drop.below};
        // For the first drop the start is 675 * 0.838497, about 566 px, above the impact; with 675
        // px to cover sideways, that is a 40 degree slope.
        const engine::Vec2 start{xs, impact.y + drop.lift * kTan40};
        auto shot = r.loops ? engine::Sprite::create() : engine::Sprite::create(r.projectile);
        // The endless loop runs on the sprite itself, because inside the sequence below it would
        // never let the next step begin.
        if (r.loops)
            shot->runAction(engine::RepeatForever::create(display::newAnimation(r.projectile, Time(0.1f))));
        shot->setPosition(start);
        // The anchor sits on the leading edge, so the tip is what reaches the impact point, and
        // the body lies on the outer side of the screen edge while the projectile waits for its
        // launch.
        shot->setAnchorPoint({right ? 0.0f : 1.0f, 0.5f});
        shot->setRotation(right ? -40.0f : 40.0f);
        shot->setFlippedX(right);
        shot->setScale(drop.scale);
        addChild(shot, 0);
        const float distance = std::hypot(impact.x - start.x, impact.y - start.y);
        // 222 px take Time(0.1), and the result is cut to 0.8 of that. The first drop covers about
        // 881 px, so it flies 0.8 * 881 / 222, about 3.17 times Time(0.1), and lands close to the
        // start of the hit runs.
        const float flight = 0.8f * distance / (222 / Time(0.1f));

        auto burst = engine::Sprite::create();
        burst->setPosition(impact);
        burst->setAnchorPoint(r.burstAnchor);
        burst->setScale(r.burstScale);
        addChild(burst, 0);
        Spawn::Parts landing{
            ActOn::create(burst, Sequence::create({display::newAnimation(r.burst, Time(0.04f)), RemoveSelf::create()})),
            CastFrame::sound(r.impactSound)};
        if (r.sceneShake)
            landing.push_back(CastFrame::sceneShake(right, CastFrame::kStrong));
        if (r.backSplash && field) {
            auto splash = engine::Sprite::create();
            // The impact is a point on the skill layer, used unchanged as a position in the
            // actor's parent.
            splash->setPosition({impact.x, impact.y - 90});
            splash->setAnchorPoint({17.0f / 30, 7.0f / 30});
            splash->setScale(2);
            field->addChild(splash, -100);
            landing.push_back(ActOn::create(
                splash, Sequence::create({display::newAnimation(kBackSplash, Time(0.07f)), RemoveSelf::create()})));
        }
        // The landing comes after the shot in the sequence, so burst, sound, shake and splash wait
        // for the launch delay and the flight without timing of their own.
        all.push_back(Sequence::create(
            {ActOn::create(shot, Sequence::create({Delay::create(Time(drop.launch)), engine::MoveTo::create(flight, impact),
                                                   RemoveSelf::create()})),
             Spawn::create(std::move(landing))}));
    }
    return all;
}

// Null targets are skipped. With none left, a zero delay stands in, so the caller can always wrap
// the result. Call it once per cast, since building a run uses up the target's effect list.
ActionPtr RainSkill::hitRuns(const Targets& targets)
{
    Spawn::Parts runs;
    for (const Combatant& target : targets)
        if (target)
            runs.push_back(ActOn::create(target, injuredAction(*target)));
    if (runs.empty())
        return Delay::create(0);
    return Spawn::create(std::move(runs));
}

ActionPtr RainSkill::backdrop(HeroShadowView& actor, float hold)
{
    // A hold of 30 makes 10 + 30 + 10 = 50 units, or 2.4 at 0.048 a unit.
    return CastFrame::dimBackdrop(actor, {10, hold, 10, kUnit, -2});
}

ActionPtr RainSkill::injuredAction(HeroShadowView& target)
{
    const Row& r = row();
    HitBeat::Options options;
    options.beats = r.beats;
    // The wait is repeated for each beat: nine beats with a lead of 0.05 spend 0.45 T waiting,
    // while a lead of 0 runs the beats back to back.
    options.wait = Time(r.lead);
    options.flashDelay = Time(0.035f);
    options.sound = r.hitSound ? display::SOUND_PATH_SHOUJI : nullptr;
    return HitBeat::run(*this, target, options);
}

ActionPtr RainSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    logLayer();
    auto scaleUp = getBeginAction(*actor).first;
    ActionPtr opening = r.opening == Opening::Custom3 ? getCustom3BeginEffectAction(*actor)
                                                      : getCustom1BeginEffectAction(*actor, false);
    std::vector<ActionPtr> rain = projectiles(*actor);
    Spawn::Parts group(rain.begin(), rain.end());
    group.push_back(CastFrame::after(Time(0.3f), hitRuns(targets)));
    if (r.backSplash)
        group.push_back(backdrop(*actor, 30));
    // The group lasts as long as its longest part, so the closing waits for the last landing, the
    // last hit run and the backdrop alike.
    return Sequence::create({scaleUp, opening, Spawn::create(std::move(group)), CastFrame::closing(*this, *actor, scaleUp)});
}
