#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

#include <array>
#include <memory>

class GuiFightBottomCtrl;
class GuiFightRoleNode;

// The guild war map: the war king and five challenger places on the battlefield,
// the war bar along the bottom, following the war's pushes (155 and 156) while it
// lives. The socket's login accept after a reconnection refreshes it, since pushes
// sent while the socket was down are lost.
class GuiFightCtrl : public BaseCtrl {
public:
    static constexpr int kPlaces = 5;
    static constexpr engine::Vec2 kKingOffset{-150, 190};
    static constexpr std::array<engine::Vec2, kPlaces> kPlaceOffsets{
        engine::Vec2{100, 50}, engine::Vec2{-250, -50}, engine::Vec2{150, -150}, engine::Vec2{-300, -250},
        engine::Vec2{50, -330}};
    static constexpr float kShortScreenPlaceScale = 0.6f;
    static constexpr float kShortScreenFaceRaise = 80;

    explicit GuiFightCtrl(Json index);
    [[nodiscard]] const char* className() const override { return "GuiFightCtrl"; }
    void init() override;
    void freeCustomData() override;
    void addSocket() override;
    void removeSocket() override;
    void socketReceiveCallback(int packetType, const Json& body) override;
    void setDanmuData() override;

    void initKing(const Json& record);
    void updateTop5(const Json& list);
    [[nodiscard]] GuiFightRoleNode* getTop5GuildRoleByGid(const Json& gid) const;
    void setTop5GuildStatusAndZb(const Json& pushData);
    void showPriceCallBack(const Json& gid, int amount);
    void resetRequest();
    void back();

    [[nodiscard]] const Json& curData() const { return m_curData; }
    [[nodiscard]] GuiFightBottomCtrl* bar() const { return guiFightBottomCtrl.get(); }
    [[nodiscard]] GuiFightRoleNode* king() const { return kingNode.get(); }
    [[nodiscard]] GuiFightRoleNode* place(int index) const;   // 0 to 4; null before the first list

private:
    void initTop5(const Json& list);
    [[nodiscard]] Json placeRecord(const Json& list, int index) const;
    void onRefresh(const Json& reply);
    [[nodiscard]] engine::Vec2 centre() const;

    Json m_curData;
    Json m_top5;                                  // the stored challenger list
    Json war_king;
    std::shared_ptr<GuiFightRoleNode> kingNode;
    std::array<std::shared_ptr<GuiFightRoleNode>, kPlaces> m_places{};
    std::shared_ptr<GuiFightBottomCtrl> guiFightBottomCtrl;
    std::shared_ptr<BaseCtrl> topBar;
};
