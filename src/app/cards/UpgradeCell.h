#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

class UIButton;

// A row of the level-up screen's material list: up to two material items, each
// a button with the material's face, name, experience and check mark.
class UpgradeCell : public engine::TableViewCell {
public:
    using Handler = std::function<void(UIButton& item)>;
    static constexpr float kHeight = 130;

    static std::shared_ptr<UpgradeCell> create();
    [[nodiscard]] const char* className() const override { return "UpgradeCell"; }

    // One item; the check mark is the button's `stateSprite` child, shown while picked.
    [[nodiscard]] static std::shared_ptr<UIButton> createEquip(const Json& material, const Handler& handler,
                                                               const std::weak_ptr<engine::Node>& bounding);
    // Replace the left or right item; no material leaves that half empty.
    void setleftItem(const Json& material, const Handler& handler, int tag, const std::weak_ptr<engine::Node>& bounding);
    void setRightItem(const Json& material, const Handler& handler, int tag,
                      const std::weak_ptr<engine::Node>& bounding);

    std::shared_ptr<UIButton> leftItem;
    std::shared_ptr<UIButton> rightItem;

private:
    std::shared_ptr<UIButton> replace(std::shared_ptr<UIButton>& slot, const Json& material, const Handler& handler,
                                      int tag, const std::weak_ptr<engine::Node>& bounding);
};
