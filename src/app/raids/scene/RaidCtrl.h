#pragma once

#include "app/core/BaseCtrl.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/raids/crowd/RoleTouchEntry.h"
#include "app/raids/scene/AttackPushOrder.h"
#include "app/raids/RaidsState.h"
#include "app/raids/scene/RaidVariant.h"
#include "data/Json.h"
#include "engine/core/Scheduler.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BossNode;
class BottomMenuNode;
class KillerNode;
class OtherRolesNode;
class RemoteNode;
class TeamRolesNode;
class TitleInfoNode;
class Top10RoleNode;
class TopMenuNode;

namespace engine {
class NamedEventListener;
class Sprite;
class TouchListener;
}  // namespace engine

// A boss raid screen: one timed fight of all players on one boss, drawn from
// the server's state replies and from the attack pushes of the raid's socket
// room. It joins the room after a state reply, puts the attack pushes in the
// order of their running numbers, and redraws its nine whole-screen nodes from
// every record. The world raid and the guild raid are this one screen; their
// differences are the rows of RaidVariant, and each keeps its own module
// records.
class RaidCtrl : public BaseCtrl {
public:
    static constexpr int K_BOSSATKVALUE = 99999;
    static constexpr float K_DISTANCE_TOPMENU_BOSSROLE = 300;
    static constexpr float K_BACKGROUND_CIRCLE_POINTY = 400;   // in the background's own pixels
    static constexpr float K_SCALEVALUE = 0.8f;
    static constexpr float kTopMenuBand = 180;                  // the top of the screen that the top menu takes
    static constexpr const char* BOSS_STATE_NOT = "0";
    static constexpr const char* BOSS_STATE_WILL = "1";
    static constexpr const char* BOSS_STATE_DOING = "2";
    static constexpr const char* BOSS_STATE_DONE = "3";
    static constexpr const char* kGroundImage = "uiStage/ac_zw_bg.png";
    static constexpr const char* kBackImage = "uiStage/button_ico_back_0.png";

    // `lastMyAtk` names the variant's record in the raids' state.
    RaidCtrl(const RaidVariant& variant, Json RaidsState::*lastMyAtk);

    void init() override;
    void freeCustomData() override;
    void addSocket() override;
    void removeSocket() override;
    void socketReceiveCallback(int packetType, const Json& body) override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    void useSocket(int type, const Json& body = Json::object());
    // The state request; a success draws the reply, joins the room when due, then runs `then`.
    void requestWorldBossData(const std::optional<Json>& params = {}, std::function<void()> then = {});
    void updateData(const Json& record);

    // The fit rule: a screen too short for the boss below the top menu shifts the scene down.
    [[nodiscard]] static bool isNeedOffPoint(float visibleHeight, float backgroundScale);
    [[nodiscard]] static engine::Vec2 getBackgroundOffPoint(float visibleHeight, float backgroundScale);
    [[nodiscard]] bool isNeedOffPoint() const;
    [[nodiscard]] engine::Vec2 getBackgroundOffPoint() const;

    [[nodiscard]] bool isBossFighting() const;
    [[nodiscard]] bool isBossDead() const;
    // The damage of each own hit, in row order; null without a record, `my_atk` or `atk_record`.
    [[nodiscard]] Json getMyTeamAtkRecordArray() const;
    [[nodiscard]] Json getOthersAtkRecordArray() const;
    // The own attack's request: {type}, and the guild raid's room as {no}.
    [[nodiscard]] Json attackParams(int type) const;
    // A kill record held back during the own attack is drawn, and no longer held.
    void drawDeferredBossData();
    // The numbers of a damage list, in order; anything else is passed over.
    [[nodiscard]] static std::vector<double> damageValues(const Json& list);
    // An attack holds the avatars it uses, so one that leaves meanwhile lives until the attack ends.
    // A timer of the raid's nodes on the global scheduler, every second while the raid lives.
    [[nodiscard]] engine::Scheduler::Handle everySecond(std::function<void()> tick);
    // Stops a timer of the raid and clears its handle.
    void stopTimer(engine::Scheduler::Handle& handle);
    void roleArrayRetain(const std::vector<std::shared_ptr<engine::Node>>& roles);
    void roleArrayRelease(const std::vector<std::shared_ptr<engine::Node>>& roles);
    [[nodiscard]] size_t heldRoleCount() const { return m_heldRoles.size(); }

    void backButtonCallback();
    [[nodiscard]] const RaidVariant& variant() const { return m_variant; }
    // A kill push held back during the player's own attack; null is none.
    [[nodiscard]] const Json& deferredBossData() const { return m_deferredBossData; }
    // The last `my_atk` this variant saw, this screen or an earlier one.
    [[nodiscard]] const Json& lastMyAtk() const;
    [[nodiscard]] const AttackPushOrder& pushOrder() const { return m_pushOrder; }
    [[nodiscard]] float backgroundScale() const { return m_backgroundScale; }

    // The scene's avatars: with no delay a random one; labels by default.
    [[nodiscard]] std::shared_ptr<RaidRole> createRole(const Json& record, std::optional<float> delay = {},
                                                       bool withLabels = true, RaidRole::Options options = {});
    // Opens the info bubble of a player over everything, 140 above the point (screen space).
    void showUserInfoTips(engine::Vec2 point, const Json& record);
    // The first entry whose centre lies closer than 120 times its scale to the point.
    [[nodiscard]] static std::optional<size_t> checkBox(const std::vector<RoleTouchEntry>& entries, engine::Vec2 point);
    // Opens the bubble of the entry when it shows a player.
    bool selectedIndex(const std::vector<RoleTouchEntry>& entries, size_t key);
    // A frame of the scene, the width of the screen and 300 high, hung by its top
    // centre on the circle point; a short screen moves it by the offset and shrinks it.
    void placeSceneFrame(engine::Node& frame) const;
    static constexpr float kTouchRadius = 120;
    static constexpr float kFrameHeight = 300;
    static constexpr int kTipsDepth = 200;

    std::shared_ptr<BossNode> bossNode;
    std::shared_ptr<Top10RoleNode> top10RoleNode;
    std::shared_ptr<TeamRolesNode> teamRolesNode;
    std::shared_ptr<OtherRolesNode> otherRolesNode;
    std::shared_ptr<KillerNode> killerNode;
    std::shared_ptr<BottomMenuNode> bottomMenuNode;
    std::shared_ptr<TopMenuNode> topMenuNode;
    std::shared_ptr<TitleInfoNode> titleInfoNode;
    std::shared_ptr<RemoteNode> remoteNode;
    std::shared_ptr<engine::Sprite> background;
    engine::Size visibleSize;
    std::optional<std::string> wbb_state_value;
    bool isConnecting = false;      // an own attack is between its request and its end
    bool isPlayerHiting = false;    // the own attack's animation plays
    engine::Scheduler::Handle atk_countdownHandle = 0;
    engine::Scheduler::Handle boss_countdownHandle = 0;
    engine::Scheduler::Handle wbb_countdownHandle = 0;
    engine::Scheduler::Handle ap_countdownHandle = 0;
    std::shared_ptr<engine::NamedEventListener> enterForeground;

protected:
    // The nodes of the screen, made in this order.
    virtual std::shared_ptr<BossNode> createBossNode();
    virtual std::shared_ptr<Top10RoleNode> createTop10RoleNode();
    virtual std::shared_ptr<TeamRolesNode> createTeamRolesNode();
    virtual std::shared_ptr<OtherRolesNode> createOtherRolesNode();
    virtual std::shared_ptr<BottomMenuNode> createBottomMenuNode();
    virtual std::shared_ptr<TopMenuNode> createTopMenuNode();
    virtual std::shared_ptr<TitleInfoNode> createTitleInfoNode();
    virtual std::shared_ptr<KillerNode> createKillerNode();
    virtual std::shared_ptr<RemoteNode> createRemoteNode();

    // What the requests and the room packets carry, and what the release resets beside the screen.
    [[nodiscard]] virtual std::optional<Json> stateParams() const { return std::nullopt; }
    [[nodiscard]] virtual Json roomBody() const { return Json::object(); }
    virtual void resetModule() {}
    // After the room has been left on release (the guild raid reopens its room list).
    virtual void onLeftRoom() {}

private:
    void buildBackground();
    void buildBackButton();
    void buildNodes();
    void listenForTouches();
    void listenForForeground();
    void onStateReply(const Json& record);
    void announce();
    void leaveRoom();
    void receiveAttackPush(const Json& frame);
    void flushTick();
    void applyAttackPush(const Json& data);
    void stopTimers();

    const RaidVariant& m_variant;
    Json RaidsState::*m_lastMyAtk;
    Json m_currentBossData;    // the last record drawn
    Json m_deferredBossData;
    AttackPushOrder m_pushOrder;
    std::vector<std::shared_ptr<void>> m_attackAssets;   // the attacks' pictures, loaded with the scene
    float m_backgroundScale = 1;
    bool m_announced = false;
    bool m_leftRoom = false;
    std::shared_ptr<engine::TouchListener> m_touches;
    std::vector<std::shared_ptr<engine::Node>> m_heldRoles;
};
