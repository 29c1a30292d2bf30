#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
}
class FaceCard;
class UIButton;

// A row of the recharge list: the product's face, caption and description,
// and its price button. With `ableBox` (the list) the button takes only
// touches inside the list's visible area.
class PayGoodsCell : public engine::TableViewCell {
public:
    using TagCallback = std::function<void(int tag)>;

    static constexpr float kContentShorter = 10;
    static constexpr float kPriceInset = 130;     // the price button's centre from the right edge

    PayGoodsCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<PayGoodsCell> create(engine::Size size, std::weak_ptr<engine::Node> ableBox,
                                                std::string identifier);

    void init() override;
    [[nodiscard]] const char* className() const override { return "PayGoodsCell"; }

    // No row: nothing changes.
    void setData(const Json& row);
    void setRightButton(int tag, TagCallback onTap, const Json& row);

    [[nodiscard]] UIButton* rightButton() const { return m_rightButton.get(); }
    [[nodiscard]] engine::Label* nickNameLabel() const { return m_nickNameLabel.get(); }
    [[nodiscard]] engine::Label* desLabel() const { return m_desLabel.get(); }
    [[nodiscard]] FaceCard* faceImg() const { return m_faceImg.get(); }

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_contentNode;
    std::shared_ptr<FaceCard> m_faceImg;
    std::shared_ptr<engine::Label> m_nickNameLabel;
    std::shared_ptr<engine::Label> m_desLabel;
    std::shared_ptr<UIButton> m_rightButton;
};
