#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <functional>
#include <memory>
#include <vector>

class UIButton;

// The operating-activities menu: a small panel of activity icons hanging under
// the home's icon 110, its top-right corner at (x, y). Only the candidates whose
// level and weekday rules hold show, three to a row, each with the red dot of its
// `remind` counter. Icon 111 opens the notice board on the menu; any other icon
// goes to onIcon with the reply, and the menu stays open beneath what it opens.
// A tap anywhere but an icon closes the menu.
class OperatingActivitiesCtrl : public BaseCtrl {
public:
    using IconCallback = std::function<void(engine::Node& icon, const Json& reply)>;

    static constexpr float kInset = 20;
    static constexpr float kCell = 125;
    static constexpr float kInnerWidth = 3 * kCell;
    static constexpr int kPerRow = 3;
    static constexpr float kPointerInset = 62.5f;   // the pointer's centre from the right edge
    static constexpr float kDotInset = 30;
    static constexpr float kDotScale = 0.5f;

    OperatingActivitiesCtrl(float x, float y, Json reply, IconCallback onIcon);

    void init() override;
    [[nodiscard]] const char* className() const override { return "OperatingActivitiesCtrl"; }
    void freeCustomData() override;

    void close();

    // The codes that passed the filter, in order.
    [[nodiscard]] const std::vector<int>& codes() const { return m_codes; }
    [[nodiscard]] engine::Node* panel() const { return m_panel.get(); }
    [[nodiscard]] UIButton* icon(int code) const;
    [[nodiscard]] engine::Node* dot(int code) const;

private:
    void onIconTap(UIButton& icon);

    engine::Vec2 m_corner;
    Json m_reply;
    IconCallback m_onIcon;
    std::vector<int> m_codes;
    std::shared_ptr<engine::Node> m_panel;
};
