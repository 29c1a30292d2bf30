#pragma once

#include "app/core/BaseCtrl.h"
#include "app/events/skins/RoleSkinInfo.h"
#include "data/Json.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
}
class UIButton;

// The role-skin screen: one card with its base lines, the skin's section, the
// server's text and its action button with the item counts. Each successful
// action redraws the screen from its answer and plays the use effect; the new
// path and caption apply to the next tap. Its teardown runs the close
// callback once, or without one tells an open card detail that a skin changed.
class ActChristmasUseCtrl : public BaseCtrl {
public:
    using CloseCallback = std::function<void()>;

    static constexpr float kTopHeight = 360;
    static constexpr engine::Size kInfoPanel{330, 394};
    static constexpr engine::Size kSkinSection{652, 238};
    static constexpr float kTipAnchor = 33.8f;

    ActChristmasUseCtrl(engine::Size size, RoleSkinInfo skin, CloseCallback closeCallback = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "ActChristmasUseCtrl"; }
    void freeCustomData() override;

    void loadUi(const RoleSkinInfo& skin);
    void update(const RoleSkinInfo& skin);
    void runAction();
    [[nodiscard]] static std::shared_ptr<engine::Node> createMoneyNode(const std::string& label,
                                                                      const std::string& icon,
                                                                      const std::string& count);
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    // The action button's tap: sends the kept path with the card and, when known, the skin item.
    void sendAction();
    void showHelp();

    [[nodiscard]] static std::shared_ptr<ActChristmasUseCtrl> live();
    [[nodiscard]] const std::string& btnUrl() const { return m_btnUrl; }
    [[nodiscard]] const Json& selectedBid() const { return m_selectedBid; }
    [[nodiscard]] const Json& bagBid() const { return m_bagBid; }
    [[nodiscard]] engine::Node* bodyNode() const { return m_body.get(); }
    [[nodiscard]] UIButton* actionButton() const { return m_action.get(); }
    [[nodiscard]] UIButton* helpLink() const { return m_help.get(); }

private:
    void drawInfoPanel(engine::Node& area, engine::Vec2 topRight, const Json& card);
    void drawHelpLink();

    engine::Size pageSize;
    RoleSkinInfo m_first;
    CloseCallback m_closeCallback;
    std::string m_btnUrl;   // the action button's path, from the body drawn last
    Json m_selectedBid;
    Json m_bagBid;
    engine::Size m_bodySize;
    std::shared_ptr<engine::Node> m_bodyRoot;   // the body background's area; loadUi redraws m_body in it
    std::shared_ptr<engine::Node> m_body;
    std::shared_ptr<UIButton> m_action;
    std::shared_ptr<UIButton> m_help;
};
