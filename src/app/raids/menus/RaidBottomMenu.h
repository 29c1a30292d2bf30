#pragma once

#include "app/raids/menus/BottomMenuNode.h"
#include "engine/core/Node.h"

#include <memory>

class MyHurtView;
class RaidCtrl;
class WorldBossViews;

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The raid's bottom menu: the x1 and x3 attack buttons, the action points with
// their local recovery estimate, the player's damage panel, and the player's
// own attack from its request to the end of its animation.
class RaidBottomMenu : public engine::Node, public BottomMenuNode {
public:
    static constexpr float kMargin = 20;
    static constexpr float kCaptionRise = 25;
    static constexpr float kCaptionInset = 25;
    static constexpr float kCounterGap = 6;     // between the points caption and its counter

    // The action points as the counters show them.
    struct ActionPoints {
        long long value = 0;
        long long maximum = 0;
        long long counted = 0;
        long long period = 0;
        // The seconds left to the next point; 0 at the maximum.
        [[nodiscard]] long long recovery() const;
        // One second: true when the timer should stop.
        bool tick();
    };

    explicit RaidBottomMenu(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "RaidBottomMenu"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void setData(const Json& record) override;

    // Enables or disables a button and shows its greyed copy exactly while disabled.
    void setNoneButtonEnable(bool enabled);
    void setThreeButtonEnable(bool enabled);
    // The attack of `type` 1 (x1) or 3 (x3).
    void attack(int type);

    [[nodiscard]] const ActionPoints& actionPoints() const { return m_points; }
    [[nodiscard]] engine::MenuItemImage& oneButton() const { return *m_one; }
    [[nodiscard]] engine::MenuItemImage& threeButton() const { return *m_three; }
    [[nodiscard]] engine::Sprite& oneGrey() const { return *m_oneGrey; }
    [[nodiscard]] engine::Sprite& threeGrey() const { return *m_threeGrey; }
    [[nodiscard]] engine::Label& counterLabel() const { return *m_counter; }
    [[nodiscard]] engine::Label& recoveryLabel() const { return *m_recovery; }
    [[nodiscard]] MyHurtView& myHurtView() const { return *m_myHurt; }

private:
    void buildButton(int type);
    void drawPoints();
    void tickPoints();
    void onAttackReply(const Json& data);
    void playOwnAttack(const std::vector<double>& damages);
    void afterFireballs();
    void endAttack();
    void enableBoth();

    RaidCtrl& m_raid;
    std::shared_ptr<engine::MenuItemImage> m_one;
    std::shared_ptr<engine::MenuItemImage> m_three;
    std::shared_ptr<engine::Sprite> m_oneGrey;
    std::shared_ptr<engine::Sprite> m_threeGrey;
    std::shared_ptr<engine::Label> m_caption;
    std::shared_ptr<engine::Label> m_counter;
    std::shared_ptr<engine::Label> m_recovery;
    std::shared_ptr<WorldBossViews> m_views;
    std::shared_ptr<MyHurtView> m_myHurt;
    ActionPoints m_points;
};
