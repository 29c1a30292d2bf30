#pragma once

#include "app/team/TeamActionBar.h"

// The equipment action bar under an equipped slot: reset, advance, strengthen,
// detail, unequip and replace, the equipment's info box at the right end, and
// the forge suggestions of TEAMEQUIPEXT below it (or the notice strip).
class TeamBar : public TeamActionBar {
public:
    static constexpr int kTag = 88;
    static constexpr float kHeight = 330;

    using TeamActionBar::TeamActionBar;
    void init() override;
    [[nodiscard]] const char* className() const override { return "TeamBar"; }

    static void addTopBar();                      // on the bar last built
    [[nodiscard]] static std::shared_ptr<TeamBar> last();
    [[nodiscard]] std::shared_ptr<engine::Node> createUnderNode(engine::Size size, const std::string& bid);

protected:
    void addAllButton(engine::Size size, const HintInfo& hint) override;
    void addCardinfo(engine::Size size, const Json& record) override;
    [[nodiscard]] std::shared_ptr<engine::Node> makeUnderNode(engine::Size size, const Json& record) override;
    [[nodiscard]] float slideSign() const override { return 1; }

private:
};
