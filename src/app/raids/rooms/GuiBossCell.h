#pragma once

#include "data/Json.h"
#include "engine/views/TableViewCell.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class UIButton;

// One room of the guild boss room list: the boss's face and name, the players
// in the room, the boss's hit points, and the challenge button that takes the
// player into the room's raid. The button answers only inside the list's
// visible area.
class GuiBossCell : public engine::TableViewCell {
public:
    using Close = std::function<void()>;
    using Reopen = std::function<void(int operateType)>;

    static constexpr float kHeight = 180;

    // A caption and the value it names.
    struct CaptionLine {
        std::shared_ptr<engine::Label> caption;
        std::shared_ptr<engine::Label> value;
    };
    static constexpr const char* kBackgroundImage = "uiHome/list_item_bg.png";
    static constexpr const char* kNamePlateImage = "uiHome/team_sub_title_bug.png";
    static constexpr const char* kChallengeImage = "chImage/btn_tz.png";

    GuiBossCell(engine::Size size, std::weak_ptr<engine::Node> listView);
    static std::shared_ptr<GuiBossCell> create(engine::Size size, std::weak_ptr<engine::Node> listView)
    {
        return Node::create<GuiBossCell>(size, std::move(listView));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiBossCell"; }

    // Fills the row for `room`; the challenge builds the room's raid, closes the
    // list and pushes the raid.
    void setData(const Json& room, Close close, Reopen reopen);
    void challenge();

    [[nodiscard]] UIButton* challengeButton() const { return m_challenge.get(); }
    [[nodiscard]] engine::Label* nameLabel() const { return m_name.get(); }
    [[nodiscard]] engine::Label* onlineLabel() const { return m_online.value.get(); }
    [[nodiscard]] engine::Label* bloodLabel() const { return m_blood.value.get(); }

private:
    engine::Size m_size;
    std::weak_ptr<engine::Node> m_listView;
    std::shared_ptr<engine::Node> m_content;     // what setData draws; replaced on each fill
    std::shared_ptr<engine::Sprite> m_namePlate;
    std::shared_ptr<engine::Label> m_name;
    CaptionLine m_online;
    CaptionLine m_blood;
    std::shared_ptr<UIButton> m_challenge;
    Json m_room;
    Close m_close;
    Reopen m_reopen;
};
