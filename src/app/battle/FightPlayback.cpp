/*
 * Walks the record's steps with a one-based index and acts them out on the stage. processAction
 * calls advance until a step has to wait; the completion action placed behind that step's
 * animation then calls processAction again. Action steps keep their actor and targets in members,
 * which the skill, the contact test and hitMissedTargets share. When the index passes the last
 * step, endStage runs once and later calls do nothing; jumpFight reaches that same end by moving
 * the index.
 */
#include "app/battle/FightPlayback.h"

#include "app/battle/EFAction.h"
#include "app/battle/FightEventLog.h"
#include "app/battle/SkillSource.h"
#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Runtime.h"
#include "quillkit/display/DisplaySound.h"

#include <algorithm>

// The playback must be owned by a shared_ptr: processAction and jumpFight call shared_from_this,
// which throws std::bad_weak_ptr otherwise.
std::shared_ptr<FightPlayback> FightPlayback::create(FightStage& stage, FightRecord record, SkillSource* skills)
{
    return std::make_shared<FightPlayback>(stage, std::move(record), skills);
}

FightPlayback::FightPlayback(FightStage& stage, FightRecord record, SkillSource* skills)
    : m_stage(stage), m_skills(skills ? *skills : SkillSource::shared()), m_record(std::move(record))
{
}

void FightPlayback::processAction()
{
    // A completion that runs while the loop is playing only asks it for one more step.
    if (m_looping) {
        m_again = true;
        return;
    }
    // The last step may end the scene that owns this playback: it lives until the loop is done.
    const auto keep = shared_from_this();
    m_looping = true;
    do {
        // Cleared before the steps run, so only a completion that arrives during this pass asks
        // for another. Without the flag, a step that finished inside runAction would leave the
        // playback waiting for a callback that had already come.
        m_again = false;
        while (advance()) {
        }
    } while (m_again);
    m_looping = false;
}

bool FightPlayback::advance()
{
    // A late completion or a second jump may still arrive after the end and must not call endStage
    // again.
    if (m_ended)
        return false;
    ++m_fightIndex;
    // With three steps, index values 1 to 3 play entries 0 to 2 and 4 ends the battle; an empty
    // process ends it on the first call.
    if (m_fightIndex > static_cast<int>(m_record.process.size())) {
        m_ended = true;
        m_stage.endStage();
        return false;
    }
    const FightStep& step = m_record.process[static_cast<std::size_t>(m_fightIndex - 1)];
    switch (step.t) {
    case FightStep::kRound:
        if (step.round)
            showRound(*step.round);
        return true;
    case FightStep::kAction:
        return actionStep(step);
    case FightStep::kEffectsOnOne: {
        const Combatant target = step.no ? m_stage.combatant(*step.no) : nullptr;
        const auto layer = m_stage.animationLayer();
        if (step.ef.empty() || !target || !layer)
            return true;
        layer->runAction(engine::Sequence::create({EFAction::efAction(&step.ef, *target, *layer), completion()}));
        return false;
    }
    case FightStep::kEffectsOnSeveral: {
        const auto layer = m_stage.animationLayer();
        engine::Spawn::Parts all;
        for (const FightTarget& entry : step.tag)
            if (const Combatant target = m_stage.combatant(entry.no); target && layer)
                all.push_back(EFAction::efAction(&entry.ef, *target, *layer));
        // Parts are added only when there is a layer, so a list that is not empty also means the
        // layer can be used below.
        if (all.empty())
            return true;
        layer->runAction(engine::Sequence::create({engine::Spawn::create(std::move(all)), completion()}));
        return false;
    }
    default:
        return true;
    }
}

bool FightPlayback::actionStep(const FightStep& step)
{
    // The contact test and hitMissedTargets pass over a target whose showHurt is set, so a flag
    // left from the previous action would keep it from being hit in this one.
    for (const Combatant& target : m_targets)
        if (target)
            target->showHurt = false;
    m_targets.clear();

    Combatant actor = step.actor.no ? m_stage.combatant(*step.actor.no) : nullptr;
    if (!actor) {
        // An actor id that is missing or not on the field falls back to the first combatant in
        // drawing order; on an empty field the step is passed over.
        const auto all = m_stage.combatantsInDrawingOrder();
        if (all.empty())
            return true;
        actor = all.front();
    }
    m_actor = actor;
    engine::Node& marker = m_stage.actorMarker();
    marker.setPosition(m_stage.slotPoint(actor->heroId()).value_or(actor->restPosition()));
    marker.setVisible(true);

    actor->doef = step.actor.ef;
    actor->doData = step.actor;
    for (const FightTarget& entry : step.tag)
        if (const Combatant target = m_stage.combatant(entry.no)) {
            // Two entries with the same id list the combatant twice in m_targets, and the later
            // entry's values replace the earlier ones. nohurt takes the hurt value as it is, not
            // inverted.
            target->efTab = entry.ef;
            target->nohurt = entry.hurt;
            m_targets.push_back(target);
        }
    showSkill(step.actor.atk, completion());
    return false;
}

void FightPlayback::showSkill(int skillId, ActionPtr done)
{
    m_skillId = skillId;
    const auto layer = m_stage.animationLayer();
    if (!layer || !m_actor)
        return;
    if (const auto skill = m_skills.create(skillId, layer))
        skill->play(m_actor, m_targets, std::move(done));
    else
        layer->runAction(std::move(done));   // no skill to show: the step still ends
}

FightPlayback::ActionPtr FightPlayback::completion()
{
    // Weak, so an action still held by a node neither keeps the playback alive nor calls into a
    // destroyed one.
    const std::weak_ptr<FightPlayback> weak = weak_from_this();
    return engine::Call::create([weak] {
        if (const auto self = weak.lock())
            self->processAction();
    });
}

void FightPlayback::showRound(int round)
{
    m_stage.setRoundLabel("回合数 " + std::to_string(round) + "/" + std::to_string(m_record.info.round_max));
}

void FightPlayback::jumpFight(const std::optional<FightLineup>& team)
{
    const auto keep = shared_from_this();   // the jump's end may close the scene that owns this playback
    m_contactStopped = true;
    m_stage.sceneNode().stopAllActions();
    m_stage.fieldNode().stopAllActions();
    if (const auto layer = m_stage.animationLayer())
        layer->removeAllChildren();
    m_skills.settleScene();   // a shake cut short would leave the scene off its place
    // Finds the field through a combatant's parent, so it has to come before clearCombatants.
    clearCastLeftovers();
    if (team) {
        m_stage.clearCombatants();
        m_actor.reset();
        m_targets.clear();
        const auto rebuild = [this](const std::vector<HeroRecord>& side, bool isEnemy, bool sideHidden) {
            for (const HeroRecord& record : side) {
                const engine::Vec2 at = m_stage.slotPoint(record.no.value_or("")).value_or(engine::Vec2{0, 0});
                // The record's own flag wins over the side's: a blood_hidden of false is passed on
                // even where the side is hidden.
                m_stage.placeCombatant(record, isEnemy, at, record.blood_hidden.value_or(sideHidden));
            }
        };
        rebuild(team->team_l, false, m_record.info.hidden_l);
        rebuild(team->team_r, true, m_record.info.hidden_r);
    }
    if (m_record.result.round)
        showRound(*m_record.result.round);
    // As if the last step had just played: with 5 steps the index becomes 5, advance raises it to
    // 6 and the battle ends.
    m_fightIndex = static_cast<int>(m_record.process.size());
    processAction();
}

void FightPlayback::clearCastLeftovers()
{
    const auto combatants = m_stage.combatantsInDrawingOrder();
    engine::Node* field = combatants.empty() ? nullptr : combatants.front()->getParent();
    if (!field)
        return;
    const engine::Node* marker = &m_stage.actorMarker();
    // A copy, since removeFromParent changes the field's own list during the loop.
    const std::vector<std::shared_ptr<engine::Node>> children = field->getChildren();
    for (const auto& child : children)
        if (child.get() != marker && !dynamic_cast<HeroShadowView*>(child.get()))
            child->removeFromParent();
}

void FightPlayback::contactTest()
{
    if (m_contactStopped || !m_actor || !m_skills.fliesActor(m_skillId))
        return;
    const auto layer = m_stage.animationLayer();
    if (!layer)
        return;
    const engine::Rect box = m_actor->getBoundingBox();
    for (const Combatant& target : m_targets) {
        if (!target || target == m_actor || target->showHurt)
            continue;
        if (box.intersectsRect(target->getBoundingBox())) {
            EFAction::injuredAnimation(*target, *layer);
            FightEventLog::playSound(display::SOUND_PATH_SHOUJI);
        }
    }
}

engine::Scheduler::Handle FightPlayback::scheduleContactTest(engine::Node& host)
{
    const std::weak_ptr<FightPlayback> weak = weak_from_this();
    return engine::Runtime::instance()->getScheduler().scheduleUpdate(
        [weak](float) {
            if (const auto self = weak.lock())
                self->contactTest();
        },
        0, &host, "contactTest");
}

void FightPlayback::hitMissedTargets()
{
    if (const auto layer = m_stage.animationLayer())
        hitMissedTargets(m_actor, m_targets, *layer);
}

// Applies the contact test's conditions without the box test, so a target that the actor never
// touched is hit as well.
void FightPlayback::hitMissedTargets(const Combatant& actor, const std::vector<Combatant>& targets, engine::Node& layer)
{
    for (const Combatant& target : targets)
        if (target && target != actor && !target->showHurt)
            EFAction::injuredAnimation(*target, layer);
}
