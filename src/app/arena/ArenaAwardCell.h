#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <memory>

namespace engine {
class Label;
}

// One tier of the arena rewards: its caption and a single line of reward faces,
// 135 apart, that the list cuts off at its edge.
class ArenaAwardCell : public engine::TableViewCell {
public:
    static constexpr float kFaceStep = 135;
    static constexpr float kFaceLeft = 10;
    static constexpr float kFaceY = 38;

    explicit ArenaAwardCell(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ArenaAwardCell"; }

    // A face button carrying the item as its data, calling onTap with itself, its name
    // below; nothing without an item.
    [[nodiscard]] static std::shared_ptr<engine::Node> createAwardInfo(const Json& item, UIButton::Callback onTap,
                                                                       const UIButtonOptions& uiOpts);
    void setData(const Json& row, const UIButton::Callback& onTap, const UIButtonOptions& uiOpts);

    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] engine::Node* awardInfo() const { return m_awardInfo.get(); }

private:
    engine::Size m_size;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::Node> m_awardInfo;
};
