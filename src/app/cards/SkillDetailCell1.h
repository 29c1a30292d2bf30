#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine
class UIButton;

// A row of the skill screen under the card: on the training tab one training
// group (a described face over a strip of faces), on the learning tab the grid
// of books with their learn buttons.
class SkillDetailCell1 : public engine::TableViewCell {
public:
    using FaceTap = std::function<void(UIButton& face)>;
    using Learn = std::function<void(const Json& type, const Json& bookBid, const Json& cid)>;

    static constexpr float kExtra = 110;          // a row is its content plus this
    static constexpr float kMinDescribed = 118;
    static constexpr float kStripScale = 0.85f;
    static constexpr float kBookLine = 220;
    static constexpr float kBookColumns[4]{110, 255, 400, 545};

    SkillDetailCell1(engine::Size size, int tab);
    void init() override;
    [[nodiscard]] const char* className() const override { return "SkillDetailCell1"; }

    // The row height of a training group or a book list laid out `width` wide.
    [[nodiscard]] static float getCellHeight(const Json& content, float width, int tab);
    [[nodiscard]] static float stripBlockHeight(size_t faces);
    [[nodiscard]] static float bookGridHeight(size_t books);
    [[nodiscard]] static std::shared_ptr<engine::Node> createContentNodeByLearn(const Json& books, float width,
                                                                                const FaceTap& onFaceTap,
                                                                                const Learn& onLearn);
    [[nodiscard]] static std::shared_ptr<engine::Node> createContentNode(const Json& group, float width,
                                                                         const FaceTap& onFaceTap);
    void setData(const Json& content, int need, int have, const FaceTap& onFaceTap, const Learn& onLearn);

    [[nodiscard]] int tab() const { return m_tab; }

    std::shared_ptr<engine::NineSliceSprite> bgNode;
    std::shared_ptr<engine::Node> contentNode;
    std::shared_ptr<engine::Sprite> lineSprite;
    std::shared_ptr<engine::Label> titleLabel;

private:
    engine::Size m_size;
    int m_tab;
};
