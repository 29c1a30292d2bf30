#pragma once

#include "app/events/awards/AwardListCtrl.h"

// The player-level reward list of the home's icon 3: one row per level step
// with its rewards, each row claimed on its own.
class LevelAwardCtrl : public AwardListCtrl {
public:
    static constexpr float kPanelNarrower = 40;
    static constexpr float kPanelShorter = 236;
    static constexpr float kPanelDrop = 70;       // the dark panel's top below the board's
    static constexpr float kListShorter = 240;
    static constexpr float kListDrop = 1;         // the list's top below the panel's

    explicit LevelAwardCtrl(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "LevelAwardCtrl"; }

protected:
    [[nodiscard]] float rowHeight() const override;
    [[nodiscard]] const char* listApi() const override { return "getlevellist"; }
    [[nodiscard]] const char* claimApi() const override { return "get_award_level"; }
    [[nodiscard]] Json claimParams(const Json& row) const override;
    [[nodiscard]] std::shared_ptr<AwardCell> newCell(engine::Size size) override;
};
