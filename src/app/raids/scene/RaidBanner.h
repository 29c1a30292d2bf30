#pragma once

#include "app/raids/scene/RemoteNode.h"
#include "engine/core/Node.h"

class RaidCtrl;

namespace engine {
class Label;
}

// The banner of a raid that is not open, or opens soon with its start
// countdown. Every record clears it first, so each one restarts the count.
class RaidBanner : public engine::Node, public RemoteNode {
public:
    static constexpr float kWidth = 660;
    static constexpr float kHeight = 200;
    static constexpr float kTextSize = 28;
    static constexpr float kLineGap = 35;
    static constexpr const char* kBox = "uiHome/tip_fight_bg.png";

    explicit RaidBanner(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "RaidBanner"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void clearContentNode() override;
    void setData(const Json& record, int kind) override;

    [[nodiscard]] engine::Node* box() const { return m_box.get(); }
    [[nodiscard]] engine::Label* countdownLabel() const { return m_countdown.get(); }

private:
    void drawCountdown();
    void tick();

    RaidCtrl& m_raid;
    std::shared_ptr<engine::Node> m_box;
    std::shared_ptr<engine::Label> m_countdown;
    long long m_seconds = 0;
};
