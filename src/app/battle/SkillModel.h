#pragma once

#include "app/battle/EffectPair.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HeroShadowView;

// The base of every skill animation: builds one tree of timed actions for an
// action step and runs it on the actor, with the special skill's banner and aura,
// the actor's z and mirroring kept in order, and the effect lists shown through
// the effect vocabulary. Skill classes fill attackActions. Created as a shared
// object; the calls in its action tree hold it for as long as they may run.
class SkillModel : public std::enable_shared_from_this<SkillModel> {
public:
    using ActionPtr = std::shared_ptr<engine::FiniteTimeAction>;
    using Combatant = std::shared_ptr<HeroShadowView>;
    using Targets = std::vector<Combatant>;

    static constexpr int MAX_POS_Z = 200;
    static constexpr const char* kSubBloodDigits = "fight/num_fight_1.png";   // the damage numbers' cells

    // Loads what every skill shows, the begin effect and the damage numbers' cells, ahead of
    // their first use; the caches keep them while the result is held.
    [[nodiscard]] static std::vector<std::shared_ptr<void>> preloadCommonAssets();

    explicit SkillModel(const std::shared_ptr<engine::Node>& skillNode);
    virtual ~SkillModel() = default;
    [[nodiscard]] virtual const char* className() const { return "SkillModel"; }
    // A class that reads its first target says so; given none it plays only the actor part.
    [[nodiscard]] virtual bool needsTarget() const { return false; }
    // The pictures and atlases of the class's own, for the fight scene to load before the fight.
    [[nodiscard]] virtual std::vector<std::string> assets() const { return {}; }
    // What the base draws for any skill: begin effects, the name plate, the dash trail, the
    // special skill's screen and charge auras, and the standard hit flash.
    [[nodiscard]] static std::vector<std::string> sharedAssets();

    void addChild(const std::shared_ptr<engine::Node>& node, int z = 0);
    [[nodiscard]] ActionPtr createEfAni(const EffectList* ef, HeroShadowView& combatant);
    [[nodiscard]] engine::Size getContentSize() const;
    [[nodiscard]] ActionPtr doEfAction(HeroShadowView& actor, ActionPtr action, float delay = 0.2f);
    [[nodiscard]] ActionPtr efAction(HeroShadowView& target);
    // The scale by 1.2 and the turn; the actor's z is raised at once.
    [[nodiscard]] std::pair<ActionPtr, ActionPtr> getBeginAction(HeroShadowView& actor);
    [[nodiscard]] virtual ActionPtr getBeginEffectAction(engine::Node& actor);
    [[nodiscard]] virtual ActionPtr getCustom2BeginEffectAction(HeroShadowView& actor, bool withBase);
    [[nodiscard]] ActionPtr getCustom3BeginEffectAction(HeroShadowView& actor, float frameDelay = 0.1f);
    [[nodiscard]] ActionPtr getCustom1BeginEffectAction(HeroShadowView& actor, bool alternate);
    [[nodiscard]] virtual ActionPtr attackActions(const Combatant& actor, const Targets& targets);
    [[nodiscard]] ActionPtr createSuperSkill(HeroShadowView& actor);
    // The first target of the list that is there; none when it names none.
    [[nodiscard]] static const Combatant* firstTarget(const Targets& targets)
    {
        for (const Combatant& target : targets)
            if (target)
                return &target;
        return nullptr;
    }
    [[nodiscard]] engine::Vec2 doSpriteMoveAniPos(const HeroShadowView& actor, const Targets& targets) const;
    [[nodiscard]] ActionPtr doSpriteEndMoveAction(HeroShadowView& actor, engine::Vec2 position);
    [[nodiscard]] ActionPtr doSpriteMoveAction(HeroShadowView& actor, engine::Vec2 position);
    void removeCurrentSuperNode(const std::string& id);
    [[nodiscard]] ActionPtr createSkillNameAction(HeroShadowView& actor);
    void play(const Combatant& actor, const Targets& targets, ActionPtr done);
    [[nodiscard]] virtual ActionPtr attackActionsOnWB(const std::vector<std::shared_ptr<engine::Node>>& attackers,
                                                      const std::vector<std::shared_ptr<engine::Node>>& targets,
                                                      const std::vector<double>& hurtArray);
    void displaySubBlood(engine::Node& node, int index = 1);
    // displaySubBlood as a step of an action tree: it lasts as long as the number shows.
    [[nodiscard]] ActionPtr displaySubBloodAction(const std::shared_ptr<engine::Node>& node, int index);
    void playOnWB(const std::vector<std::shared_ptr<engine::Node>>& attackers,
                  const std::vector<std::shared_ptr<engine::Node>>& targets, ActionPtr done,
                  std::vector<double> hurtArray);

    void setBossOriginPosition(engine::Vec2 point) { bossOriginPosition = point; }
    [[nodiscard]] std::optional<engine::Vec2> getBossOriginPosition() const { return bossOriginPosition; }
    void setBossOriginScale(float scale) { bossOriginScale = scale; }
    [[nodiscard]] std::optional<float> getBossOriginScale() const { return bossOriginScale; }

    std::weak_ptr<engine::Node> skillNode;        // the layer; it may close before a skill's calls run
    std::optional<std::vector<double>> teamHurtArray;
    std::optional<engine::Vec2> bossOriginPosition;
    std::optional<float> bossOriginScale;
    int skillId = 0;                              // for the fight event log

private:
    // The actor part alone: the begin scale, then the actor's effects with the scale back.
    [[nodiscard]] ActionPtr actorPart(HeroShadowView& actor);
    [[nodiscard]] ActionPtr chargeAura(HeroShadowView& actor);
};
