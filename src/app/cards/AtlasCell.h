#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One group of the card directory: its caption over rows of faces, five to a
// row on the role tab and four on a panel on the equipment tab. Entries the
// server does not mark with `status` 1 are darkened.
class AtlasCell : public engine::TableViewCell {
public:
    using Tap = std::function<void(const Json& entry)>;
    static constexpr float kFaceStep = 118;

    AtlasCell(engine::Size size, std::weak_ptr<engine::Node> boundingNode);
    void init() override;
    [[nodiscard]] const char* className() const override { return "AtlasCell"; }

    // Faces per row, the left margin and the first row's top below the cell's top.
    [[nodiscard]] static int perRow(int tab) { return tab == 2 ? 4 : 5; }
    [[nodiscard]] static float margin(int tab) { return tab == 2 ? 60 : 10; }
    // The gap between faces on a cell `width` wide.
    [[nodiscard]] static float gap(float width, int tab);

    // Draws one group; `row` 0 is the first group of the list.
    void setMemberList(const Json& group, Tap onTap, int tab, size_t row);

    std::shared_ptr<engine::Node> contentNode;
    std::shared_ptr<engine::Sprite> lineSprite;
    std::shared_ptr<engine::Label> titleLabel;

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_bounding;
    std::shared_ptr<engine::Node> m_faces;        // this group's faces and panels, replaced per group
};
