#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

// One guild of the guild list: emblem, level and name, the leader, the member
// count and power in their boxes, the slogan strip, and at the right the
// control of the row's apply state. The apply button reacts only inside the
// table's visible area.
class GuiListCell : public engine::TableViewCell {
public:
    static constexpr float kRowHeight = 251;

    using ApplyCallback = std::function<void(int tag)>;

    explicit GuiListCell(engine::Size size);
    static std::shared_ptr<GuiListCell> create(engine::Size size) { return Node::create<GuiListCell>(size); }

    [[nodiscard]] const char* className() const override { return "GuiListCell"; }

    // Draws `row`; its apply button calls `onApply` with the row's `tag`.
    void setData(const Json& row, ApplyCallback onApply, std::weak_ptr<engine::Node> ableBox);
    // Puts the control of the row's apply state in place of the right-side node.
    void createRightBtn(const Json& btn);

    [[nodiscard]] engine::Node* rightNode() const { return m_right.get(); }

private:
    engine::Size m_size;
    int m_tag = 0;
    ApplyCallback m_onApply;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_right;
};
