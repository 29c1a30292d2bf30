#pragma once

#include "app/battle/FightPlayback.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/SkillModel.h"
#include "app/battle/support/StandInField.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

#include <memory>
#include <string>
#include <utility>

namespace battletest {

// A ram for the tests, until the ram skills are built: flies the actor along its
// row to the far edge in 1 s and back in 0.2 s, calling the catch-up of missed
// targets when the flight out ends; the actor's own effects close it. Its hits
// come from the contact test.
class RowRamSkill : public SkillModel {
public:
    RowRamSkill(const std::shared_ptr<engine::Node>& layer, std::string name, std::weak_ptr<FightPlayback> playback)
        : SkillModel(layer), m_name(std::move(name)), m_playback(std::move(playback))
    {
    }
    [[nodiscard]] const char* className() const override { return m_name.c_str(); }
    ActionPtr attackActions(const Combatant& actor, const Targets&) override
    {
        const engine::Vec2 home = actor->getPosition();
        const float edge = home.x < StandInField::kWidth / 2 ? StandInField::kWidth : 0;
        const auto playback = m_playback;
        return engine::Sequence::create({engine::MoveTo::create(1, {edge, home.y}), engine::Call::create([playback] {
                                             if (const auto p = playback.lock())
                                                 p->hitMissedTargets();
                                         }),
                                         engine::MoveTo::create(0.2f, home),
                                         doEfAction(*actor, engine::Delay::create(0))});
    }

    // Registers it under the class name of every ram id.
    static void addToRegistry(SkillRegistry& registry, const std::weak_ptr<FightPlayback>& playback)
    {
        for (const int id : SkillRegistry::ids())
            if (SkillRegistry::isRam(id)) {
                const std::string name = SkillRegistry::className(id);
                registry.add(name, [name, playback](const std::shared_ptr<engine::Node>& layer) {
                    return std::make_shared<RowRamSkill>(layer, name, playback);
                });
            }
    }

private:
    std::string m_name;
    std::weak_ptr<FightPlayback> m_playback;
};

}  // namespace battletest
