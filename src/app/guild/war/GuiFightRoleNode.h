#pragma once

#include "app/core/BaseCtrl.h"
#include "app/guild/war/GuildWarGuild.h"
#include "data/Json.h"

#include <memory>

namespace engine {
class Label;
}
class UIButton;

// A guild on the guild war map: the war king, a challenger or an empty place,
// with its title, name, bid, status mark and link. A screen only so that its link
// can send requests: it is never subscribed nor the current screen.
class GuiFightRoleNode : public BaseCtrl {
public:
    static constexpr float kBreathDelay = 0.1f;
    static constexpr float kLightScale = 0.35f;
    static constexpr int kLinkChallenger = 1;
    static constexpr int kLinkMembers = 2;
    static constexpr int kLinkRecords = 3;

    explicit GuiFightRoleNode(Json record) : faceData(std::move(record)) {}
    [[nodiscard]] const char* className() const override { return "GuiFightRoleNode"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;

    // Redraws the figure from a record with its `setType`; the old marks go.
    void setData(const Json& record);
    // A status mark 1 to 3; nothing for an empty place, another value or the one shown.
    void setStatus(const Json& status);
    // The bid float: the diamond and "+amount" rise over the figure and go.
    void showPrice(int amount);
    void setCheckTextBtn(int kind);
    // Where the picture node stands inside the figure; kept across redraws.
    void setFaceNodeRaise(float y);

    [[nodiscard]] const Json& data() const { return faceData; }
    [[nodiscard]] int type() const { return m_guild.setType; }
    [[nodiscard]] int shownStatus() const { return roleType; }
    [[nodiscard]] engine::Node* picture() const { return m_picture.get(); }
    [[nodiscard]] engine::Node* getFaceNode() const { return faceNode.get(); }
    [[nodiscard]] UIButton* link() const { return m_link.get(); }

private:
    void drawGuild();
    void drawEmpty();
    void openLink(int kind);
    void onTeam(const Json& reply);
    void onPkList(const Json& reply);

    Json faceData;
    GuildWarGuild m_guild;
    int roleType = 0;
    std::shared_ptr<engine::Node> faceNode;
    std::shared_ptr<engine::Node> m_picture;
    std::shared_ptr<engine::Label> rankLabel;
    std::shared_ptr<engine::Label> biddingMoneyText;
    std::shared_ptr<UIButton> m_link;
    float m_faceRaise = 0;
};
