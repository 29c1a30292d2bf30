#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
}

// The goods row of the gold-coin and mystery markets: face, name coloured by
// quality, price and buy button. Both buttons carry the row as `cellData`.
class BaoxiangCell : public engine::TableViewCell {
public:
    using ButtonCallback = std::function<void(UIButton& button)>;

    static constexpr float kTextLeft = 155;
    static constexpr float kButtonInset = 91;      // the buy button's centre from the right edge
    static constexpr float kLowerButton = 25;      // layout flag 1 drops the buy button this far

    explicit BaoxiangCell(engine::Size size);
    static std::shared_ptr<BaoxiangCell> create(engine::Size size, std::string identifier = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "BaoxiangCell"; }

    // Draws nothing for a row without `face` or `money`; `disable` 1 greys the buy button.
    void setData(const Json& row, int layout, ButtonCallback onFace, UIButtonOptions faceOptions,
                 ButtonCallback onBuy, std::weak_ptr<engine::Node> touchLimit);

    [[nodiscard]] UIButton* faceButton() const { return m_face.get(); }
    [[nodiscard]] UIButton* buyButton() const { return m_buy.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }
    [[nodiscard]] engine::Node* priceNode() const { return m_price.get(); }

private:
    void clear();

    engine::Size m_size;
    std::shared_ptr<UIButton> m_face;
    std::shared_ptr<UIButton> m_buy;
    std::shared_ptr<engine::Label> m_name;
    std::shared_ptr<engine::Node> m_price;
};
