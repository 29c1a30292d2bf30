#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

class UIButton;
namespace engine {
class Label;
}

// One practice skill of the practice menu: its face and name, green when it is
// the skill shown. The whole row is one tap area.
class GuiPracticeCell : public engine::TableViewCell {
public:
    static constexpr engine::Size kSize{195, 77};

    using TapCallback = std::function<void(const Json& id)>;

    explicit GuiPracticeCell(std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<GuiPracticeCell> create(std::weak_ptr<engine::Node> ableBox)
    {
        return Node::create<GuiPracticeCell>(std::move(ableBox));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiPracticeCell"; }

    void setData(const Json& entry, TapCallback onTap, const Json& currentId);

    [[nodiscard]] const Json& cellId() const { return m_id; }
    [[nodiscard]] UIButton* tapArea() const { return m_button.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }

private:
    std::weak_ptr<engine::Node> m_ableBox;
    Json m_id;
    TapCallback m_onTap;
    std::shared_ptr<UIButton> m_button;
    std::shared_ptr<engine::Node> m_face;
    std::shared_ptr<engine::Label> m_name;
};
