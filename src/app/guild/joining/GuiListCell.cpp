/*
 * Draws one guild row and the control for its apply state. setData() rebuilds the whole content,
 * so the table can hand the same cell from one row to another. It ends in createRightBtn(), which
 * places an apply button, an applied stamp or nothing. A tap on the button passes the row's tag to
 * the callback given to setData().
 */
#include "app/guild/joining/GuiListCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/joining/GuildApplyState.h"
#include "app/guild/joining/GuildListRow.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kRowBackground = "uiHome/list_item_bg_4.png";
constexpr const char* kValueBox = "uiHome/kj_bg_0.png";
constexpr const char* kAppliedStamp = "chImage/ico_tg_state8.png";
constexpr engine::Size kValueBoxSize{226, 34};
constexpr float kGap = 5;                 // between rows
constexpr float kFaceLeft = 80;
constexpr float kFaceDrop = 90;
constexpr float kFaceScale = 0.9f;
constexpr float kTextLeft = 160;
constexpr float kTitleDrop = 35;
constexpr float kLineDrop = 80;
constexpr float kLinePitch = 42;
constexpr float kCaptionWidth = 110;
constexpr float kSloganHeight = 40;
constexpr float kRightInset = 90;

std::shared_ptr<engine::Label> leftLabel(const std::string& text, float size)
{
    auto label = display::newLabel(Json(text), size);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace

GuiListCell::GuiListCell(engine::Size size) : m_size(size) {}

void GuiListCell::setData(const Json& row, ApplyCallback onApply, std::weak_ptr<engine::Node> ableBox)
{
    // A reused cell still carries the previous row's nodes. m_right is dropped along with them, so
    // that createRightBtn() doesn't find a node that has already been removed.
    removeAllChildren();
    m_right.reset();
    m_onApply = std::move(onApply);
    m_ableBox = std::move(ableBox);
    // GuiListCtrl writes `tag` into the row as its position from 1, and the apply button hands it
    // back.
    m_tag = readInt(row, "tag");
    setContentSize(m_size);
    const GameSys& sys = gameSys();
    const GuildListRow shown = GuildListRow::from(row);
    // The gap is left free at the bottom: in a row 251 high the background is 246 high and starts
    // at 5. The drops still count from the full height.
    const float height = m_size.height - kGap;
    const float top = m_size.height;

    auto background = display::scale9Sprite(kRowBackground, {0, 0, 80, 80}, {30, 30, 20, 20}, {m_size.width, height});
    background->setPosition(0, kGap);
    addChild(background);

    auto face = display::createFace(shown.face);
    face->setName("guildFace");
    face->setScale(kFaceScale);
    face->setPosition(kFaceLeft, top - kFaceDrop);
    addChild(face, 1);

    auto level = leftLabel(shown.level + langCN("langCN10074"), 26);
    level->setName("guildLevel");
    level->setColor(sys.yellowColor);
    level->setPosition(kTextLeft, top - kTitleDrop);
    addChild(level, 1);
    auto name = leftLabel(shown.guildName, 26);
    name->setName("guildName");
    // The name starts behind the level text, whose width varies: a level 100 wide gives 160 + 100
    // + 12 = 272.
    name->setPosition(kTextLeft + level->getContentSize().width + 12, top - kTitleDrop);
    addChild(name, 1);

    // The table holds pointers into `shown`, which lives until the end of this method, so the
    // strings aren't copied.
    const std::pair<const char*, const std::string*> lines[] = {
        {"langCN10070", &shown.ownerName}, {"langCN1001200", &shown.members}, {"langCN1001201", &shown.power}};
    for (size_t i = 0; i < std::size(lines); ++i) {
        // In a row 251 high the lines are centred at 171, 129 and 87. The value box is placed by
        // its lower edge, half its height below the line, so the first one starts at 154.
        const float y = top - kLineDrop - kLinePitch * static_cast<float>(i);
        auto caption = leftLabel(langCN(lines[i].first), 22);
        caption->setPosition(kTextLeft, y);
        addChild(caption, 1);
        auto box = display::scale9Sprite(kValueBox, {0, 0, 20, 20}, {6, 6, 8, 8}, kValueBoxSize);
        box->setPosition(kTextLeft + kCaptionWidth, y - kValueBoxSize.height / 2);
        addChild(box, 1);
        auto value = leftLabel(*lines[i].second, 22);
        value->setName("guildValue" + std::to_string(i + 1));
        value->setPosition(kTextLeft + kCaptionWidth + 10, y);
        addChild(value, 2);
    }

    auto slogan = leftLabel(shown.slogan, 22);
    slogan->setName("guildSlogan");
    slogan->setColor(sys.yellowColor);
    slogan->setPosition(30, kGap + kSloganHeight / 2 + 6);
    addChild(slogan, 1);

    createRightBtn(shown.btn);
}

// Works with the `ableBox`, callback and tag stored by the last setData(), so that must have run
// before. It may be called again for a new state, as the old control is removed first.
void GuiListCell::createRightBtn(const Json& btn)
{
    if (m_right) {
        m_right->removeFromParent();
        m_right.reset();
    }
    switch (guildApplyState(btn)) {
    case GuildApplyState::Apply: {
        CaptionOptions caption;
        caption.label = langCN("langCN1001202");
        UIButtonOptions options;
        options.ableBox = m_ableBox;
        // The callback and the tag are read at the moment of the tap, not when the button is
        // built.
        m_right = display::createLabelButton(gameSys().btnMidYellow, caption, [this](UIButton&) {
            if (m_onApply)
                m_onApply(m_tag);
        }, options);
        m_right->setName("guildApply");
        break;
    }
    case GuildApplyState::Applied:
        m_right = engine::Sprite::create(kAppliedStamp, {120, 80});
        m_right->setName("guildApplied");
        break;
    // Here m_right stays null, so the method must return before the placement below uses it.
    case GuildApplyState::None:
        return;
    }
    m_right->setPosition(m_size.width - kRightInset, m_size.height / 2);
    addChild(m_right, 3);
}
