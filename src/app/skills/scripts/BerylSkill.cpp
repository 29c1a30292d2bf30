/*
 * Builds a cast of two groups: sprites about the actor, and five strikes with bursts on a stage
 * made for the actor's side. attackActions creates the nodes first and collects their timed
 * actions in one list, whose parts start together and carry their own delays in units of the row.
 * CastFrame::compose takes that list, the stage, the targets and the scale, and makes the whole
 * cast of them.
 */
#include "app/skills/scripts/BerylSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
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
const char* const kHands1 = "animation/beryl/beryl_hands1.plist";
const char* const kHands2 = "animation/beryl/beryl_hands2.plist";
const char* const kHands3 = "animation/beryl/beryl_hands3.plist";
const char* const kBook = "animation/beryl/book.png";
const char* const kAttack = "animation/beryl/beryl_attack.plist";
const char* const kBoom = "animation/common/purple_boom.plist";

struct Strike {
    engine::Vec2 at;                              // on the stage
    float strikeAt, burstAt;                      // units
};
// Strikes start 2u apart and each burst follows its strike by 3u, so the last pair starts at 13u
// and 16u. The places are fixed points of the stage and do not depend on where the targets stand,
// or on how many there are.
constexpr std::array<Strike, 5> kStrikes{{{{605, 344}, 5, 8},
                                          {{475, 544}, 7, 10},
                                          {{700, 644}, 9, 12},
                                          {{475, 44}, 11, 14},
                                          {{700, 144}, 13, 16}}};

}  // namespace

std::vector<std::string> BerylSkill::assets() const
{
    return {kHands1, kHands2, kHands3, kBook, kAttack, kBoom, CastFrame::kBackdrop};
}

ActionPtr BerylSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    const float unit = row.unit;
    const auto u = [unit](float n) { return Time(n * unit); };
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);
    const engine::Size size = actor->getContentSize();
    // The middle in the actor's own space, for sprites hung on the actor. Those hung on the field
    // use inField, the actor's position in its parent.
    const engine::Vec2 centre{size.width / 2, size.height / 2};

    Spawn::Parts cast{
        CastFrame::effectSprite({kHands1, Parent::Actor, centre, {0.5f, 0.5f}, 1.3f, 202, 1, 0, 2}, unit, parents)};
    // Three sprites that share one fade and go at 17u, whatever their own actions are doing.
    const auto faded = [&](const std::shared_ptr<engine::Node>& parent, std::shared_ptr<engine::Sprite> sprite,
                           engine::Vec2 at, float scale, int z, float ownAt, std::shared_ptr<engine::Action> own) {
        sprite->setPosition(at);
        sprite->setScale(scale);
        // Clear from the start, since the sprite joins the scene now and its fade begins later.
        sprite->setOpacity(0);
        if (parent)
            parent->addChild(sprite, z);
        // The sprite's own action may have no end, as the book's turn has none, so it is passed to
        // start and kept out of the timed sequence below, which decides when the sprite goes.
        cast.push_back(CastFrame::after(u(ownAt), CastFrame::start(sprite, std::move(own))));
        // The fade runs 1 + 3 + 10 + 3 = 17u: clear for 1u, full from 4u to 14u, then out.
        cast.push_back(ActOn::create(
            sprite, Sequence::create({Delay::create(u(1)), engine::FadeTo::create(u(3), 255), Delay::create(u(10)),
                                      engine::FadeTo::create(u(3), 0), engine::RemoveSelf::create()})));
    };
    const engine::Vec2 inField = actor->getPosition();
    faded(parents.field, engine::Sprite::create(), inField, 5.5f, 198, 1,
          engine::Repeat::create(display::newAnimation(kHands2, u(1)), 3));
    // The book turns 120 degrees in each Time(1), a speed that does not follow the row's unit as
    // the fades do.
    faded(parents.field, engine::Sprite::create(kBook), inField, 3, 199, 1,
          engine::RepeatForever::create(engine::RotateBy::create(Time(1), 120)));
    // The glow's animation starts at 0u, 1u ahead of the fade, so its opening passes unseen.
    faded(parents.actor, engine::Sprite::create(), centre, 1.5f, 200, 0,
          engine::Repeat::create(display::newAnimation(kHands3, u(1)), 3));

    for (const Strike& strike : kStrikes) {
        auto sprite = engine::Sprite::create();
        sprite->setPosition(strike.at);
        sprite->setScale(3.5f);
        stage->addChild(sprite, 0);
        // The sound comes 5u after the strike starts, at 10u for the first and 18u for the last.
        // Spawn ends with its longest part, so the sprite is removed once both the animation and
        // the sound step are over.
        cast.push_back(ActOn::create(
            sprite, Sequence::create({Delay::create(u(strike.strikeAt)),
                                      Spawn::create({display::newAnimation(kAttack, u(1)),
                                                     CastFrame::after(u(5), CastFrame::sound(display::SOUND_PATH_SHOUJI))}),
                                      engine::RemoveSelf::create()})));
        // The burst shares the strike's place and counts its start from the beginning of the cast,
        // not from the strike: for the first, 8u against 5u.
        cast.push_back(CastFrame::effectSprite({kBoom, Parent::Stage, strike.at, {0.5f, 0.5f}, 4, 300, 1, strike.burstAt},
                                               unit, parents));
    }
    // The stage goes along with the parts because the strikes and bursts are its children.
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, {std::move(cast), {stage}});
}
