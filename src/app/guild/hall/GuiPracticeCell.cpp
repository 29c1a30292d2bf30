/*
 * Builds a table row once and refills it for each entry it comes to show. init() makes the button
 * and the name label and must run before setData(), which swaps the id, callback and face and then
 * sets the name and its colour. The button's handler reads m_id and m_onTap at the moment of the
 * tap, so a reused row reports the entry it was last given.
 */
#include "app/guild/hall/GuiPracticeCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kBackground = "uiHome/tip_fight_bg.png";
constexpr float kFaceWidth = 48;
constexpr float kFaceLeft = 34;
constexpr float kNameLeft = 66;

}  // namespace

GuiPracticeCell::GuiPracticeCell(std::weak_ptr<engine::Node> ableBox) : m_ableBox(std::move(ableBox)) {}

void GuiPracticeCell::init()
{
    TableViewCell::init();
    setContentSize(kSize);
    auto background = display::scale9Sprite(kBackground, {0, 0, 76, 76}, {20, 20, 36, 36}, kSize);
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    options.scaleAble = 0;
    m_button = UIButton::newButtonWithNode(background, [this](UIButton&) {
        if (m_onTap)
            m_onTap(m_id);
    }, options);
    m_button->setName("practiceRow");
    m_button->setPosition(kSize.width / 2, kSize.height / 2);
    addChild(m_button);

    m_name = display::newLabel(Json(""), 22);
    m_name->setName("practiceName");
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kNameLeft, kSize.height / 2);
    addChild(m_name, 2);
}

void GuiPracticeCell::setData(const Json& entry, TapCallback onTap, const Json& currentId)
{
    m_id = field(entry, "id");
    m_onTap = std::move(onTap);
    // A reused row would otherwise keep the former entry's face beside the new one.
    if (m_face)
        m_face->removeFromParent();
    const Json& face = field(entry, "face");
    auto card = display::createFace(face.is_object() ? face : Json::object());
    const float width = card->getContentSize().width;
    // Scales the face to a width of 48: one 96 wide gets 0.5. A width of 0 keeps scale 1 and
    // avoids the division.
    card->setScale(width > 0 ? kFaceWidth / width : 1);
    card->setPosition(kFaceLeft, kSize.height / 2);
    addChild(card, 1);
    m_face = card;

    m_name->setString(display::nameText(field(entry, "name")));
    // An entry without an id is not marked, even when the current id is absent too.
    const bool current = !isAbsent(m_id) && sameIdAsText(m_id, currentId);
    // Both colours are set explicitly, since a reused row may still be green.
    m_name->setColor(current ? gameSys().greenColor : gameSys().whiteColor);
}
