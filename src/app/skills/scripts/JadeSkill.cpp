/*
 * Plays two sprites around the actor and, from kStrikesAt, one sequence per target that ends in
 * that target's own hit. Times are counted in the unit of the CastRow found under className(). No
 * stage is made, since the sprites hang on the actor, the field or a target.
 */
#include "app/skills/scripts/JadeSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "quillkit/display/DisplaySound.h"

using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kFront = "animation/jade/jade_atFirstQian.plist";
const char* const kBack = "animation/jade/jade_atFirstHou.plist";
const char* const kStrike = "animation/jade/jade_souji.plist";
const char* const kBoom = "animation/common/purple_boom.plist";
// The per-target wait of 1.5 and the sprite's own delay come on top: the first boom starts at 10 +
// 1.5 + 22 = 33.5 units, the last at 41.5.
constexpr float kStrikesAt = 10;                   // units into the main part

}  // namespace

std::vector<std::string> JadeSkill::assets() const
{
    return {kFront, kBack, kStrike, kBoom, CastFrame::kBackdrop};
}

ActionPtr JadeSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // A row must exist under this exact class name, as the result is dereferenced at once.
    const CastRow& row = *CastRow::of(className());
    const float unit = row.unit;
    const auto u = [unit](float n) { return Time(n * unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor);
    const engine::Size size = actor->getContentSize();
    // The front sprite is placed in the actor's local space, the back one in the field's, hence
    // the two kinds of position.
    Spawn::Parts main{
        CastFrame::effectSprite({kFront, Parent::Actor, {size.width / 2, size.height / 2}, {0.5f, 0.5f}, 2, 201, 2.5f, 0},
                                unit, parents),
        CastFrame::effectSprite({kBack, Parent::Field, actor->getPosition(), {0.5f, 0.5f}, 3, 0, 2.5f, 0}, unit, parents)};

    Spawn::Parts strikes;
    for (const auto& target : targets) {
        if (!target)
            continue;
        const engine::Size own = target->getContentSize();
        const engine::Vec2 at{own.width / 2, own.height / 2 + 40};
        // The target fills the actor slot, so Parent::Actor below puts the sprites on the target,
        // with `at` in its local space.
        const CastFrame::Parents onTarget{nullptr, nullptr, nullptr, target};
        Spawn::Parts struck{CastFrame::effectSprite({kStrike, Parent::Actor, at, {0.5f, 0.5f}, 2.5f, 0, 2, 0}, unit, onTarget)};
        for (const float d : {22.0f, 26.0f, 30.0f})
            struck.push_back(CastFrame::effectSprite({kBoom, Parent::Actor, at, {0.5f, 0.5f}, 4, 301, 1, d}, unit, onTarget,
                                                     display::SOUND_PATH_SHOUJI));
        strikes.push_back(Sequence::create({CastFrame::after(u(1.5f), Spawn::create(std::move(struck))),
                                            CastFrame::targetHit(*this, target, row)}));
    }
    // With no target present there is nothing to spawn, and main keeps just the actor's two
    // sprites.
    if (!strikes.empty())
        main.push_back(CastFrame::after(u(kStrikesAt), Spawn::create(std::move(strikes))));
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, {std::move(main), {}});
}
