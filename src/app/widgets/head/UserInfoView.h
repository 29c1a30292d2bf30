#pragma once

#include "data/Json.h"
#include "engine/core/Layer.h"

#include <memory>
#include <string>

namespace engine {
class Label;
}
class UIButton;

// The full-screen player panel: level and EXP, stamina with the time to the
// next point (its own one-second timer), and nine currency counters. It
// swallows touches; a tap anywhere removes it.
class UserInfoView : public engine::Layer {
public:
    static constexpr const char* kTimerKey = "userInfoAp";

    void init() override;
    [[nodiscard]] const char* className() const override { return "UserInfoView"; }

    // The right stamina line for an `ap1` record.
    [[nodiscard]] static std::string recoverText(const Json& ap);

    void refreshAp();

    [[nodiscard]] engine::Label* apLeft() const { return m_apLeft.get(); }
    [[nodiscard]] engine::Label* apRight() const { return m_apRight.get(); }
    [[nodiscard]] UIButton* closeButton() const { return m_closeButton.get(); }
    [[nodiscard]] engine::Label* counter(int index) const { return m_counters[index].get(); }

private:
    std::shared_ptr<UIButton> m_closeButton;
    std::shared_ptr<engine::Label> m_apLeft;
    std::shared_ptr<engine::Label> m_apRight;
    std::shared_ptr<engine::Label> m_counters[9];
};
