/*
 * Builds one sequence that sends the actor to a point beside the first target and home again, with
 * durations that follow the distance. The flight's offset, orbit angles and spin come from a table
 * or from the actor's side. Positions are read when the sequence is built, so a target that moves
 * later is not followed.
 */
#include "app/battle/SimpleSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Turn3D.h"

#include <array>
#include <cmath>

namespace {

struct PairFlight {
    const char* pair;
    SimpleSkill::Flight flight;
};
constexpr SimpleSkill::Flight kLeftPair{1, -20, -100, 40, {-50, 50}};
constexpr SimpleSkill::Flight kRightPair{1, 20, 100, 40, {50, 50}};
const std::array kPairFlights{
    PairFlight{"L1R3", kLeftPair}, PairFlight{"L1R4", kLeftPair}, PairFlight{"L1R7", kLeftPair},
    PairFlight{"L1R8", kLeftPair}, PairFlight{"L5R3", kLeftPair}, PairFlight{"L5R4", kLeftPair},
    PairFlight{"L5R7", kLeftPair}, PairFlight{"L5R8", kLeftPair}, PairFlight{"L2R4", kLeftPair},
    PairFlight{"L2R8", kLeftPair}, PairFlight{"L6R4", kLeftPair}, PairFlight{"L6R8", kLeftPair},
    PairFlight{"R1L3", kRightPair}, PairFlight{"R1L4", kRightPair}, PairFlight{"R1L7", kRightPair},
    PairFlight{"R1L8", kRightPair}, PairFlight{"R5L3", kRightPair}, PairFlight{"R5L4", kRightPair},
    PairFlight{"R5L7", kRightPair}, PairFlight{"R5L8", kRightPair}, PairFlight{"R2L4", kRightPair},
    PairFlight{"R2L8", kRightPair}, PairFlight{"R6L4", kRightPair}, PairFlight{"R6L8", kRightPair},
};
// The two sides mirror each other: every horizontal offset and angle changes its sign, only the
// height of 10 stays. Direction 0 adds the flat spin of 40 degrees on the way out.
constexpr SimpleSkill::Flight kLeftSide{0, -40, 20, 40, {-30, 10}};
constexpr SimpleSkill::Flight kRightSide{0, 40, -20, -40, {30, 10}};
constexpr float kSpeedUnit = 222;

}  // namespace

SimpleSkill::Flight SimpleSkill::getAttackNoneParamter(const HeroShadowView& actor) const
{
    const std::string slot = actor.heroId();
    for (const PairFlight& row : kPairFlights)
        if (slot == row.pair)
            return row.flight;
    // The side comes from the actor's current position and its revolt flag, not from its team.
    return actor.isRight() ? kRightSide : kLeftSide;
}

SimpleSkill::ActionPtr SimpleSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Combatant& target = targets.front();   // play gives a class that needs a target at least one
    // The list has an entry, but the entry itself can be null; then there is no flight to build.
    if (!target)
        return nullptr;
    const Flight flight = getAttackNoneParamter(*actor);
    const engine::Vec2 start = actor->getPosition();
    const engine::Vec2 goal = target->getPosition();
    const float d = std::hypot(goal.x - start.x, goal.y - start.y);
    auto [scale, turn] = getBeginAction(*actor);
    // The way out takes d / 444 times Time(0.2), so a distance of 222 needs half of it.
    const float out = d / (2 * kSpeedUnit / Time(0.2f));
    // The way home takes d / 222 times Time(0.34), or Time(0.24) above 300. A flight of 301 is
    // therefore quicker home than one of 300.
    const float home = d / (kSpeedUnit / Time(d > 300 ? 0.24f : 0.34f));
    auto orbit = engine::Turn3D::create(out, 1, 0, 0, flight.orbitRotateZ, flight.orginXAngle, 0);
    engine::Spawn::Parts away{engine::MoveTo::create(out, goal + flight.offsetPoint), orbit,
                              engine::ScaleTo::create(out, 1)};
    if (flight.attackDirection == 0)
        away.push_back(engine::RotateBy::create(out, flight.rototeAngle));
    // The orbit is built with the length of the way home and then reversed, so it unwinds the turn
    // in the time the return takes. The cast gives it the type that Spawn's list needs.
    auto orbitBack = std::static_pointer_cast<engine::FiniteTimeAction>(
        engine::Turn3D::create(home, 1, 0, 0, flight.orbitRotateZ, flight.orginXAngle, 0)->reverse());
    // The return ends on the start position with rotation 0, which also takes back the flat spin.
    // The actor grows to 1.2 on the way, and the ScaleTo given to doEfAction brings it to 1.
    return engine::Sequence::create(
        {scale, turn, engine::Spawn::create(std::move(away)),
         engine::Spawn::create({engine::MoveTo::create(home, start), engine::ScaleTo::create(home, 1.2f), orbitBack,
                                engine::RotateTo::create(home, 0)}),
         doEfAction(*actor, engine::ScaleTo::create(Time(0.2f), 1)), engine::Delay::create(Time(0.2f))});
}
