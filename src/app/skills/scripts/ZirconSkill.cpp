/*
 * Builds a cast in which an aura swells around the actor and twelve waves then cross the field,
 * each followed by a boom that nudges the targets. The kWaves table drives the waves: every row
 * yields a moving wave sprite and a boom sprite, and the boom runs injuredAction on the targets. A
 * holder node carries the aura and the stage with the waves, and it is the node handed to
 * CastFrame::compose with the two timed parts. Times are in units of the CastRow found under the
 * class name, apart from the fixed pauses in the nudge.
 */
#include "app/skills/scripts/ZirconSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

#include <array>

using engine::ActOn;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kAura = "animation/zircon/zircon_b.png";
const char* const kWave = "animation/zircon/zircon_a.png";
const char* const kSmoke = "animation/zircon/zircon_yw.plist";
const char* const kBoom = "animation/amber/amber_boom.plist";
constexpr float kMiddle = 375;                     // half the screen width

// `y` places both the wave and its boom, `boomX` only the boom. `d` is halved when played: a row
// with d 16 sets off after 8 units and booms at 17.
struct Wave {
    float y;
    float boomX;
    float d;                                      // units
};
// Laid out for a caster on the right.
constexpr std::array<Wave, 12> kWaves{{{294, 150, 0},
                                       {594, 150, 3},
                                       {94, 100, 3},
                                       {394, 150, 6},
                                       {544, 100, 10},
                                       {194, 120, 10},
                                       {514, 60, 16},
                                       {244, 60, 15.5f},
                                       {394, 60, 15},
                                       {444, 100, 22},
                                       {264, 100, 22},
                                       {364, 60, 28}}};

}  // namespace

std::vector<std::string> ZirconSkill::assets() const
{
    return {kAura, kWave, kSmoke, kBoom, CastFrame::kBackdrop};
}

ActionPtr ZirconSkill::injuredAction(HeroShadowView& target, float moveTime, bool hit)
{
    // Booms follow each other closer than a nudge lasts: moving to points off the slot, not by
    // offsets, keeps overlapping nudges from walking the card away from its slot.
    const engine::Vec2 rest = target.restPosition();
    // The side is read when the action is built, and x 375 itself counts as left. A target resting
    // at 200 goes to 180 and back to 200.
    const float dx = target.getPositionX() <= kMiddle ? -20.0f : 20.0f;
    Sequence::Parts parts{Delay::create(Time(0.1f)), engine::MoveTo::create(moveTime, rest + engine::Vec2{dx, 0}),
                          Delay::create(Time(0.18f)), engine::MoveTo::create(moveTime, rest)};
    // Appended after the way back, so the effect list starts once the card is in its slot again.
    if (hit)
        parts.push_back(efAction(target));
    return Sequence::create(std::move(parts));
}

ActionPtr ZirconSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // The result is dereferenced at once, so a row must exist under this class name.
    const CastRow& row = *CastRow::of(className());
    const auto u = [&row](float n) { return Time(n * row.unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();

    // The cast holder stands over the field, above the other combatants and below the actor.
    auto holder = engine::Node::create<engine::Node>();
    // Same size as the field and centred on it, the holder shares the field's coordinates, which
    // lets the aura below use the actor's position as it is. Without a parent the holder stays
    // unattached.
    if (engine::Node* field = actor->getParent()) {
        holder->setContentSize(field->getContentSize());
        holder->setAnchorPoint({0.5f, 0.5f});
        holder->setPosition({field->getContentSize().width / 2, field->getContentSize().height / 2});
        field->addChild(holder, 198);
    }
    // The side is negated because kWaves is laid out for a caster on the right.
    auto stage = CastFrame::stage(*this, !right, holder, 5);

    auto aura = engine::Sprite::create(kAura);
    aura->setPosition(actor->getPosition() + engine::Vec2{0, 100});
    aura->setScale(2);
    aura->setOpacity(0);
    holder->addChild(aura, 10);
    // ScaleBy multiplies the current scale, so the aura grows from 2 to 2.6, 2.86 and about 3.15
    // while its opacity goes 125, 150, 250, 0. That takes 17 units; started at 10, it ends at 27,
    // just after the wave part begins at 25.
    auto auraPart = ActOn::create(
        aura, Sequence::create({engine::FadeTo::create(0, 125),
                                Spawn::create({engine::ScaleBy::create(u(2), 1.3f), engine::FadeTo::create(u(2), 150)}),
                                Spawn::create({engine::ScaleBy::create(u(10), 1.1f), engine::FadeTo::create(u(10), 250)}),
                                Spawn::create({engine::ScaleBy::create(u(5), 1.1f), engine::FadeOut::create(u(5))}),
                                RemoveSelf::create()}));

    auto smoke = engine::Sprite::create();
    smoke->setPosition({375, 344});
    smoke->setScale(-35, 35);
    smoke->setVisible(false);
    stage->addChild(smoke);

    Spawn::Parts waves;
    for (std::size_t i = 0; i < kWaves.size(); ++i) {
        const Wave& w = kWaves[i];
        auto wave = engine::Sprite::create(kWave);
        wave->setAnchorPoint({0, 0.5f});
        wave->setScale(1.3f);
        wave->setPosition({750, w.y});
        stage->addChild(wave);
        waves.push_back(ActOn::create(
            wave, Sequence::create({Delay::create(u(w.d / 2)),
                                    engine::MoveBy::create(u(15), {-(750 + wave->getContentSize().width), 0}),
                                    RemoveSelf::create()})));
        // The hits go by table position, not by time. The last row also has the greatest `d`, and
        // must keep it, or the effect lists would start while later booms are still to come.
        const bool last = i + 1 == kWaves.size();
        // Built afresh for each wave, with separate nudge actions for every target, because the
        // list is moved into that wave's boom.
        Spawn::Parts boomNow{display::newAnimation(kBoom, u(1.5f)), CastFrame::sound(row.sound)};
        for (const Combatant& target : targets)
            if (target)
                boomNow.push_back(ActOn::create(target, injuredAction(*target, u(0.5f), last)));
        auto boom = engine::Sprite::create();
        boom->setPosition({w.boomX, w.y});
        boom->setScale(3);
        stage->addChild(boom);
        // The boom comes 9 units after its wave sets off, 9/15 of the way through the wave's move.
        // The last row booms at 28 / 2 + 9 = 23 units. The sprite goes only when animation, sound
        // and nudges have all ended.
        waves.push_back(ActOn::create(boom, Sequence::create({Delay::create(u(w.d / 2 + 9)),
                                                              Spawn::create(std::move(boomNow)), RemoveSelf::create()})));
    }
    // The smoke appears 7 units in and stays after its animation until the wave group has ended.
    // The weak binding skips the removal if the sprite is already gone by then.
    auto wavePart = Spawn::create(
        {Sequence::create({Spawn::create(std::move(waves)), engine::Call::create(engine::weakly(smoke.get(), [](engine::Sprite& s) {
                               s.removeFromParent();
                           }))}),
         ActOn::create(smoke, Sequence::create({Delay::create(u(7)), engine::Show::create(),
                                                display::newAnimation(kSmoke, u(1.3f))}))});
    return CastFrame::compose(*this, *actor, targets, row, scaleUp,
                              {{CastFrame::after(u(10), auraPart), CastFrame::after(u(25), wavePart)}, {holder}});
}
