#pragma once

#include "app/raids/crowd/TeamRolesNode.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <vector>

class RaidCtrl;
class RaidRole;

// The player's own cards before the boss, built once from `team` when the
// raid opens. They stay transparent between attacks; the own attack brings
// them in, plays their fireballs and the boss's strike back, and takes them out.
class TeamRolesGroup : public engine::Node, public TeamRolesNode {
public:
    static constexpr size_t kMostCards = 8;
    static constexpr float kRoleScale = 0.5f;
    static constexpr float kBaseY = 120;
    static constexpr float kFade = 0.25f;
    static constexpr float kBlink = 0.08f;
    static constexpr float kEntryFrame = 0.1f;
    static constexpr float kEntryScale = 0.85f;
    static constexpr int kSkillDepth = 12;        // over the own team

    explicit TeamRolesGroup(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "TeamRolesGroup"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void showTeamRoles(std::function<void()> done) override;
    void hideTeamRoles(std::function<void()> done, bool fadeOnly) override;
    void createRoleSkillNode(const std::shared_ptr<engine::Node>& boss, const std::vector<double>& damages,
                             std::function<void()> done) override;
    void createBossSkillNode(const std::shared_ptr<engine::Node>& boss, std::function<void()> done) override;

    // The places of n cards, as x from the frame's centre and y from its bottom.
    [[nodiscard]] static std::vector<engine::Vec2> places(size_t n, bool shortScreen);
    [[nodiscard]] const std::vector<std::shared_ptr<RaidRole>>& roles() const { return m_roles; }
    [[nodiscard]] engine::Node& frame() const { return *m_frame; }

private:
    [[nodiscard]] std::vector<std::shared_ptr<engine::Node>> roleNodes() const;
    [[nodiscard]] std::shared_ptr<engine::Node> skillLayer();

    RaidCtrl& m_raid;
    std::shared_ptr<engine::Node> m_frame;
    std::vector<std::shared_ptr<RaidRole>> m_roles;
};
