#pragma once

#include "app/core/BaseCtrl.h"
#include "app/guild/hall/HallSlot.h"
#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class NamedEventListener;
}
class HallFigure;
class UIButton;

// The guild hall: a floor on which the guild's emblem, its officers and the
// members now in the hall stand as figures, with the guild's function buttons.
// While it lives it is in its guild's lobby on the push socket (51 sent by
// setBgPos; 52, 151, 152 and 160 received). Each hall keeps its own record,
// slots, buttons and roaming boss; the newest hall is the live one.
class GuildHallCtrl : public BaseCtrl {
public:
    static constexpr int kEmblemUid = -4;
    static constexpr int kBossUid = -2;
    static constexpr int kOfficerUidBase = -10000;
    static constexpr int kMemberType = -1;
    static constexpr int kWalkTag = 100;
    static constexpr int kPanelZ = 100;
    static constexpr int kButtonZ = 101;
    static constexpr int kSlotCount = 18;
    static constexpr float kWalkPeriod = 8;
    static constexpr float kMoveTime = 0.3f;
    static constexpr float kTrailGap = 0.018f;
    static constexpr int kTrailCount = 8;
    static constexpr float kStepTime = kMoveTime + kTrailCount * kTrailGap;   // 0.444 s

    explicit GuildHallCtrl(Json record);
    static std::shared_ptr<GuildHallCtrl> create(const Json& record)
    {
        return BaseCtrl::create<GuildHallCtrl>(record);
    }
    [[nodiscard]] static std::shared_ptr<GuildHallCtrl> live();

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuildHallCtrl"; }
    void onEnter() override;
    void freeCustomData() override;

    // Places the background at the screen centre once the stack has placed the
    // hall, and enters the guild's lobby (51 with the guild id).
    void setBgPos(const Json& record);

    // The guild boss room list, through the open hall; nothing without a hall
    // or a main scene. Shown only for a reply with rooms.
    static void openBossList(std::optional<int> operateType = {});
    // The information sheet's edits ({notice, kouhao, ico}); a new emblem is redrawn.
    static void closeInfoSendRequestCallBack(const Json& values);
    // The teardown of the back button, also for the information sheet after leaving the guild.
    static void leaveHall();

    void addSocket() override;
    void removeSocket() override;
    void socketReceiveCallback(int packetType, const Json& body) override;
    void setDanmuData() override;

    // Shuffles the slot order (18 swaps with the first slot) and returns a copy of it.
    std::vector<HallSlot> randomPos();
    std::shared_ptr<HallFigure> createRole(const Json& record, std::optional<float> delay = {}, bool animate = true,
                                           bool isButton = false);
    // False when the figure is not shown (no uid, already shown, no free slot).
    bool addRole(const std::shared_ptr<HallFigure>& figure, engine::Node* parent = nullptr);
    void removeRole(const Json& uid);
    void selectedIndex(engine::Vec2 hallPoint);
    void showUserInfoTips(engine::Vec2 screenPoint, const Json& record);
    // One walk of the roaming boss over a fresh shuffle, `steps` slots long.
    void walk(int steps);
    void red(const Json& remind);
    void setTextState(const Json& tstate);

    [[nodiscard]] const std::vector<HallSlot>& slots() const { return m_slots; }
    [[nodiscard]] HallFigure* figure(const Json& uid) const;         // the hall's own children only
    [[nodiscard]] HallFigure* boss() const;
    [[nodiscard]] UIButton* button(int index) const;
    [[nodiscard]] engine::Node* content() const { return m_content.get(); }
    [[nodiscard]] engine::Node* background() const { return m_background.get(); }
    [[nodiscard]] engine::Node* overlay() const { return m_overlay.get(); }
    [[nodiscard]] engine::Node* userPanel() const { return m_userPanel.get(); }
    [[nodiscard]] const Json& record() const { return m_record; }

private:
    void placeBackground();
    void buildButtons();
    [[nodiscard]] float floorLift(float frontFeet) const;
    void onButton(int index);
    void present(std::shared_ptr<engine::Node> dialog);
    void onContribution(const Json& reply);
    void onPractice(const Json& reply);
    void onApplyList(const Json& reply);
    void onLevelUp(const Json& reply);
    void onWarIndex(const Json& reply);
    void onBossList(const Json& reply);
    void addEmblem();
    void addMember(const Json& uid, const Json& role, bool tapTarget);
    void moveRole(HallFigure& figure, const HallSlot& slot, engine::Node& trails, float moveTime);
    void opSds(const Json& data);
    void autoMove();
    void walkStep(std::vector<HallSlot> path, int step, int steps);
    void removeSdsRole();
    void onFigureTap(HallFigure& figure);
    [[nodiscard]] engine::Vec2 fixedSpot(int type, bool& left) const;
    void fitUnderTitle(HallFigure& figure) const;

    Json m_record;
    engine::Size m_size;
    std::map<std::string, std::weak_ptr<UIButton>> m_buttons;
    std::vector<HallSlot> m_slots;
    int m_lastSlot = -1;                           // no slot, as HallFigure::kNoSlot
    bool m_leftTaken = false;
    std::vector<std::weak_ptr<HallFigure>> m_bosses;   // at most one

    // The hall this one was opened over: it becomes the live one again when this one closes.
    std::weak_ptr<GuildHallCtrl> m_below;
    std::shared_ptr<engine::NamedEventListener> m_bossListAsked;

    std::shared_ptr<engine::Node> m_background;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_overlay;
    std::shared_ptr<engine::Node> m_trails;        // the player's after-images
    std::shared_ptr<engine::Node> m_bossTrails;
    std::shared_ptr<engine::Node> m_bossArrow;
    std::shared_ptr<engine::Node> m_userPanel;
    std::shared_ptr<engine::Node> m_title;
    bool m_bgPlaced = true;
};
