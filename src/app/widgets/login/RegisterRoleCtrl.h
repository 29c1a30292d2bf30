#pragma once

#include "app/core/BaseCtrl.h"
#include "engine/math/Vec2.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class TouchListener;
class Scene;
class TextInput;
}  // namespace engine
class UIButton;

// Role creation for an account without a role on the chosen server: three
// starter cards on a turning carousel, a name panel with a random-name dice,
// and the create request that leads to the main scene in tutorial mode.
class RegisterRoleCtrl : public BaseCtrl {
public:
    static constexpr std::array<int, 3> kCards{325, 326, 327};
    static constexpr float kTurnTime = 0.2f;
    static constexpr float kGestureDistance = 10;

    struct Slot {
        float dx;        // from the screen's horizontal centre
        float y;         // of the card's bottom centre
        float scale;
        int zOrder;
        int grey;
    };
    static constexpr std::array<Slot, 3> kSlots{
        Slot{0, 250, 1.25f, 30, 255},      // front
        Slot{-200, 400, 0.875f, 20, 150},  // left
        Slot{200, 400, 0.875f, 10, 150},   // right
    };

    RegisterRoleCtrl() = default;
    ~RegisterRoleCtrl() override;
    void init() override;
    [[nodiscard]] const char* className() const override { return "RegisterRoleCtrl"; }
    void freeCustomData() override;

    // A plain scene holding a new role-creation screen.
    [[nodiscard]] static std::shared_ptr<engine::Scene> scene();

    void turn(bool right);                        // ignored while a turn runs
    void handleGesture(engine::Vec2 start, engine::Vec2 end);
    void getRandNickname();
    void initPlayerName();
    void clearPlayerName();
    void requestCreatePlayerName();
    void confirmPressed();

    [[nodiscard]] const std::array<int, 3>& order() const { return m_order; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] bool isCreating() const { return m_creating; }
    [[nodiscard]] engine::Node* namePanel() const { return m_namePanel.get(); }
    [[nodiscard]] engine::TextInput* textField() const { return m_textField.get(); }
    [[nodiscard]] UIButton* diceButton() const { return m_dice.get(); }
    [[nodiscard]] UIButton* confirmButton() const { return m_confirm.get(); }
    [[nodiscard]] engine::Node* card(int pictureId) const;
    // The card's hit area at its slot's scale, in this screen's space.
    [[nodiscard]] engine::Rect hitArea(size_t slot) const;
    [[nodiscard]] const std::optional<std::string>& randomNickname() const { return m_randomNickname; }

private:
    void buildBackground();
    void buildCards();
    void placeCards(bool animate);
    [[nodiscard]] float centreX() const;
    void onRandNickname(const Json& payload);
    void onRoleCreated(const Json& payload);
    void onCreateFailed(const Json& reply);

    std::array<int, 3> m_order = kCards;
    std::array<std::shared_ptr<engine::Node>, 3> m_cards;   // by kCards index
    engine::Size m_faceSize;
    bool m_busy = false;
    engine::Vec2 m_touchStart;
    bool m_panelOnNextPress = true;
    std::shared_ptr<engine::Node> m_namePanel;
    std::shared_ptr<engine::TextInput> m_textField;
    std::shared_ptr<UIButton> m_dice;
    std::shared_ptr<UIButton> m_confirm;
    std::optional<std::string> m_randomNickname;
    bool m_creating = false;
    std::shared_ptr<engine::TouchListener> m_touch;
};
