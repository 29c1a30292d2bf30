#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
}  // namespace engine
class UIButton;

// One ladder row of the arenas: the opponent's big art clipped at the left, the
// tier background and ranking digits, name, power, guild plate, level, VIP
// badge, stars and the challenge button the owner adds. Its tier helpers are the
// shared ladder tiers of widgets (RankTier).
class ArenaCell : public engine::TableViewCell {
public:
    using Selected = std::function<void(ArenaCell& cell)>;
    using ButtonTap = std::function<void(int tag)>;

    static constexpr float kButtonZone = 170;     // the right part that the row's touch area leaves out
    static constexpr float kButtonFromRight = 100;
    static constexpr float kArtWindowWidth = 400;
    static constexpr float kArtScale = 0.7f;

    ArenaCell(engine::Size size, std::weak_ptr<engine::Node> ableBox);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ArenaCell"; }

    // The tier of a `bg` value: 0 to 3; anything else, or none, is 0.
    [[nodiscard]] static int tierOf(const Json& bg);
    // A new digit label in the tier's character map (tiers outside 0 to 3 as 0); the caller sets the text.
    [[nodiscard]] static std::shared_ptr<engine::CharMapLabel> createArtNumLabel(int tier);
    // A new sprite of the tier's row background, anchored at its bottom centre.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> CreateBgSprite(int tier);

    // Draws the row; writes `type` (1 when absent) and `ico` (its `face`) into it.
    void setData(Json* row);
    void setLeftFace(Json& row);
    // btn 1 or 2: the challenge button with its caption; else an invisible, disabled one.
    void setRightButton(const Json& btn, int tag, ButtonTap onTap);

    Selected cellSelectedCallback;

    [[nodiscard]] const Json& row() const { return m_row; }
    [[nodiscard]] engine::Node* content() const { return m_content.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }
    [[nodiscard]] engine::Label* powerLabel() const { return m_power.get(); }
    [[nodiscard]] UIButton* rightButton() const { return m_button.get(); }

private:
    void drawGuild(const Json& row);
    void drawLevel(const Json& row);

    engine::Size m_size;
    std::weak_ptr<engine::Node> m_ableBox;
    Json m_row;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Label> m_name;
    std::shared_ptr<engine::Label> m_power;
    std::shared_ptr<UIButton> m_button;
};
