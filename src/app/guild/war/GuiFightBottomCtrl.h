#pragma once

#include "app/core/BaseCtrl.h"
#include "app/guild/war/GuildWarIndex.h"
#include "app/widgets/clock/SecondCountdown.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
}

// The guild war bar along the bottom of the war map: the player's guild, its
// standing in the phase, the phase's countdown and controls, and the live report
// of the battle. The map rebuilds it from every new index.
class GuiFightBottomCtrl : public BaseCtrl {
public:
    static constexpr float kHeight = 200;
    using PriceCallback = std::function<void(const Json& gid, int amount)>;

    GuiFightBottomCtrl(Json index, PriceCallback onBidRaised);
    [[nodiscard]] const char* className() const override { return "GuiFightBottomCtrl"; }
    void init() override;
    void freeCustomData() override;

    // Rebuilds the phase area from an index; stops the countdown first.
    void setData(const Json& index);
    // Shows a live report; in states 12 and 21 the countdown is redone or dropped.
    void zhibo(const Json& title, const Json& txt);
    void removeCd(bool dropNode = true);

    [[nodiscard]] const GuildWarIndex& data() const { return m_index; }
    [[nodiscard]] int seconds() const { return m_seconds; }
    [[nodiscard]] engine::Node* phaseArea() const { return m_phaseArea.get(); }
    [[nodiscard]] engine::Node* cdNode() const { return m_cdNode.get(); }
    [[nodiscard]] engine::Label* cdLabel() const { return m_cdLabel.get(); }
    [[nodiscard]] engine::Node* zhiboNode() const { return m_zhiboNode.get(); }
    [[nodiscard]] engine::Label* signMoney() const { return m_signMoney.get(); }
    [[nodiscard]] bool isCounting() const { return m_timer.isRunning(); }

    PriceCallback showPriceCallBack;

private:
    std::shared_ptr<engine::Label> getLabel(const std::string& text, float size, engine::Color3B colour,
                                            engine::Vec2 anchor, engine::Vec2 position);
    void getCountDownNode(const std::string& heading, engine::Vec2 anchor, engine::Vec2 position);
    void cd();
    void tick();
    void setLeft(const std::string& caption, const Json& amount, engine::Vec2 position);
    void getRightButtons();
    void getLabelButton();
    std::shared_ptr<engine::Node> fightingNode(const Json& title, const Json& txt);
    void keepReportClearOfCountdown();
    void drawPhase();
    void onLeftButton();
    void onReport(const Json& reply);
    void onAuction(const Json& reply);
    void onAuctionLog(const Json& reply);
    void onTeam(const Json& reply);
    void openInspire();

    GuildWarIndex m_index;
    int m_seconds = 0;
    std::shared_ptr<engine::Node> m_phaseArea;
    std::shared_ptr<engine::Node> m_emblem;
    std::shared_ptr<engine::Label> m_guildName;
    std::shared_ptr<engine::Node> m_cdNode;
    std::shared_ptr<engine::Label> m_cdLabel;
    std::shared_ptr<engine::Node> m_zhiboNode;
    std::shared_ptr<engine::Label> m_signMoney;
    std::shared_ptr<engine::Label> myGuildLabel;
    std::shared_ptr<engine::Node> m_bidLogLink;
    SecondCountdown m_timer;
};
