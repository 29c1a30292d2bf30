#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <memory>

namespace engine {
class Listener;
class Node;
}  // namespace engine
class UIButton;

// The stone detail popup: a whole-display layer over the screen that opened
// it (a child, not a modal view) with the stone's big card and attributes.
// Mode 1 has one button to stone composition; mode 3 adds unequip and
// replace. It asks for the stone's detail again on "need_refresh_stoneDetail".
class ComposeStoneDetailCtrl : public BaseCtrl {
public:
    static constexpr float kContentHeight = 568;
    static constexpr float kContentRaise = 70;
    static constexpr float kPanelTaller = 150;
    static constexpr float kButtonDrop = 70;
    static constexpr float kButtonSpacing = 220;

    ComposeStoneDetailCtrl(Json record, int mode);

    void init() override;
    [[nodiscard]] const char* className() const override { return "ComposeStoneDetailCtrl"; }
    void freeCustomData() override;

    // Frees and removes the popup.
    void close();

    [[nodiscard]] const Json& cardInfo() const { return m_cardInfo; }
    [[nodiscard]] engine::Node* upperPart() const { return m_upper.get(); }
    [[nodiscard]] UIButton* button(size_t index) const;

private:
    void requestInfo();
    void onInfo(const Json& payload);
    void buildUpperPart();
    void addButton(int style, const char* caption, float x, std::function<void()> onTap);
    static void composeClick();
    void unequipClick();
    void replaceClick();

    Json m_record;
    int m_mode;
    Json m_cardInfo = Json::object();
    engine::Size m_display;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_upper;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
    std::shared_ptr<engine::Listener> m_refreshListener;
};
