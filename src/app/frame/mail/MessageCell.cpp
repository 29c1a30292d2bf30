/*
 * Lays out one mail row and gives the list the measures it needs for it. setData drops the old
 * children and rebuilds the parts in an area node lifted by the gap, placing them down from the
 * area's top. The body comes from createInfoLabel both in cellHeight and in setData, which ties
 * the row's height to the text really drawn. A tap only reports the row's index through
 * `callback`; the list decides what it means, reading `btn` again with buttonKind.
 */
#include "app/frame/mail/MessageCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr engine::Rect kItemPicture{0, 0, 698, 180};
constexpr engine::Rect kItemCentre{50, 50, 598, 80};
constexpr float kFaceLeft = 20;
constexpr float kFaceDrop = 22;
constexpr float kTitleFromMiddle = 190;
constexpr float kTitleDrop = 30;
constexpr float kTimeRight = 20;
constexpr float kPanelWidth = 375;
constexpr float kPanelMinText = 87;
constexpr float kPanelFromMiddle = 195;
constexpr float kPanelDrop = 70;
constexpr float kBodyLeft = 170;
constexpr float kBodyDrop = 80;
constexpr float kBadgeRight = 250;
constexpr float kBadgeDrop = 27;
constexpr float kControlRight = 20;
constexpr float kControlBelowMiddle = 16;

}  // namespace

// The table is held weakly, so a row never keeps its table alive.
MessageCell::MessageCell(engine::Size size, std::weak_ptr<engine::Node> ableBox, std::string identifier)
    : m_size(size), m_ableBox(std::move(ableBox))
{
    setIdentifier(std::move(identifier));
    setContentSize(size);
}

int MessageCell::buttonKind(const Json& btn)
{
    return toInt(btn);                            // a number, or text that is one; anything else 0
}

std::shared_ptr<engine::Label> MessageCell::createInfoLabel(const std::string& text)
{
    auto label = display::newLabel(Json(text), 25);
    label->setColor(gameSys().darkColor);
    label->setDimensions({kBodyWidth, 0});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    label->setAnchorPoint({0, 1});
    return label;
}

// Builds a throwaway label just to measure the wrapped text, so each call costs a text layout. A
// body 60 high counts as 80 and gives a row of 200; one 150 high gives 270.
float MessageCell::cellHeight(const std::string& content)
{
    return std::max(createInfoLabel(content)->getContentSize().height, kBodyMinHeight) + kRowExtra;
}

std::shared_ptr<engine::Node> MessageCell::createRightBtn(const Json& btn, const Callback& onTap, int index)
{
    // The tap reads the row's callback field at tap time; the argument is not kept.
    (void)onTap;
    // Captures the plain row pointer, so the control must not outlive its row.
    const auto tap = [this, index](UIButton&) {
        if (callback)
            callback(index);
    };
    switch (buttonKind(btn)) {
    case 1:
        return display::createStateNode(1, tap, m_ableBox);
    case 2:
        return display::createStateNode(2);
    // Both kinds show the same button; the list tells them apart once it is tapped.
    case 3:
    case 4: {
        CaptionOptions caption;
        caption.label = langCN("langCN1001336");
        UIButtonOptions options;
        options.ableBox = m_ableBox;
        return display::createLabelButton(gameSys().btnMidRed, caption, tap, options);
    }
    default:
        return nullptr;
    }
}

void MessageCell::setData(const Json& mail, int index)
{
    // Without this a second call would stack new parts on the old ones.
    removeAllChildren();
    const float width = m_size.width;
    const float height = m_size.height - kGap;
    const std::string content = readString(mail, "content");
    auto area = engine::Node::create<engine::Node>();
    area->setName("mailArea");
    area->setContentSize({width, height});
    area->setPosition(0, kGap);
    addChild(area);

    // With a short body the row is 200, the area 195 and this picture 190. It is 3 narrower than
    // the row and starts 1.5 in, which centres it.
    auto background = display::scale9Sprite("uiHome/list_item_bg.png", kItemPicture, kItemCentre,
                                            {width - 3, cellHeight(content) - 10});
    background->setPosition(1.5f, 0);
    area->addChild(background);

    const Json& face = field(mail, "face");
    auto card = display::createFace(face.is_object() ? face : Json::object());
    // The bounding box includes the card's scale, which the content size would not.
    const engine::Size faceSize = card->getBoundingBox().size;
    card->setPosition(kFaceLeft + faceSize.width / 2, height - kFaceDrop - faceSize.height / 2);
    area->addChild(card, 1);

    auto title = display::newLabel(display::nameText(field(mail, "title")), 26);
    title->setName("mailTitle");
    title->setColor(gameSys().yellowColor);
    title->enableOutline(2, engine::Label::kBlack);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(width / 2 - kTitleFromMiddle, height - kTitleDrop);
    area->addChild(title, 1);

    auto time = display::newLabel(Json(readString(mail, "time")), 25);
    time->setLetterSpacing(-4);
    time->enableOutline(2, engine::Label::kBlack);
    time->setAnchorPoint({1, 0.5f});
    time->setPosition(width - kTimeRight, height - kTitleDrop);
    area->addChild(time, 1);

    auto body = createInfoLabel(content);
    body->setName("mailBody");
    // The panel has its own minimum of 87, apart from the 80 used for the row. In an area of 195 a
    // short body gives a panel 107 high with its bottom at 195 - 70 - 107 = 18.
    const float textHeight = std::max(body->getContentSize().height, kPanelMinText);
    auto panel = display::scale9ListBg3({kPanelWidth, textHeight + 20});
    panel->setPosition(width / 2 - kPanelFromMiddle, height - kPanelDrop - (textHeight + 20));
    area->addChild(panel, 1);
    // The text hangs by its top-left corner, 10 below the panel's top, and its higher order draws
    // it over the panel.
    body->setPosition(kBodyLeft, height - kBodyDrop);
    area->addChild(body, 2);

    if (readInt(mail, "is_new") == 1) {
        auto badge = engine::Sprite::create("uiHome/new.png");
        badge->setName("newBadge");
        badge->setAnchorPoint({1, 1});
        badge->setPosition(width - kBadgeRight, height - kBadgeDrop);
        area->addChild(badge, 3);
    }

    // The control is added to the row, not to the area, so its height counts from the row's bottom
    // with the gap included: in a row of 200 its centre is at 100 - 16 = 84.
    if (auto control = createRightBtn(field(mail, "btn"), callback, index)) {
        control->setName("mailControl");
        const float controlWidth = control->getBoundingBox().size.width;
        control->setPosition(width - kControlRight - controlWidth / 2, m_size.height / 2 - kControlBelowMiddle);
        addChild(control, 3);
    }
}
