/*
 * Lays out the cast on one unit: charge at 0, rings at 4, flash at 6, and on each target present a
 * boom at 5 and a strike at 6. The pieces are separate parts of one Cast, so their moments come
 * from their delays and not from the order they are added in. Charge and rings hang on the actor,
 * the flash on the skill, strikes and booms on the targets. CastFrame::compose takes the result
 * with the row found under className().
 */
#include "app/skills/scripts/ObsidianSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kCharge = "animation/obsidian/obsidian_xms.plist";
const char* const kRingFront = "animation/obsidian/gc.png";
const char* const kRingBack = "animation/obsidian/gb.png";
const char* const kFlash = "animation/obsidian/bq_1_00.png";
const char* const kStrike = "animation/obsidian/obsidian_att.plist";
const char* const kBoom = "animation/obsidian/boom.plist";

}  // namespace

std::vector<std::string> ObsidianSkill::assets() const
{
    return {kCharge, kRingFront, kRingBack, kFlash, kStrike, kBoom, CastFrame::kBackdrop};
}

ActionPtr ObsidianSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    const auto u = [&row](float n) { return Time(n * row.unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor);
    const engine::Size size = actor->getContentSize();
    const engine::Vec2 chest{size.width / 2, size.height / 2 + 30};
    CastFrame::Cast cast;
    cast.parts.push_back(
        CastFrame::effectSprite({kCharge, Parent::Actor, chest, {0.5f, 0.5f}, 2.5f, 2, 1.3f, 0}, row.unit, parents));

    // The rings swell in three steps; the back one fades out as it grows once more.
    const auto ring = [&](const char* picture, float scale, int z, ActionPtr last) {
        // Shared by both rings, which differ in picture, scale, z and the closing action `last`.
        auto sprite = engine::Sprite::create(picture);
        sprite->setPosition(chest);
        sprite->setScale(scale);
        sprite->setVisible(false);
        actor->addChild(sprite, z);
        // The steps add up to 4 + 1 + 1 + 1 + 1 = 8 units before `last`. By then the front ring
        // has gone from 2 to 3 to 4.5, the back one from 3 to 4.5 to 6.75.
        return ActOn::create(sprite, Sequence::create({Delay::create(u(4)), engine::Show::create(),
                                                       engine::ScaleBy::create(u(1), 1.5f), Delay::create(u(1)),
                                                       engine::ScaleBy::create(u(1), 1.5f), Delay::create(u(1)), last,
                                                       engine::RemoveSelf::create()}));
    };
    // Growth first, then the fade: 4.5 * 1.5 = 6.75 at unit 9, gone at 14.
    cast.parts.push_back(ring(kRingFront, 2, 2,
                              Sequence::create({engine::ScaleBy::create(u(1), 1.5f), engine::FadeOut::create(u(5))})));
    // Growth and fade together: 6.75 * 1.8 = 12.15 as it vanishes at unit 13. Its z of 1 keeps it
    // beneath the front ring.
    cast.parts.push_back(ring(kRingBack, 3, 1,
                              Spawn::create({engine::ScaleBy::create(u(5), 1.8f), engine::FadeOut::create(u(5))})));

    auto flash = engine::Sprite::create(kFlash);
    flash->setPosition({375, 344});
    const float height = flash->getContentSize().height;
    // The screen-to-picture ratio is added to 20: a picture a tenth of the screen's height gets 20
    // + 10 = 30. A height of 0 cannot be divided by, so the scale is then 20 alone.
    flash->setScale(20 + (height > 0 ? display::screenSize().height / height : 0));
    flash->setVisible(false);
    addChild(flash, 0);
    cast.parts.push_back(ActOn::create(flash, Sequence::create({Delay::create(u(6)), engine::Show::create(),
                                                                Delay::create(u(2)), engine::FadeOut::create(u(2)),
                                                                engine::RemoveSelf::create()})));

    // Each target: its strike and boom, then its hit.
    for (const Combatant& target : targets) {
        if (!target)
            continue;
        const engine::Size own = target->getContentSize();
        // The target takes the actor slot, so Parent::Actor means the target here; the stage slot
        // can be null as neither sprite asks for it.
        const CastFrame::Parents on{nullptr, parents.layer, parents.field, target};
        // The spawn ends when both sprites have finished, and then this target's effects run,
        // without waiting for the other targets.
        cast.parts.push_back(Sequence::create(
            {Spawn::create({CastFrame::effectSprite({kStrike, Parent::Actor, {own.width / 2 + 30, own.height / 2},
                                                     {0.5f, 0.5f}, 3, 0, 1, 6},
                                                    row.unit, on),
                            CastFrame::effectSprite({kBoom, Parent::Actor, {own.width / 2, own.height / 2}, {0.5f, 0.5f},
                                                     2, 0, 1, 5},
                                                    row.unit, on)}),
             ActOn::create(target, efAction(*target))}));
    }
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, std::move(cast));
}
