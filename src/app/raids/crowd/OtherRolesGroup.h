#pragma once

#include "app/raids/crowd/OtherRolesNode.h"
#include "app/raids/crowd/RoleTouchEntry.h"
#include "engine/core/Node.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RaidCtrl;

// The other players in the raid's room, standing in up to 16 fixed slots in
// front of the boss, and their attacks: fireballs at the boss, then the boss's
// strike back. Who is present and every damage come from the server; where
// each player stands is drawn here.
class OtherRolesGroup : public engine::Node, public OtherRolesNode {
public:
    struct Slot {
        engine::Vec2 point;   // the avatar's centre, in screen space
        float scale;
    };
    static constexpr float kBase = 0.65f;
    static constexpr float kShortBase = 0.58f;
    static constexpr size_t kShortSlots = 7;
    static constexpr std::array<Slot, 16> kSlotTable{{{{164, 249}, 0.65f},
                                                      {{373, 249}, 0.65f},
                                                      {{579, 249}, 0.65f},
                                                      {{70, 313}, 0.638f},
                                                      {{270, 313}, 0.638f},
                                                      {{477, 313}, 0.638f},
                                                      {{684, 313}, 0.638f},
                                                      {{-40, 377}, 0.626f},
                                                      {{172, 377}, 0.626f},
                                                      {{372, 377}, 0.626f},
                                                      {{577, 377}, 0.626f},
                                                      {{770, 377}, 0.626f},
                                                      {{74, 436}, 0.614f},
                                                      {{275, 436}, 0.614f},
                                                      {{471, 436}, 0.614f},
                                                      {{670, 436}, 0.614f}}};
    static constexpr float kEntryFrame = 0.1f;
    static constexpr float kLeaveFrame = 0.08f;
    static constexpr float kUpDelay = 0.24f;
    static constexpr int kPlaceholderIco = 301;
    static constexpr const char* kEntry = "animation/ani_activity_jinru.plist";
    static constexpr const char* kLeaveDown = "animation/ani_activity_chu_down.plist";
    static constexpr const char* kLeaveUp = "animation/ani_activity_chu_up.plist";

    // The slots of a full screen, or the first seven, lower and smaller, of a short one.
    [[nodiscard]] static std::vector<Slot> slotTable(bool shortScreen);

    explicit OtherRolesGroup(RaidCtrl& raid);
    [[nodiscard]] const char* className() const override { return "OtherRolesGroup"; }
    void init() override;

    std::shared_ptr<engine::Node> view() override { return shared_from_this(); }
    void setData(const Json& players) override;
    void pushLogin(const Json& player) override;
    void pushLogout(const Json& player) override;
    void play(const Json& record) override;
    bool isOpenTips(engine::Vec2 point) override;
    void checkUserInTop10(const std::vector<std::shared_ptr<RaidRole>>& top10) override;

    [[nodiscard]] const std::vector<RoleTouchEntry>& entries() const { return m_entries; }
    [[nodiscard]] const std::deque<size_t>& freeSlots() const { return m_free; }
    // The avatar of a shown player and its slot (from 0), or null.
    [[nodiscard]] std::shared_ptr<RaidRole> roleOf(const std::string& uid) const;
    [[nodiscard]] std::optional<size_t> slotOf(const std::string& uid) const;
    [[nodiscard]] size_t shownCount() const { return m_shown.size(); }

private:
    struct Shown {
        std::shared_ptr<RaidRole> role;
        size_t slot;
    };

    [[nodiscard]] std::optional<size_t> pickSlot(const Json& player);
    void enter(const Json& player);
    void place(const Json& player, size_t slot);
    void remove(const std::string& uid);
    [[nodiscard]] bool inTop10(const std::string& uid) const;
    [[nodiscard]] std::shared_ptr<RaidRole> placeholder(const Json& attacker);
    [[nodiscard]] std::shared_ptr<engine::Node> skillLayer();
    void strikeBack(const std::shared_ptr<engine::Node>& boss, const std::shared_ptr<RaidRole>& attacker,
                    bool top10Attack, bool isPlaceholder);
    void endAttack(const std::shared_ptr<RaidRole>& attacker, bool isPlaceholder);
    // The effect at a point, played once at a scale, then gone.
    void playEffect(const char* plist, float frame, engine::Vec2 at, float scale, int depth, float delay);

    RaidCtrl& m_raid;
    float m_base = kBase;
    float m_avatarScale = 1;
    std::vector<Slot> m_slots;
    std::vector<RoleTouchEntry> m_entries;    // one per slot, in slot order
    std::deque<size_t> m_free;                // the first is kept for the local player
    std::map<std::string, Shown> m_shown;
};
