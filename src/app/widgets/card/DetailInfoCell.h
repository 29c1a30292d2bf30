#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine
class UIButton;

// One section of the card detail list: a panel with a title plate and a body that
// the server describes by `type` (1 title/value block, 2 text, 3 face rows, 4 faces
// over a block, 5 rows over a skill strip), and an optional corner button. The
// hide-training flag is class-wide: each cell constructed sets it, and type-5
// bodies built afterwards read it.
class DetailInfoCell : public engine::TableViewCell {
public:
    using FaceTap = std::function<void(UIButton* face)>;
    using CornerTap = std::function<void(int tag)>;

    static constexpr float kPanelInset = 80;       // the panel is the cell width less this
    static constexpr float kBodyFoot = 46;
    static constexpr float kPlateWidth = 194;
    static constexpr float kPlateTitleLimit = 184;

    DetailInfoCell(engine::Size size, std::weak_ptr<engine::Node> boundingNode, int hideTraining);
    static std::shared_ptr<DetailInfoCell> create(engine::Size size, std::weak_ptr<engine::Node> boundingNode,
                                                  int hideTraining);

    void init() override;
    [[nodiscard]] const char* className() const override { return "DetailInfoCell"; }

    [[nodiscard]] static int hideTraining();

    // The row height of a section in a list of `viewSize`.
    [[nodiscard]] static float getCellHeight(const Json& section, engine::Size viewSize);
    // One type-3 row; its face button carries the row as `data` and `isRebornSkillView`.
    [[nodiscard]] static std::shared_ptr<engine::Node> createNode3SubNode(const Json& row, engine::Size size,
                                                                          const FaceTap& onFace);
    // The body of a section by type, `width` wide; an unknown type gives an empty node.
    [[nodiscard]] static std::shared_ptr<engine::Node> createDesNode(int type, const Json& content, float width,
                                                                     const FaceTap& onFace, const Json& training,
                                                                     const std::weak_ptr<engine::Node>& bounding);
    // A separator line of `width`, anchored at its lower left.
    [[nodiscard]] static std::shared_ptr<engine::Node> separator(float width);
    void setContentLabelData(const Json& section, FaceTap onFace, CornerTap onCorner);

    std::weak_ptr<engine::Node> superLayer;
    std::shared_ptr<engine::Node> contentView;
    std::shared_ptr<engine::NineSliceSprite> bottomScaleBg;
    std::shared_ptr<engine::NineSliceSprite> cardInfo;
    std::shared_ptr<engine::Label> titleLabel;
    std::shared_ptr<UIButton> refreshBtn;
    std::shared_ptr<engine::Node> desNode;
    Json xiulianParmter;

private:
    // The content a body builder takes for a section of `type`.
    [[nodiscard]] static Json bodyContent(int type, const Json& section);

    engine::Size m_size;
    int m_hideTraining;
};
