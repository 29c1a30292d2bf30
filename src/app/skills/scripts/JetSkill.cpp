/*
 * Runs two timelines inside one vortex action: the vortex counts in kV, the claws in the row's
 * unit. The claws form a single sequence nested in the vortex's hold, so neither the fade nor the
 * hits can start before the last claw is done. Claws and their hit flashes are children of the
 * stage, which goes to compose along with the vortex action.
 */
#include "app/skills/scripts/JetSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kVortex = "animation/jet/nfbtbg_06.png";
const char* const kClaw = "animation/jet/jet_zhuazi.plist";
const char* const kRubyInjured = "animation/common/skill_ruby_injured.plist";
constexpr float kV = 0.068f;                       // the vortex's unit

struct Claw {
    engine::Vec2 at;                              // a y below 0 counts from the screen's top
    // This flag decides, not the sign of y: the second claw stands at the screen's height - 100,
    // while the fourth keeps y = -156, below the bottom edge.
    bool fromTop;
    engine::Vec2 scale;
    float rotation;
    engine::Vec2 hit;
};
const std::array<Claw, 4> kClaws{{{{750, 594}, false, {10, 10}, -30, {375, 344}},
                                  {{0, -100}, true, {-10, 10}, 50, {425, 594}},
                                  {{750, 174}, false, {10, 10}, 30, {550, 344}},
                                  {{0, -156}, false, {-10, 10}, -40, {375, 244}}}};

}  // namespace

std::vector<std::string> JetSkill::assets() const
{
    return {kVortex, kClaw, kRubyInjured, CastFrame::kBackdrop};
}

ActionPtr JetSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    const auto u = [&row](float n) { return Time(n * row.unit); };
    const auto v = [](float n) { return Time(n * kV); };
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    const engine::Size screen = display::screenSize();

    // The claws, one after the other, each with its hit flash and one beat on every target.
    Sequence::Parts claws{Delay::create(u(10))};
    for (const Claw& c : kClaws) {
        auto claw = engine::Sprite::create();
        // The picture's right edge is pinned to the point, so before rotation a claw at x 750
        // reaches left. The x scale of -10 mirrors the ones at x 0, which reach right instead.
        claw->setAnchorPoint({1, 0.5f});
        claw->setPosition({c.at.x, c.fromTop ? screen.height + c.at.y : c.at.y});
        claw->setScale(c.scale.x, c.scale.y);
        claw->setRotation(c.rotation);
        stage->addChild(claw);
        auto hit = engine::Sprite::create();
        hit->setPosition(c.hit);
        hit->setScale(4);
        stage->addChild(hit, 301);
        // The row for this class must carry a shake; its time, beats and sound are used once per
        // claw.
        const auto& shake = *row.shake;
        // Claw and hit run together, the hit one unit later. The spawn lasts as long as the longer
        // of them, and only then does the sequence reach the next claw.
        claws.push_back(Spawn::create(
            {ActOn::create(claw, Sequence::create({display::newAnimation(kClaw, u(1)), engine::RemoveSelf::create()})),
             ActOn::create(hit, Sequence::create({Delay::create(u(1)),
                                                  Spawn::create({display::newAnimation(kRubyInjured, u(1)),
                                                                 CastFrame::targetShake(targets, Time(shake.t), shake.beats,
                                                                                        shake.sound)}),
                                                  engine::RemoveSelf::create()}))}));
    }

    auto vortex = CastFrame::backdropSprite(*actor, -1, CastFrame::Fill::Width, kVortex);
    // Starts at a fifth of the width-filling scale, which the ScaleBy steps then multiply: 1/5 * 7
    // = 1.4, * 1.1 = 1.54, * 1.025 = about 1.58 times the fill.
    vortex->setScale(vortex->getScaleX() / 5);
    // The hold lasts at least 20 * 0.068 = 1.36, and longer when the claws need it, because a
    // spawn ends with its slowest child. The fade, the hits and the last swell then start
    // together.
    auto vortexPart = ActOn::create(
        vortex,
        Sequence::create({Delay::create(v(10)), CastFrame::sound(row.sound),
                          Spawn::create({engine::FadeTo::create(v(3), 210), engine::ScaleBy::create(v(3), 7)}),
                          Spawn::create({Delay::create(v(20)), engine::ScaleBy::create(v(20), 1.1f),
                                         Sequence::create(std::move(claws))}),
                          Spawn::create({engine::FadeOut::create(v(5)), CastFrame::hits(*this, targets),
                                         engine::ScaleBy::create(v(5), 1.025f)}),
                          engine::RemoveSelf::create()}));
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, {{vortexPart}, {stage}});
}
