/*
 * Draws a tier's wheel as stacked sprites and spins two of them with endless rotations.
 * setBgNode() replaces all the children and falls back to the slow speed, so a call to
 * setAnimationSpeed() has to follow it to have an effect on the new wheel. m_gear and m_ring keep
 * the turning layers at hand for that.
 */
#include "app/items/ForgeWheel.h"

#include "app/core/AppContext.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/sprites/Sprite.h"
#include "platform/store/KvStore.h"

#include <string>

namespace {

constexpr engine::Size kGearSize{400, 400};
constexpr engine::Size kRingSize{560, 560};
constexpr float kTurn = 120;

std::string ring(int tier, int layer)
{
    return "uiHome/ypan" + std::to_string(tier) + "_" + std::to_string(layer) + ".png";
}

}  // namespace

void ForgeWheel::setBgNode(int tier)
{
    // The tier is written and flushed on each draw, even when it hasn't changed.
    auto& store = AppContext::get().store();
    store.setString("stoleMake", std::to_string(tier));
    store.flush();
    m_tier = tier;
    m_speed = kSlowSpeed;
    removeAllChildren();

    m_gear = engine::Sprite::create("uiHome/dz_gq.png", kGearSize);
    m_gear->setName("gear");
    m_gear->setScale(kGearScale);
    turn(*m_gear, kSlowSpeed, kTurn);
    addChild(m_gear, 0);
    auto still = engine::Sprite::create(ring(tier, 1), kRingSize);
    still->setName("ring1");
    addChild(still, 1);
    m_ring = engine::Sprite::create(ring(tier, 2), kRingSize);
    m_ring->setName("ring2");
    turn(*m_ring, kSlowSpeed, -kTurn);
    addChild(m_ring, 2);
    auto top = engine::Sprite::create(ring(tier, 3), kRingSize);
    top->setName("ring3");
    addChild(top, 3);
}

void ForgeWheel::setAnimationSpeed(float seconds)
{
    m_speed = seconds;
    if (m_gear)
        turn(*m_gear, seconds, kTurn);
    if (m_ring)
        turn(*m_ring, seconds, -kTurn);
}

float ForgeWheel::wheelHeight() const
{
    // Before the first draw there is no gear, so the nominal 400 * 1.5 = 600 is given.
    return m_gear ? m_gear->getContentSize().height * kGearScale : kGearSize.height * kGearScale;
}

void ForgeWheel::turn(engine::Node& layer, float seconds, float degrees)
{
    // Without this the former rotation would run on beside the new one and their speeds would add
    // up.
    layer.stopAllActions();
    layer.runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
}
