#pragma once

#include "app/team/TeamActionBar.h"

// The stone action bar under a filled stone slot: compose, improve and unequip,
// with the stone's info box at the left end.
class TeamStoneBar : public TeamActionBar {
public:
    static constexpr int kTag = 99;
    static constexpr float kHeight = 260;

    using TeamActionBar::TeamActionBar;
    void init() override;
    [[nodiscard]] const char* className() const override { return "TeamStoneBar"; }

    static void addTopBar();                      // on the bar last built
    [[nodiscard]] static std::shared_ptr<TeamStoneBar> last();

protected:
    void addAllButton(engine::Size size, const HintInfo& hint) override;
    void addCardinfo(engine::Size size, const Json& record) override;
    [[nodiscard]] std::shared_ptr<engine::Node> makeUnderNode(engine::Size size, const Json& record) override;
    [[nodiscard]] float slideSign() const override { return -1; }

private:
};
