#pragma once

#include "data/Json.h"
#include "engine/core/Scheduler.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Label;
}

// The goods row shared by the mall's products, the star market, the guild
// shop and, in its bag variants, the bag and the item sale list. One row
// object draws many records: the owning list sets the right-hand control
// first and the data second, and every setter first removes what it drew for
// the previous record. With `ableBox` (the owning list) the row's buttons take
// only touches inside the list's visible area.
class MallTypeCell : public engine::TableViewCell {
public:
    using ButtonCallback = std::function<void(UIButton& button)>;

    static constexpr float kContentGap = 5;       // the content sits 5 below the row's top
    static constexpr float kRightInset = 100;     // the right-hand control's centre from the right edge
    static constexpr float kStepInterval = 0.05f; // a held counter button steps this often

    MallTypeCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<MallTypeCell> create(engine::Size size, std::weak_ptr<engine::Node> ableBox = {},
                                                std::string identifier = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "MallTypeCell"; }

    // A buy button tagged with the row number; disable 1 greys it and it takes no touches.
    // No caption: the default buy caption.
    void setRightButton(int tag, ButtonCallback onTap, int disable, const Json& caption = Json());
    // The same; the star market's data setter then writes `shop_id` and `type` into its `data`.
    void setRightButton_StartMarket(int tag, ButtonCallback onTap, int disable, const Json& caption = Json());
    // Face, price with the currency's icon, name, description and limit text.
    void setCellData(const Json& row, std::optional<int> currency = std::nullopt);
    void setCellData_StarMarket(const Json& row, ButtonCallback onFace, UIButtonOptions faceOptions = {});
    // An owned item; price flag 1 adds the sale price at the bottom right.
    void setCellData_Bag(const Json& row, int priceFlag, ButtonCallback onFace, UIButtonOptions faceOptions = {});
    // The item's action button, only for a record with `btn`.
    void setRightButton_Bag(const Json& row, ButtonCallback onTap);
    // The sale counter: a count box between minus (`type` 2) and plus (`type` 1).
    // A tap steps once; a held button steps every 0.05 s from its long press
    // until it reports the release.
    void setRightButton_BagSale(const Json& row, ButtonCallback onStep);

    // What the buttons carry: the bag button's redraw (without the sale price)
    // and the counter's count writer.
    void updateData(const Json& row);
    void updateNumberCallback(const Json& count);
    // The row a button of it belongs to; null for another button.
    [[nodiscard]] static MallTypeCell* cellOf(const engine::Node& button);

    // The icon of a currency code: 10 the star, 8 the guild coin, anything else the diamond.
    [[nodiscard]] static std::string currencyIcon(std::optional<int> code);

    [[nodiscard]] UIButton* rightButton() const { return m_rightButton.get(); }
    [[nodiscard]] UIButton* faceButton() const { return m_faceButton.get(); }
    [[nodiscard]] UIButton* plusButton() const { return m_plus.get(); }
    [[nodiscard]] UIButton* minusButton() const { return m_minus.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }
    [[nodiscard]] engine::Label* limitLabel() const { return m_limit.get(); }
    [[nodiscard]] engine::Label* descLabel() const { return m_desc.get(); }
    [[nodiscard]] engine::Label* countLabel() const { return m_count.get(); }
    [[nodiscard]] engine::Node* priceNode() const { return m_price.get(); }
    [[nodiscard]] engine::Node* salePriceNode() const { return m_salePrice.get(); }

private:
    void removeRightControl();
    void removeData();
    void placeBuyButton(int tag, ButtonCallback onTap, int disable, const Json& caption);
    void placeFace(const Json& face, const Json& record, ButtonCallback onTap, UIButtonOptions options);   // carries the record
    void placeTexts(const std::string& name, const std::string& description, const std::string& limit);
    void placePrice(std::shared_ptr<engine::Node> price);
    // The goods row's price: the currency code's icon at 0.7 and the amount 3 to its right.
    [[nodiscard]] static std::shared_ptr<engine::Node> goodsPrice(const Json& row, std::optional<int> currency);
    [[nodiscard]] std::shared_ptr<UIButton> stepButton(const std::string& image, int type, const Json& row,
                                                       const ButtonCallback& onStep);
    [[nodiscard]] float contentHeight() const { return m_size.height - kContentGap; }

    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<UIButton> m_faceButton;
    std::shared_ptr<engine::Label> m_name, m_limit, m_desc, m_count;
    std::shared_ptr<engine::Node> m_price, m_rightControl, m_salePrice;
    std::shared_ptr<UIButton> m_rightButton, m_plus, m_minus;
    ButtonCallback m_bagFace;                     // kept for updateData
    UIButtonOptions m_bagFaceOptions;
};
