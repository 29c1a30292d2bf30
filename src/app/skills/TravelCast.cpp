/*
 * Finds the spot where a travelling cast takes place and joins the whole cast into one sequence:
 * scale up, travel and cast beside the backdrop, return, closing effects, removal of the
 * leftovers.
 */
#include "app/skills/TravelCast.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

using engine::Sequence;
using engine::Spawn;
using ActionPtr = TravelCast::ActionPtr;

TravelCast::Place TravelCast::castPoint(SkillModel& skill, HeroShadowView& actor, const Targets& targets, Point point)
{
    engine::Vec2 p = skill.doSpriteMoveAniPos(actor, targets);
    if (point == Point::Low)
        p.y = 294;
    else if (point == Point::Middle)
        p.y = 344;
    // An actor facing right gets the mirrored stage x, so a point at x 200 gives 550.
    return {p, actor.isRight() ? 750 - p.x : p.x};
}

ActionPtr TravelCast::compose(SkillModel& skill, HeroShadowView& actor, const Targets& targets, const Row& row,
                              const ActionPtr& scaleUp, engine::Vec2 point, CastFrame::Cast cast,
                              std::vector<ActionPtr> beside)
{
    // The slot is read while composing, so compose has to be called while the actor still stands
    // there.
    const engine::Vec2 origin = actor.getPosition();
    Spawn::Parts group(cast.parts.begin(), cast.parts.end());
    if (row.shake)
        group.push_back(CastFrame::after(Time(row.shake->at * kUnit),
                                         CastFrame::targetShake(targets, Time(row.shake->t), row.shake->beats,
                                                                row.shake->sound)));
    // A cast with neither members nor a shake gets one empty call, so the group's Spawn is not
    // created without a child.
    if (group.empty())
        group.push_back(CastFrame::after(0, engine::Call::create([] {})));
    Spawn::Parts travel{CastFrame::dimBackdrop(actor, row.backdrop),
                        Sequence::create({skill.doSpriteMoveAction(actor, point), Spawn::create(std::move(group)),
                                          CastFrame::hits(skill, targets)})};
    for (auto& part : beside)
        travel.push_back(std::move(part));
    return Sequence::create({scaleUp, Spawn::create(std::move(travel)), skill.doSpriteEndMoveAction(actor, origin),
                             CastFrame::closing(skill, actor, scaleUp), CastFrame::removal(cast.leftovers)});
}
