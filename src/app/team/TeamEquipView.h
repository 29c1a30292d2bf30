#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Label;
}
class FaceCard;
class TeamActionBar;
class TeamSlotButton;
class UIButton;

// The equipment and stone panel over a team page: four equipment slots on the
// right, four stone slots on the left (folded into one tile when the slot says
// so), the description box, the info plate above the page, and the action bar
// of the slot tapped last. It only draws and dispatches: its owner's two
// handlers open the screens and send the requests. The panel keeps its slot
// positions, slot buttons and the tile's small faces (held weakly); the open bar
// is the live one, and the stones-expanded flag (TeamStonesState) outlives every panel.
class TeamEquipView : public engine::Node {
public:
    using SlotHandler = std::function<void(TeamSlotButton& slot)>;
    using BarActionHandler = std::function<void(int tag, const Json& record, TeamSlotButton& slot)>;
    static constexpr int kTileKey = 10;

    TeamEquipView(engine::Size size, Json slot, SlotHandler emptySlot, BarActionHandler barAction);
    void init() override;
    [[nodiscard]] const char* className() const override { return "TeamEquipView"; }

    void freeCustomData();                       // frees the open bar, then the modules' resets
    void updateEquipTableState();
    void initItemPosiiton(engine::Size size);
    void createEquipView(const Json& slot);
    [[nodiscard]] std::shared_ptr<engine::Node> createDesView(const Json& slot);
    [[nodiscard]] std::shared_ptr<engine::Node> bottomDesView(const Json& slot);

    // The top-left corner of slot `key` in the panel, as the last initItemPosiiton computed it.
    [[nodiscard]] engine::Vec2 slotTopLeft(int key) const;
    [[nodiscard]] static bool stonesExpanded();
    [[nodiscard]] static std::shared_ptr<TeamActionBar> openBar();
    [[nodiscard]] FaceCard* tileFace(int key) const;   // the tile's small face of stone key 5-8
    [[nodiscard]] engine::Node* tileBetter() const { return m_tileBetter.get(); }
    void unfold();
    void fold();
    // A tap on a slot: the tutorial hook, then its bar, the slide-out or the empty-slot handler.
    void onSlotTap(TeamSlotButton& slot);

    std::map<int, std::shared_ptr<engine::Node>> guideEquip;          // by equipment index 1-8
    Json teamData;
    std::map<std::string, std::shared_ptr<engine::Node>> stoneEquips;  // "openBT", "1BT" .. "4BT"
    std::shared_ptr<engine::Node> leftDesNode;
    std::shared_ptr<UIButton> openArrowBt;
    SlotHandler equipCallback;
    std::shared_ptr<engine::Label> zzLabelValue;

private:
    void openBarOn(TeamSlotButton& slot, bool stone);
    [[nodiscard]] std::shared_ptr<engine::Node> createTile(const Json& stones);
    [[nodiscard]] bool cardSlotOpen() const;

    std::map<int, engine::Vec2> m_positions;
    std::map<int, std::weak_ptr<TeamSlotButton>> m_slots;
    std::map<int, std::weak_ptr<FaceCard>> m_tileFaces;

    engine::Size m_size;
    BarActionHandler m_barAction;
    std::shared_ptr<engine::Node> m_tileBetter;
};
