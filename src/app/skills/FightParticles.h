#pragma once

#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"

#include <memory>
#include <string>

// A particle emitter made from its definition file that steps at the fight's
// speed, so that a field of particles looks the same at every speed.
class FightParticles : public engine::Node {
public:
    explicit FightParticles(std::string plist) : m_plist(std::move(plist)) {}
    void init() override;
    [[nodiscard]] const char* className() const override { return "FightParticles"; }
    void update(float dt) override;
    [[nodiscard]] const std::shared_ptr<engine::ParticleSystem>& emitter() const { return m_emitter; }

private:
    std::string m_plist;
    std::shared_ptr<engine::ParticleSystem> m_emitter;
};
