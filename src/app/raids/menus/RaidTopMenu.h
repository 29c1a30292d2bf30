#pragma once

#include "app/raids/menus/TopMenuNode.h"
#include "engine/core/Node.h"

class CurrentHurtRankView;
class RaidCtrl;
class TotalHurtRankView;
class WorldBossViews;

namespace engine {
class PictureButton;
}

// The raid's top menu: the rules and ranking buttons, the summary of the
// player's latest attack and the total ranking, shown from its button.
class RaidTopMenu : public engine::Node, public TopMenuNode {
public:
    static constexpr const char* kRulesImage = "uiHome/ico_act_21.png";
    static constexpr const char* kRankingImage = "uiHome/ico_act_20.png";
    static constexpr float kButtonsDrop = 180;    // the buttons' centres below the top edge
    static constexpr float kMargin = 20;
    static constexpr float kPanelsGap = 5;

    explicit RaidTopMenu(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "RaidTopMenu"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void setData(const Json& record) override;
    void setAtkData(const Json& myAtk) override;

    [[nodiscard]] engine::PictureButton& rulesButton() const { return *m_rules; }
    [[nodiscard]] engine::PictureButton& rankingButton() const { return *m_ranking; }
    [[nodiscard]] TotalHurtRankView& totalRanking() const { return *m_total; }
    [[nodiscard]] CurrentHurtRankView& currentAttack() const { return *m_current; }

private:
    RaidCtrl& m_raid;
    std::shared_ptr<engine::PictureButton> m_rules;
    std::shared_ptr<engine::PictureButton> m_ranking;
    std::shared_ptr<WorldBossViews> m_views;
    std::shared_ptr<TotalHurtRankView> m_total;
    std::shared_ptr<CurrentHurtRankView> m_current;
};
