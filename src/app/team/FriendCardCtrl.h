#pragma once

#include "app/core/BaseCtrl.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
}
class UIButton;

// The buddy slots, a modal view: places for cards kept apart from the team
// (team type 2 in the server's requests), two to a row. A slot's button fills
// or replaces it through the card picker, or unlocks it; every change reloads
// the slots from the server.
class FriendCardCtrl : public BaseCtrl {
public:
    static constexpr int kGridTag = 11;
    static constexpr int kLockedWithoutButton = 3;
    static constexpr int kLockedWithButton = 2;

    FriendCardCtrl() = default;
    void init() override;
    [[nodiscard]] const char* className() const override { return "FriendCardCtrl"; }
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    void updateData();
    std::shared_ptr<engine::Node> createZZNode(const Json& buddies);

    // Each slot's tile and its button (null for status 3), in display order.
    std::vector<std::shared_ptr<engine::Node>> tiles;
    std::vector<std::shared_ptr<UIButton>> buttons;
    std::shared_ptr<engine::Label> bottomLabel;

private:
    void onBuddies(const Json& payload);
    void onSlotButton(const Json& buddy);
    void close();

    std::shared_ptr<engine::Node> m_content;
};
