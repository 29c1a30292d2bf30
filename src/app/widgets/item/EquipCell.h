#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
}
class FaceButton;

// The list row of an owned or offered record: face, title on its plate,
// aptitude, a top-right note, the attribute block, a count label and one
// right-hand button of seven kinds. One row object draws many records: the
// owning list sets the button first and the data second, and each setter
// removes what it drew before. With `ableBox` (the owning list) the face and
// the button take only touches inside the list's visible area.
class EquipCell : public engine::TableViewCell {
public:
    using ButtonTap = std::function<void(size_t row, int kind)>;
    using FaceTap = std::function<void(size_t row)>;

    static constexpr float kContentGap = 5;       // the content is 5 less high than the row
    static constexpr float kButtonInset = 100;    // the button's centre from the row's right edge
    static constexpr float kButtonDrop = 12;      // and below the row's middle

    EquipCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<EquipCell> create(engine::Size size, std::weak_ptr<engine::Node> ableBox = {},
                                             std::string identifier = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "EquipCell"; }

    // The caption of a button kind; "" for an unknown kind.
    [[nodiscard]] static std::string buttonCaption(int kind);

    UIButton* setRightButtonType(int kind, ButtonTap onTap);
    void setData(const Json& record, FaceTap onFaceTap = {});
    // The fragment form: the face and title lower, the count label with the owned and needed counts.
    void setSoulData(const Json& record, FaceTap onFaceTap);

    [[nodiscard]] UIButton* rightButton() const { return m_button.get(); }
    [[nodiscard]] FaceButton* faceButton() const { return m_face.get(); }
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] engine::Label* aptLabel() const { return m_apt.get(); }
    [[nodiscard]] engine::Label* positionLabel() const { return m_position.get(); }
    [[nodiscard]] engine::Label* countLabel() const { return m_count.get(); }
    [[nodiscard]] engine::Node* attributeBlock() const { return m_attributes.get(); }

private:
    void drawCommon(const Json& record, FaceTap onFaceTap, float faceDrop);
    void placeTitle(const Json& record, float titleDrop, float plateDrop);
    void drawAttributes(const Json& base);
    [[nodiscard]] float contentHeight() const { return m_size.height - kContentGap; }

    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<FaceButton> m_face;
    std::shared_ptr<engine::Node> m_plate;
    std::shared_ptr<engine::Node> m_attributes;
    std::shared_ptr<engine::Label> m_title, m_apt, m_position, m_count;
    std::shared_ptr<UIButton> m_button;
};
