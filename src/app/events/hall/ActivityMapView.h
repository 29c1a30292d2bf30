#pragma once

#include "app/events/hall/LobbyFigure.h"
#include "app/events/hall/LobbySlot.h"
#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The activity hall's lobby map: the own figure and up to 51 other players on
// 52 places in perspective rows. Arrivals take the oldest free place; the
// places are handed out in an order shuffled once per run. The slots, the
// figures and the free list belong to this map, so a module reset never
// disturbs a map that still follows the lobby packets.
class ActivityMapView : public engine::Node {
public:
    using OccupiedTap = std::function<void(engine::Vec2 worldPoint, const Json& record)>;

    static constexpr int kSlotCount = 52;
    static constexpr int kOwnSlot = 1;
    static constexpr float kFigureRise = 45;
    static constexpr float kReach = 120;
    static constexpr int kTopOrder = 62;
    static constexpr float kWalkTime = 0.3f;
    static constexpr int kTrailCount = 8;
    static constexpr float kTrailGap = 0.018f;
    static constexpr int kWalkTag = 6101;

    ActivityMapView(engine::Size size, OccupiedTap onOccupiedTap);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ActivityMapView"; }

    // The slot numbers 2 to 52 in this run's order, drawn on first use.
    [[nodiscard]] static const std::vector<int>& slotOrder();
    // The fixed places, numbered 1 to 52 (index 0 is slot 1).
    [[nodiscard]] static const std::vector<LobbySlot>& slotTable();

    void updateData(const Json& list);
    void setPushData(const Json& record, bool animate);
    void popData(const Json& record, bool animate);
    void selectedIndex(int n);
    void moveRole(int n);
    void addRoleToMap(const Json& record, int n, bool animate);
    [[nodiscard]] std::shared_ptr<LobbyFigure> createRole(const Json& record, float delay, bool animate = true) const;

    // The super aura behind the face, the nickname (green for the own record), the level
    // digits and the VIP badge, on a figure already sized to its face.
    static void dressFigure(engine::Node& role, const Json& record, const Json& level, float auraHeight);

    // The first slot, by number, whose point lies strictly within reach of `mapPoint`; 0 for none.
    [[nodiscard]] int slotAt(engine::Vec2 mapPoint) const;

    [[nodiscard]] const std::vector<LobbySlot>& slots() const { return m_slots; }
    [[nodiscard]] const std::deque<int>& freeList() const { return m_free; }
    [[nodiscard]] LobbyFigure* figure(const Json& uid) const;
    [[nodiscard]] size_t figureCount() const { return m_figures.size(); }
    [[nodiscard]] engine::Node* contentView() const { return m_content.get(); }
    [[nodiscard]] engine::Node* moAniView() const { return m_trails.get(); }

private:
    [[nodiscard]] static bool isOwn(const Json& record);
    void resetSlots();
    void playEnter(LobbyFigure& figure, const LobbySlot& slot);
    void playExit(const std::shared_ptr<LobbyFigure>& figure);

    OccupiedTap m_onOccupiedTap;
    std::vector<LobbySlot> m_slots;
    std::map<std::string, std::shared_ptr<LobbyFigure>> m_figures;
    std::deque<int> m_free;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_trails;
};
