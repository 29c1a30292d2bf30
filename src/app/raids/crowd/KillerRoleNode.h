#pragma once

#include "app/raids/crowd/KillerNode.h"
#include "app/raids/crowd/RoleTouchEntry.h"
#include "engine/core/Node.h"

#include <memory>
#include <vector>

class RaidCtrl;
class RaidRole;

// The avatar of the player who dealt the last blow; each record that names the
// killer replaces it, so one stands at most.
class KillerRoleNode : public engine::Node, public KillerNode {
public:
    static constexpr engine::Vec2 kPlace{110, 360};   // y in steps of the background's scale
    static constexpr float kRoleScale = 0.45f;

    explicit KillerRoleNode(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "KillerRoleNode"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void setData(const Json& record) override;
    bool isOpenTips(engine::Vec2 point) override;

    [[nodiscard]] std::shared_ptr<RaidRole> role() const { return m_role; }
    [[nodiscard]] const std::vector<RoleTouchEntry>& entries() const { return m_entries; }

private:
    RaidCtrl& m_raid;
    std::shared_ptr<RaidRole> m_role;
    std::vector<RoleTouchEntry> m_entries;
};
