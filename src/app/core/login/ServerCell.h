#pragma once

#include "engine/math/Color3B.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>
#include <string>

class UIButton;

// One row of the server picker, 750 x 60: a server button on each half, each
// with its status icon. A tap hands back the row index and the button's tag.
class ServerCell : public engine::TableViewCell {
public:
    static constexpr float kWidth = 750;
    static constexpr float kHeight = 60;

    struct Item {
        std::string title;
        engine::Color3B color;
        int tag = 0;
    };
    using TapCallback = std::function<void(size_t row, int tag)>;

    static std::shared_ptr<ServerCell> create();
    [[nodiscard]] const char* className() const override { return "ServerCell"; }

    // Each removes its half's earlier button; without an item the half stays empty.
    void setLeftItemName(const Item* item, TapCallback onTap);
    void setRightItemName(const Item* item, TapCallback onTap);
    // Only 1, 2, 4, 5 and 6 have an icon; any other status shows none.
    void setServerState(int status, bool left);

    [[nodiscard]] static bool hasStatusIcon(int status);
    [[nodiscard]] UIButton* leftButton() const { return m_left.get(); }
    [[nodiscard]] UIButton* rightButton() const { return m_right.get(); }
    [[nodiscard]] engine::Node* icon(bool left) const { return (left ? m_leftIcon : m_rightIcon).get(); }

private:
    void setItem(std::shared_ptr<UIButton>& slot, const Item* item, TapCallback onTap, float x);

    std::shared_ptr<UIButton> m_left, m_right;
    std::shared_ptr<engine::Node> m_leftIcon, m_rightIcon;
};
