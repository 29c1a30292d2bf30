#pragma once

#include "app/widgets/head/CompactHeadBar.h"

#include <memory>

namespace engine {
class Label;
}
class ProgressBar;

// The compact top bar with the face, stamina, fight value and the premium
// currency. Its stamina follows the player-record event, not the countdown.
class HeadView1 : public CompactHeadBar {
public:
    static constexpr engine::Size kSize{750, 87};

    explicit HeadView1(std::weak_ptr<engine::Node> host) : CompactHeadBar(std::move(host), kSize) {}
    [[nodiscard]] const char* className() const override { return "HeadView1"; }

    [[nodiscard]] engine::Label* apLabel() const { return m_apLabel.get(); }
    [[nodiscard]] ProgressBar* apBar() const { return m_apBar.get(); }
    [[nodiscard]] engine::Label* fightLabel() const { return m_fight.get(); }
    [[nodiscard]] engine::Label* premiumLabel() const { return m_premium.get(); }

protected:
    void buildContent() override;
    void refresh() override;

private:
    std::shared_ptr<ProgressBar> m_apBar;
    std::shared_ptr<engine::Label> m_apLabel;
    std::shared_ptr<engine::Label> m_fight;
    std::shared_ptr<engine::Label> m_premium;
};
