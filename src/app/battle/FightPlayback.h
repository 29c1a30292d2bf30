#pragma once

#include "app/battle/FightRecord.h"
#include "app/battle/FightStage.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <optional>
#include <vector>

class SkillSource;

// Plays a fight record's steps one after another on a stage: round markers,
// action steps through the skill source, effect steps; the contact test of the
// ram skills and the jump to the result. Steps that finish at once play in the
// same frame, in a loop, so a long run of them uses no stack.
class FightPlayback : public std::enable_shared_from_this<FightPlayback> {
public:
    using ActionPtr = std::shared_ptr<engine::FiniteTimeAction>;
    using Combatant = std::shared_ptr<HeroShadowView>;

    // Skills come from `skills`, the shared source when none is given.
    static std::shared_ptr<FightPlayback> create(FightStage& stage, FightRecord record,
                                                 SkillSource* skills = nullptr);
    FightPlayback(FightStage& stage, FightRecord record, SkillSource* skills = nullptr);

    // Plays the next step (and every following one that finishes at once).
    void processAction();
    // Starts the skill of an action step with the current actor and targets.
    void showSkill(int skillId, ActionPtr done);
    // Ends the battle at once; with a line-up the field is rebuilt from it.
    void jumpFight(const std::optional<FightLineup>& team);
    // The per-frame contact test of the ram skills.
    void contactTest();
    // Runs the contact test every frame at priority 0, bound to `host` (the fight scene).
    engine::Scheduler::Handle scheduleContactTest(engine::Node& host);
    // The ram's mend: every target not yet hit, other than the actor, gets its hit now.
    void hitMissedTargets();
    // The same for a skill that knows its own actor and targets, on its layer.
    static void hitMissedTargets(const Combatant& actor, const std::vector<Combatant>& targets, engine::Node& layer);

    [[nodiscard]] int fightIndex() const { return m_fightIndex; }
    [[nodiscard]] bool ended() const { return m_ended; }
    [[nodiscard]] int currentSkillId() const { return m_skillId; }
    [[nodiscard]] const Combatant& actor() const { return m_actor; }
    [[nodiscard]] const std::vector<Combatant>& targets() const { return m_targets; }
    [[nodiscard]] bool contactTestStopped() const { return m_contactStopped; }

private:
    // Plays the step at fightIndex + 1; true when the next one starts at once.
    bool advance();
    bool actionStep(const FightStep& step);
    void showRound(int round);
    // Removes what casts left on the field (backdrops, splashes, beams): all but combatants and the marker.
    void clearCastLeftovers();
    [[nodiscard]] ActionPtr completion();

    FightStage& m_stage;
    SkillSource& m_skills;
    FightRecord m_record;
    int m_fightIndex = 0;
    bool m_ended = false;
    bool m_looping = false;
    bool m_again = false;
    bool m_contactStopped = false;
    int m_skillId = 0;
    Combatant m_actor;
    std::vector<Combatant> m_targets;
};
