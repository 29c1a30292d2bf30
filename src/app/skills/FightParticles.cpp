#include "app/skills/FightParticles.h"

#include "app/battle/Time.h"

void FightParticles::init()
{
    m_emitter = engine::ParticleSystem::create(m_plist);
    m_emitter->unscheduleUpdate();   // stepped from here, at the fight's speed
    addChild(m_emitter);
    scheduleUpdate();
}

void FightParticles::update(float dt)
{
    m_emitter->update(dt / Time(1));
}
