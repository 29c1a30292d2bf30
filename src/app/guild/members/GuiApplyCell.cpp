/*
 * Builds and refills the row of one join applicant. The labels and the two answer buttons are made
 * once in init and last as long as the cell, while the face and the name plate depend on the
 * record and are rebuilt by each setData. All buttons read the stored record when pressed, so a
 * cell reused for another applicant needs only a new setData. init has to run first, because
 * setData writes into labels it creates.
 */
#include "app/guild/members/GuiApplyCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/members/GuildGradeType.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr const char* kBackground = "uiHome/list_item_bg.png";
constexpr const char* kNamePlate = "uiHome/team_sub_title_bug.png";
constexpr const char* kPowerCaption = "战力：";
constexpr float kGap = 5;
constexpr float kFaceLeft = 75;
constexpr float kFaceScale = 0.85f;
constexpr float kTextLeft = 150;
constexpr float kNameRise = 25;
constexpr float kPowerDrop = 25;
constexpr float kPlateMargin = 20;
constexpr float kAcceptInset = 247;
constexpr float kRejectInset = 88;

}  // namespace

GuiApplyCell::GuiApplyCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

void GuiApplyCell::init()
{
    TableViewCell::init();
    setContentSize(m_size);
    const GameSys& sys = gameSys();
    const float middle = m_size.height / 2;

    // The picture is kGap shorter than the row, 147 of 152, which leaves a strip between
    // neighbouring rows.
    auto background = display::scale9Sprite(kBackground, {0, 0, 698, 180}, {40, 40, 618, 100},
                                            {m_size.width, m_size.height - kGap});
    background->setPosition(0, kGap);
    addChild(background);

    m_name = display::newLabel(Json(""), 24);
    m_name->setName("applyName");
    m_name->setColor(sys.greenColor);
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kTextLeft + kPlateMargin / 2, middle + kNameRise);
    addChild(m_name, 2);

    m_caption = display::newLabel(Json(kPowerCaption), 22);
    m_caption->setName("applyPowerCaption");
    m_caption->setAnchorPoint({0, 0.5f});
    m_caption->setPosition(kTextLeft, middle - kPowerDrop);
    addChild(m_caption, 2);
    m_power = display::newLabel(Json(""), 22);
    m_power->setName("applyPower");
    m_power->setColor(sys.redColor2);
    m_power->setAnchorPoint({0, 0.5f});
    // Placed by the measured caption width, so the number follows the caption whatever its text or
    // font size.
    m_power->setPosition(kTextLeft + m_caption->getContentSize().width + 4, middle - kPowerDrop);
    addChild(m_power, 2);

    m_accept = answerButton("langCN1001196", static_cast<int>(GuildGradeType::Accept), kAcceptInset);
    m_accept->setName("applyAccept");
    m_reject = answerButton("langCN1001197", static_cast<int>(GuildGradeType::Reject), kRejectInset);
    m_reject->setName("applyReject");
}

std::shared_ptr<UIButton> GuiApplyCell::answerButton(const char* text, int code, float inset)
{
    CaptionOptions caption;
    caption.label = langCN(text);
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    // Only the code is fixed in the button; record and callback are looked up at the press, so
    // they are those of the latest setData.
    auto button = display::createLabelButton(gameSys().btnMidYellow, caption, [this, code](UIButton&) {
        // Each press overwrites `tag`, so the record handed on carries the code of the button just
        // pressed.
        m_record["tag"] = code;
        if (m_onAnswer)
            m_onAnswer(m_record);
    }, options);
    button->setPosition(m_size.width - inset, m_size.height / 2);
    addChild(button, 3);
    return button;
}

void GuiApplyCell::setData(const Json& record, AnswerCallback onAnswer, FaceCallback onFace)
{
    // Anything but an object becomes an empty one, so that a press can write `tag` by key and the
    // reads below simply find their fields missing.
    m_record = record.is_object() ? record : Json::object();
    m_onAnswer = std::move(onAnswer);
    m_onFace = std::move(onFace);
    // Takes away the previous record's face and plate, which would otherwise stay under the new
    // ones; both are null on the first call.
    for (auto* node : {static_cast<engine::Node*>(m_face.get()), static_cast<engine::Node*>(m_plate.get())})
        if (node)
            node->removeFromParent();

    const Json& face = field(m_record, "face");
    UIButtonOptions options;
    options.swallowTouches = true;
    options.ableBox = m_ableBox;
    m_face = UIButton::newButtonWithNode(display::createFace(face.is_object() ? face : Json::object()),
                                         [this](UIButton&) {
                                             if (m_onFace)
                                                 m_onFace(m_record);
                                         }, options);
    m_face->setName("applyFace");
    m_face->setScale(kFaceScale);
    m_face->setPosition(kFaceLeft, m_size.height / 2);
    addChild(m_face, 1);

    m_name->setString(display::slotText(readString(m_record, "nickname"), display::kNameChars));
    // Measured only after the new name is set, because the plate is cut to it: a name of 100 by 30
    // gets a plate of 120 by 36. The plate starts at 150 and the label at 160, which leaves 10 on
    // either side.
    const engine::Size nameSize = m_name->getContentSize();
    auto plate = display::scale9Sprite(kNamePlate, {0, 0, 300, 50}, {30, 10, 240, 30},
                                       {nameSize.width + kPlateMargin, std::max(nameSize.height, 36.f)});
    plate->setAnchorPoint({0, 0.5f});
    plate->setPosition(kTextLeft, m_name->getPositionY());
    // Layer 1 keeps the plate above the background and below the name on layer 2, although it is
    // added later.
    addChild(plate, 1);
    m_plate = plate;
    m_power->setString(has(m_record, "t_atk") ? toText(field(m_record, "t_atk")) : "0");
}
