#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>

class WorldBossViews;

namespace engine {
class ScissorClip;
}

// The summary of the player's latest attack: a box that unrolls from its
// middle line, 32 points a tick of a 0.01 s timer, stays 5 s, fades and goes.
// A summary that arrives mid-unroll goes on from the height reached.
class CurrentHurtRankView : public engine::Node {
public:
    static constexpr engine::Size kBoxSize{230, 370};
    static constexpr float kGrowth = 32;
    static constexpr float kTick = 0.01f;
    static constexpr float kStay = 5;
    static constexpr float kFade = 0.2f;

    CurrentHurtRankView(WorldBossViews& views, engine::Vec2 topRight);
    [[nodiscard]] const char* className() const override { return "CurrentHurtRankView"; }

    void setData(const Json& record);
    // The summary on screen, null when none; the band's height.
    [[nodiscard]] std::shared_ptr<engine::ScissorClip> panel() const { return m_panel.lock(); }
    [[nodiscard]] float bandHeight() const { return m_height; }

private:
    void show(const Json& summary);
    void tick();
    void applyBand();

    WorldBossViews& m_views;                      // the factory, this panel's parent
    engine::Vec2 m_topRight;
    std::weak_ptr<engine::ScissorClip> m_panel;
    float m_height = 0;
};
