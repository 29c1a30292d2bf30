#pragma once

#include "app/battle/support/BattleWorld.h"
#include "app/battle/support/FightEvents.h"
#include "engine/core/Runtime.h"

#include <memory>
#include <string>
#include <vector>

namespace battletest {

// A skill's actor and targets on their stand-in slots, each with a list of its
// own, and the fight events they give.
class SkillWorld : public BattleWorld {
protected:
    [[nodiscard]] static double now() { return engine::Runtime::instance()->getGameTime(); }

    void stand(const std::string& actorSlot, const std::vector<std::string>& targets, bool revolt = false)
    {
        field().clearCombatants();
        m_events.clear();
        m_actor = field().place(heroRecord(actorSlot), actorSlot[0] == 'r', standInPoint(actorSlot), 1);
        m_actor->doData.revolt = revolt;
        m_actor->doef = effects(Json::parse(R"([["sub", -3]])"));
        m_targets.clear();
        for (const std::string& no : targets) {
            auto target = field().place(heroRecord(no), no[0] == 'r', standInPoint(no), 1);
            target->efTab = effects(Json::parse(R"([["sub", -5]])"));
            m_targets.push_back(target);
        }
    }

    FightEvents m_events;
    std::shared_ptr<HeroShadowView> m_actor;
    std::vector<std::shared_ptr<HeroShadowView>> m_targets;
};

}  // namespace battletest
