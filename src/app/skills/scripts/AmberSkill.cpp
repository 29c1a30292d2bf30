/*
 * Plays one strike animation on each target, followed by that target's hit. attackActions makes a
 * strike and hit sequence for each target, runs them side by side after a delay of kStrikesAt, and
 * lets CastFrame::compose add the rest of the cast.
 */
#include "app/skills/scripts/AmberSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kStrike = "animation/amber/amber_attack.plist";
constexpr float kStrikesAt = 10;                   // units into the main part

}  // namespace

std::vector<std::string> AmberSkill::assets() const
{
    return {kStrike, CastFrame::kBackdrop};
}

ActionPtr AmberSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    auto scaleUp = getBeginAction(*actor).first;
    Spawn::Parts strikes;
    for (const auto& target : targets) {
        if (!target)
            continue;
        const engine::Size own = target->getContentSize();
        // The target fills the actor's slot, so Parent::Actor below means the target, and the
        // place counts from its own corner: a 100 by 140 card gets its strike at (50, 110).
        const CastFrame::Parents onTarget{nullptr, nullptr, nullptr, target};
        strikes.push_back(Sequence::create(
            {CastFrame::effectSprite({kStrike, CastFrame::Parent::Actor, {own.width / 2, own.height / 2 + 40}, {0.5f, 0.5f},
                                      2.2f, 0, 1.5f, 0},
                                     row.unit, onTarget),
             CastFrame::targetHit(*this, target, row)}));
    }
    CastFrame::Cast cast;
    // With no target left the cast has no part of its own, and compose still gets the scale and
    // the row.
    if (!strikes.empty())
        cast.parts.push_back(CastFrame::after(Time(kStrikesAt * row.unit), Spawn::create(std::move(strikes))));
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, std::move(cast));
}
