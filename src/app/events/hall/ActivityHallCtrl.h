#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {
class Label;
}
class ActivityMapView;
class UIButton;

// The root of bottom tab 4: the five best players on a pedestal, the arena
// entries with their badges and clocks, and the live lobby map, kept current
// by the push socket; a player's card there blocks or unblocks their chat lines.
class ActivityHallCtrl : public BaseCtrl {
public:
    static constexpr float kMapHeight = 890;
    static constexpr float kMapBottom = 135;
    static constexpr float kStripHeight = 300;
    static constexpr float kStripTopRise = 535;
    static constexpr float kPedestalScale = 0.5f;
    static constexpr float kEntryGap = 50;
    static constexpr float kLoneEntryRise = 260;
    static constexpr float kTipReach = 580;
    static constexpr float kTipRise = 160;
    static constexpr float kTipWidth = 176;
    static constexpr float kTipHeight = 300;
    static constexpr float kOwnTipHeight = 162;
    static constexpr int kRankingTag = 1;
    static constexpr int kArenaTag = 2;
    static constexpr int kCosmosTag = 3;

    explicit ActivityHallCtrl(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ActivityHallCtrl"; }
    void freeCustomData() override;
    void onEnter() override;
    void addSocket() override;
    void removeSocket() override;
    void socketReceiveCallback(int packetType, const Json& body) override;
    // The modules the hall's teardown resets, in this order; a chat layer's teardown
    // resets them too.
    [[nodiscard]] static std::span<const char* const> resetModules();

    void useSocket(int packetType);
    void showUserInfoTips(engine::Vec2 worldPoint, const Json& record);
    // Draws the pedestal from top list 1 or 2 and marks that tab.
    void selectTopList(int tab);

    // The badge number ("" when hidden) and clock text of an entry's table ("arena", "war_arena").
    [[nodiscard]] static std::string clockText(const Json& table);
    // The rank font of a place: "uiIcon/ranknum_1.png", _2 for places 2 and 3, _3 for others.
    [[nodiscard]] static std::string rankFont(const Json& no);

    [[nodiscard]] ActivityMapView* mapView() const { return m_map.get(); }
    [[nodiscard]] engine::Node* pedestal() const { return m_pedestal.get(); }
    [[nodiscard]] engine::Node* tip() const { return m_tip.get(); }
    [[nodiscard]] UIButton* upButton() const { return m_upButton.get(); }
    [[nodiscard]] UIButton* upButton1() const { return m_upButton1.get(); }
    [[nodiscard]] engine::Node* serButton(int tab) const { return (tab == 1 ? m_serButton1 : m_serButton2).get(); }
    [[nodiscard]] const Json& currentbagData() const { return m_room; }


private:
    void creatMenuButtonNode();
    std::shared_ptr<engine::Node> createTopUserButton(const std::string& label, int tab);
    std::shared_ptr<UIButton> createEntry(const std::string& picture, int tag, const char* table);
    void onEntryTap(int tag);
    void onRoom(const Json& room);
    void drawPedestal(const Json& list);
    std::shared_ptr<engine::Node> createRole(const Json& record);
    void setTabMarked(engine::Node& tab, bool marked);

    std::shared_ptr<ActivityMapView> m_map;
    std::shared_ptr<engine::Node> m_pedestal;
    std::shared_ptr<engine::Node> m_tip;
    std::shared_ptr<UIButton> m_upButton;
    std::shared_ptr<UIButton> m_upButton1;
    std::shared_ptr<engine::Node> m_serButton1;
    std::shared_ptr<engine::Node> m_serButton2;
    Json m_room;
};
