/*
 * Puts a cast on one stage made for the actor's side and lets CastFrame::compose join the parts
 * with the opening scale, the targets and the row for this class. Each sprite is created first and
 * then gets a part that acts on it; the parts run side by side on one clock, counted in row.unit.
 * The waves come from a table, while the vortex, the light and the projectiles are built by hand
 * because they turn, fall or chain into another sprite.
 */
#include "app/skills/scripts/TidalSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kStrike = "animation/tidal/tidal_strike.plist";
const char* const kWave = "animation/tidal/tidal_wave.plist";
const char* const kVortex = "animation/tidal/tidal_vortex.plist";
const char* const kProjectile = "animation/tidal/tidal_projectile.plist";
const char* const kImpact = "animation/tidal/tidal_impact.plist";
const char* const kLight = "animation/tidal/guang_00.png";
constexpr float kStageHeight = 688;

// The strike and the waves, anchored left of the stage and reaching into it.
const std::array<CastFrame::EffectSprite, 4> kWaves{{
    {kStrike, Parent::Stage, {-400, 144}, {0, 0}, 5.2f, 0, 1, 0},
    {kWave, Parent::Stage, {0, 194}, {0, 0}, 3.2f, 0, 1.5f, 1},
    {kWave, Parent::Stage, {-350, 144}, {0, 0}, 3.2f, 0, 1, 2},
    {kWave, Parent::Stage, {-450, 194}, {0, 0}, 3.2f, 0, 1, 4},
}};

}  // namespace

std::vector<std::string> TidalSkill::assets() const
{
    // The backdrop is absent because this cast does not darken the field.
    return {kStrike, kWave, kVortex, kProjectile, kImpact, kLight};
}

ActionPtr TidalSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // A row must exist under the class name, since its unit is read at once and scales the times
    // below.
    const CastRow& row = *CastRow::of(className());
    const float unit = row.unit;
    const auto u = [unit](float n) { return Time(n * unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    // The skill node is held weakly and has to be locked first. If it is gone, only the two log
    // lines are skipped and the cast is still built.
    if (const auto layer = skillNode.lock()) {
        platform::cclog("size w:%g h:%g", layer->getContentSize().width, layer->getContentSize().height);
        platform::cclog("size x:%g hy:%g", layer->getPositionX(), layer->getPositionY());
    }
    // Needed before parentsOf, which takes it, and before the sprites that are added to it.
    auto stage = CastFrame::stage(*this, right);
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);

    Spawn::Parts main;
    for (const auto& wave : kWaves)
        main.push_back(CastFrame::effectSprite(wave, unit, parents));

    // The vortex and the light show at 2u, fade 6u later and go at 10u.
    auto vortex = engine::Sprite::create();
    vortex->setPosition({-30, 244});
    vortex->setAnchorPoint({0, 0});
    vortex->setScale(2.2f);
    stage->addChild(vortex);
    // The frames are started beside the sequence and not waited for, so the total stays 2 + 6 + 2
    // = 10u however long they run.
    main.push_back(ActOn::create(
        vortex, Sequence::create({Delay::create(u(2)), CastFrame::start(vortex, display::newAnimation(kVortex, u(4))),
                                  Delay::create(u(6)), engine::FadeOut::create(u(2)), engine::RemoveSelf::create()})));
    auto light = engine::Sprite::create(kLight);
    light->setPosition({170, 544});
    light->setScale(3);
    // The light has a picture from its creation and must be hidden until 2u; the vortex is empty
    // until its frames start.
    light->setVisible(false);
    stage->addChild(light);
    main.push_back(ActOn::create(
        light, Sequence::create({Delay::create(u(2)), engine::Show::create(),
                                 CastFrame::start(light, engine::RotateBy::create(Time(5), 360)), Delay::create(u(6)),
                                 engine::FadeOut::create(u(2)), engine::RemoveSelf::create()})));

    // Three projectiles fall in turn at 7, 8 and 9u onto their impact points.
    for (int i = 1; i <= 3; ++i) {
        const float n = static_cast<float>(i);
        auto projectile = engine::Sprite::create();
        // The starts lie above the stage, each higher and further right: (100, 838), (200, 938)
        // and (300, 1038).
        projectile->setPosition({100 * n, kStageHeight + 50 + 100 * n});
        projectile->setAnchorPoint({1, 0.5f});
        projectile->setRotation(-30);
        projectile->setScale(2);
        projectile->setFlippedX(right);   // flipped back on top of the stage's mirror
        projectile->setVisible(false);
        stage->addChild(projectile);
        // The endless loop runs on the projectile itself, already while it is hidden, because the
        // sequence below must be able to finish.
        projectile->runAction(engine::RepeatForever::create(display::newAnimation(kProjectile, u(1))));
        // The landing points are stacked at x 590, with y 300, 500 and 700.
        const engine::Vec2 at{590, 100 + 200 * n};
        auto impact = engine::Sprite::create();
        impact->setPosition(at);
        // Anchored at its top edge, the impact hangs down from the landing point.
        impact->setAnchorPoint({0.5f, 1});
        impact->setScale(2);
        stage->addChild(impact);
        // A fall takes 1u whatever its length, so the first projectile lands at 8u and the third
        // at 10u. The sound comes on landing, then the 5u fade and the impact run together. The
        // impact removes itself, and the projectile goes once both are done, for the third no
        // sooner than 15u.
        main.push_back(ActOn::create(
            projectile,
            Sequence::create({Delay::create(u(6 + n)), engine::Show::create(), engine::MoveTo::create(u(1), at),
                              CastFrame::sound(display::SOUND_PATH_HXCZ),
                              Spawn::create({engine::FadeOut::create(u(5)),
                                             ActOn::create(impact, Sequence::create({display::newAnimation(kImpact, u(0.75f)),
                                                                                     engine::RemoveSelf::create()}))}),
                              engine::RemoveSelf::create()})));
    }
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, {std::move(main), {stage}});
}
