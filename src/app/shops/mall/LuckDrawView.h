#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <functional>
#include <memory>

class UIButton;

// The fragment draw popup of the mall: a panel of four equipment kinds laid
// just above the tapped tier box, whose copy stays lit above the dim layer. A
// kind sends nothing itself; it hands the kind to the mall's draw function,
// and the mall refreshes the popup after each answer while it is open. A tap
// outside the panel closes it.
class LuckDrawView : public BaseCtrl {
public:
    using Refresh = std::function<void(const Json& record)>;
    using Draw = std::function<void(int kind, int tier, Refresh refresh)>;

    static constexpr float kPanelHeight = 342;
    static constexpr float kPanelRaise = 165;     // the panel's bottom above the tapped box's centre
    static constexpr float kClipBottom = 153;     // the box copy never shows this low
    static constexpr engine::Vec2 kCopyShift{4.9f, 0.1f};

    // boxPosition: the tapped box button's centre on the screen.
    LuckDrawView(int tier, Draw draw, Json record, engine::Vec2 boxPosition);

    void init() override;
    [[nodiscard]] const char* className() const override { return "LuckDrawView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void setDanmuData() override {}

    // The refresh the popup hands the draw: the tier's badge from `remind`, then the counts.
    void udpateData(const Json& record);
    // Rebuilds the line of the player's three fragment counts from the player record.
    void updateMoneyNumber();
    void kindClicked(int kind);

    [[nodiscard]] int curSort() const { return m_tier; }
    [[nodiscard]] UIButton* kindButton(int kind) const;
    [[nodiscard]] UIButton* closeButton() const { return m_close.get(); }
    [[nodiscard]] UIButton* panelButton() const { return m_panelButton.get(); }
    [[nodiscard]] engine::Node* panel() const { return m_panel.get(); }
    [[nodiscard]] engine::Node* boxCopy() const { return m_boxCopy.get(); }
    [[nodiscard]] engine::Node* badge() const { return m_badge.get(); }
    [[nodiscard]] engine::Node* countLine() const { return m_countLine.get(); }

    // The x of kind button `kind`'s centre on a panel `width` wide.
    [[nodiscard]] static float kindX(float width, int kind);

private:
    void buildPanel(engine::Size screen);
    void buildKindButton(int kind, float panelWidth);

    int m_tier;
    Draw m_draw;
    Json m_record;
    engine::Vec2 m_boxPosition;
    std::shared_ptr<UIButton> m_close, m_panelButton;
    std::shared_ptr<UIButton> m_kinds[4];
    std::shared_ptr<engine::Node> m_panel, m_strip, m_countLine, m_boxCopy, m_badge;
};
