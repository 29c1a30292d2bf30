#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewCell.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class FaceCard;
class MoneyNode;
class UIButton;

// A selectable row of a record list (the material picker, the sale screen): face,
// name on its plate, description, quality, an optional price and a check mark. A
// button over the row flips the mark and tells the owner, which may hide it again.
// Cell mode 10 shows a locked row's refusal text in red without box or mark;
// mode 11 draws the row's `base` pairs under the name.
class SaleCardCell : public engine::TableViewCell {
public:
    using Callback = std::function<void(size_t index, engine::Node& selectedState)>;
    static constexpr int kLockedMode = 10;
    static constexpr int kPairsMode = 11;
    static constexpr engine::Size kPairsSize{300, 90};

    SaleCardCell(engine::Size size, Callback callback, std::weak_ptr<engine::Node> ableBox);
    // `ableBox`: the node a touch must also fall in (the owning table view).
    static std::shared_ptr<SaleCardCell> create(engine::Size size, Callback callback,
                                                std::weak_ptr<engine::Node> ableBox);

    void init() override;
    [[nodiscard]] const char* className() const override { return "SaleCardCell"; }
    void setRightButtonType() {}
    void setData(const Json& record, int mode);

    // The mode-11 pairs of `base`: one per line up to two pairs, two per line beyond.
    [[nodiscard]] static std::shared_ptr<engine::Node> createPairs(const Json& base);

    std::shared_ptr<engine::Node> contentNode;
    std::shared_ptr<FaceCard> face;
    std::shared_ptr<engine::Label> nickNameLabel;
    std::shared_ptr<engine::Node> nicknameShadow;
    std::shared_ptr<engine::Label> desLabel;
    std::shared_ptr<engine::Label> pzLabel;
    std::shared_ptr<engine::Sprite> normalState;
    std::shared_ptr<engine::Sprite> selectedState;
    std::shared_ptr<MoneyNode> money1Node;
    std::shared_ptr<engine::Node> dlabelContent;
    std::shared_ptr<UIButton> button;
    Callback callBack;
    std::weak_ptr<engine::Node> ableBox;

private:
    engine::Size m_size;
};
