/*
 * Declares the group that shows the raid's leaders and answers touches on them. It is both a scene
 * node and the interface its callers work through, and view() joins the two by handing out the
 * node itself. Avatars and touch entries live in two parallel vectors, so code that changes one
 * must change the other at the same index.
 */
#pragma once

#include "app/raids/crowd/RoleTouchEntry.h"
#include "app/raids/crowd/Top10RoleNode.h"
#include "engine/core/Node.h"

#include <array>
#include <memory>
#include <vector>

class RaidCtrl;

// The damage top ten as a pyramid of avatars. A place keeps its avatar while
// the same player holds it, and only the damage text changes.
class Top10RolesGroup : public engine::Node, public Top10RoleNode {
public:
    static constexpr size_t kPlaces = 10;
    static constexpr float kRoleScale = 0.5f;
    static constexpr float kFade = 0.25f;
    // Index k holds place k + 1, in the frame's space: one avatar on top, then rows of two, four
    // and three, each from left to right.
    static constexpr std::array<engine::Vec2, kPlaces> kPlaceTable{{{375, 120},
                                                                    {190, 90},
                                                                    {560, 90},
                                                                    {100, 25},
                                                                    {285, 25},
                                                                    {465, 25},
                                                                    {650, 25},
                                                                    {200, -45},
                                                                    {375, -45},
                                                                    {550, -45}}};

    explicit Top10RolesGroup(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "Top10RolesGroup"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void setData(const Json& record) override;
    bool isOpenTips(engine::Vec2 point) override;
    void showTop10Roles(std::function<void()> done) override;
    void hideTop10Roles(std::function<void()> done) override;
    bool getTop10RoleNodeVisible() override;
    // Returns a copy of the list, which does not follow later setData calls, though the avatars in
    // it are shared.
    std::vector<std::shared_ptr<RaidRole>> getTop10Array() override { return m_roles; }

    // Dereferences m_frame, which is null until init() has run.
    [[nodiscard]] engine::Node& frame() const { return *m_frame; }
    [[nodiscard]] const std::vector<RoleTouchEntry>& entries() const { return m_entries; }

private:
    // Held by reference, so the raid must outlive this group.
    RaidCtrl& m_raid;
    std::shared_ptr<engine::Node> m_frame;
    std::vector<std::shared_ptr<RaidRole>> m_roles;
    std::vector<RoleTouchEntry> m_entries;        // one per avatar, in the same order
};
