#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>
#include <string>

class BigFace;

namespace engine {
class Label;
}

// A player or card of the raid: the big figure, placed by its bottom centre,
// with the name, level, VIP badge, damage, killer caption and rank above it.
// After its delay the figure breathes; without labels it stands bare and still.
class RaidRole : public engine::Node {
public:
    struct Options {
        bool vip = false;                         // the VIP badge
        bool hurt = false;                        // the damage line, with updateAtk
        bool killer = false;                      // the killer caption
        int index = 0;                            // the place in the ranking, 1 to 10; 0 none
    };
    static constexpr float kMaxDelaySteps = 40;
    static constexpr float kDelayStep = 0.05f;
    static constexpr float kBreath = 0.5f;
    static constexpr float kBreathHeight = 0.98f;

    RaidRole(Json record, float delay, bool withLabels, Options options);
    [[nodiscard]] const char* className() const override { return "RaidRole"; }
    void init() override;

    // A random start delay: 0 to 40 steps of 0.05 s.
    [[nodiscard]] static float randomDelay();
    // After the delay the figure's height scales to 98 % and back, 0.5 s each way, for ever.
    static void breathe(engine::Node& figure, float delay);
    // Replaces the damage text; empty text changes nothing.
    void updateAtk(const std::string& text);

    [[nodiscard]] const Json& record() const { return m_record; }
    [[nodiscard]] std::string uid() const;
    [[nodiscard]] float delay() const { return m_delay; }
    [[nodiscard]] std::shared_ptr<BigFace> figure() const { return m_figure; }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }
    [[nodiscard]] engine::Label* atkLabel() const { return m_atk.get(); }
    // The centre: the position raised by half the scaled height, in the parent's space.
    [[nodiscard]] engine::Vec2 centre() const;

private:
    void addLabels();

    Json m_record;
    float m_delay;
    bool m_withLabels;
    Options m_options;
    std::shared_ptr<BigFace> m_figure;
    std::shared_ptr<engine::Label> m_name;
    std::shared_ptr<engine::Label> m_atk;
};
