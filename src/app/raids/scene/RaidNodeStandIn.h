/*
 * Lets a raid screen run against nodes that have no content of their own. One class implements all
 * nine node interfaces, so an instance can fill any of the nine slots, and the role string is what
 * tells instances apart in the shared log. Operations return without waiting for an animation, and
 * queries give fixed answers, so a sequence of calls runs through without delay.
 */
#pragma once

#include "app/raids/crowd/KillerNode.h"
#include "app/raids/crowd/OtherRolesNode.h"
#include "app/raids/crowd/TeamRolesNode.h"
#include "app/raids/crowd/Top10RoleNode.h"
#include "app/raids/menus/BottomMenuNode.h"
#include "app/raids/menus/TopMenuNode.h"
#include "app/raids/scene/BossNode.h"
#include "app/raids/scene/RemoteNode.h"
#include "app/raids/scene/TitleInfoNode.h"
#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>
#include <string>
#include <vector>

// An empty whole-screen node that stands for any of the nine raid nodes until
// they are drawn: it takes every operation and writes it to one shared log
// (its role, the operation, the argument), in call order. Its name is its role.
class RaidNodeStandIn : public engine::Node,
                        public BossNode,
                        public Top10RoleNode,
                        public TeamRolesNode,
                        public OtherRolesNode,
                        public KillerNode,
                        public RemoteNode,
                        public TitleInfoNode,
                        public TopMenuNode,
                        public BottomMenuNode {
public:
    // One logged operation. `node` is the role of the instance that took the call, and `argument`
    // is null when the operation was logged without one.
    struct Call {
        std::string node;
        std::string operation;
        Json argument;
    };

    explicit RaidNodeStandIn(std::string role, engine::Size size);
    // Instances should be made here: view() uses shared_from_this(), which needs an object already
    // owned by a shared_ptr, and so can't be called from the constructor either.
    static std::shared_ptr<RaidNodeStandIn> create(std::string role, engine::Size size)
    {
        return Node::create<RaidNodeStandIn>(std::move(role), size);
    }
    [[nodiscard]] const char* className() const override { return "RaidNodeStandIn"; }

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    // One override serves each base that declares this same signature, so the entry tells the role
    // but not the interface the call came through.
    void setData(const Json& record) override;
    void setData(const Json& record, int kind) override;
    void setBossStatus(const Json& record) override;
    std::shared_ptr<engine::Node> getBossRole() override;
    // Reports false for each point, after logging it as [x, y].
    bool isOpenTips(engine::Vec2 point) override;
    void pushLogin(const Json& player) override;
    void pushLogout(const Json& player) override;
    void play(const Json& record) override;
    void clearContentNode() override;
    void appearLabeltime() override;
    void disappearLabeltime() override;
    void showTop10Roles(std::function<void()> done) override;
    void hideTop10Roles(std::function<void()> done) override;
    // Stays true after hideTop10Roles as well, since no visibility is tracked; not logged.
    bool getTop10RoleNodeVisible() override { return true; }
    // With no avatars here, passing this result to checkUserInTop10 logs a count of 0.
    std::vector<std::shared_ptr<RaidRole>> getTop10Array() override { return {}; }
    void showTeamRoles(std::function<void()> done) override;
    void hideTeamRoles(std::function<void()> done, bool fadeOnly) override;
    // The damages are logged as a list; the boss node is ignored.
    void createRoleSkillNode(const std::shared_ptr<engine::Node>& boss, const std::vector<double>& damages,
                             std::function<void()> done) override;
    void createBossSkillNode(const std::shared_ptr<engine::Node>& boss, std::function<void()> done) override;
    void setAtkData(const Json& myAtk) override;
    void checkUserInTop10(const std::vector<std::shared_ptr<RaidRole>>& top10) override;

    // The calls of every stand-in, oldest first; at most kMostCalls are kept.
    [[nodiscard]] static std::vector<Call>& log();
    static constexpr size_t kMostCalls = 4000;

private:
    // Each entry goes through here, which also keeps the log within its limit.
    void record(const char* operation, const Json& argument = Json());

    std::string m_role;
    // Null until getBossRole is first called; from then on it is also a child of this node.
    std::shared_ptr<engine::Node> m_bossRole;
};
