#pragma once

#include "app/guild/members/GuildMemberButton.h"
#include "data/Json.h"
#include "engine/math/Vec2.h"
#include "engine/views/TableViewCell.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIButton;
namespace engine {
class Label;
}

// One member of a guild's member list. An own-guild row shows the grade, the
// name on its plate, power, both contributions, the last login and the action
// buttons the server grants; another guild's row shows grade, name and power
// only. A row drawn again for another record first removes what it drew.
class GuiMemberCell : public engine::TableViewCell {
public:
    static constexpr float kRowHeight = 180;
    static constexpr size_t kButtonPlaces = 3;

    using ActionCallback = std::function<void(int type, const Json& uid)>;
    using FaceCallback = std::function<void(const Json& record)>;

    // mode absent (0) for the own guild, 1 for another guild.
    GuiMemberCell(engine::Size size, int mode, std::weak_ptr<engine::Node> ableBox);
    static std::shared_ptr<GuiMemberCell> create(engine::Size size, int mode, std::weak_ptr<engine::Node> ableBox)
    {
        return Node::create<GuiMemberCell>(size, mode, std::move(ableBox));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiMemberCell"; }

    void setData(const Json& record, ActionCallback onAction, FaceCallback onFace);
    void setOtherData(const Json& record, FaceCallback onFace);

    // Where the buttons of a `count`-long list stand in a row of `size`: one
    // place for one button, else the first places of the three-button layout.
    [[nodiscard]] static std::vector<engine::Vec2> buttonPlaces(size_t count, engine::Size size);
    // The row picture of `bg`: absent counts as 1, a value outside 0 to 3 as 0.
    [[nodiscard]] static std::string background(const Json& bg);

    [[nodiscard]] const std::array<std::shared_ptr<UIButton>, kButtonPlaces>& buttons() const { return m_buttons; }
    [[nodiscard]] engine::Label* label(const std::string& name) const;
    [[nodiscard]] UIButton* faceButton() const { return m_face.get(); }
    [[nodiscard]] const std::string& backgroundPicture() const { return m_backgroundPicture; }

private:
    void createMe();
    void createOther();
    void drawCommon(const Json& record, FaceCallback onFace, const std::string& power);
    void removeRecord();
    std::shared_ptr<engine::Label> addLabel(const std::string& name, engine::Vec2 place, float size);

    engine::Size m_size;
    int m_mode;
    std::weak_ptr<engine::Node> m_ableBox;
    Json m_record;
    std::string m_backgroundPicture;
    std::shared_ptr<engine::Node> m_background, m_plate;
    std::shared_ptr<UIButton> m_face;
    std::array<std::shared_ptr<UIButton>, kButtonPlaces> m_buttons;
    std::vector<std::shared_ptr<engine::Label>> m_labels;
};
