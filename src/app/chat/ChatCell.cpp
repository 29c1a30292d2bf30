/*
 * Lays out one row of the chat history, either a player's line with face, name and bubble or a
 * system line with an icon and sometimes a link. The static cellHeight measures the text with the
 * same label set-up that setData draws with, so a row must be created with the height cellHeight
 * gives for its message. Wrap widths and vertical offsets are therefore shared knowledge between
 * cellHeight and the two build methods, and changing one side means changing the other.
 */
#include "app/chat/ChatCell.h"

#include "app/chat/ChatMessage.h"
#include "app/chat/ChatPalette.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kMinText = 40;
// Covers the offsets in buildLine: a text 80 high makes a row of 200 and a bubble of 140 whose top
// is 45 below the row's top, leaving 15 under it.
constexpr float kLineExtra = 120;
// Covers the 30 above the text in buildSystemLine and 30 below it.
constexpr float kSystemExtra = 60;
constexpr float kLinkExtra = 30;
constexpr float kBubbleExtraX = 65;
constexpr float kBubbleExtraY = 60;
constexpr float kFaceSize = 100;
constexpr float kNameSize = 22;
constexpr int kLinkUrl = 80;
constexpr engine::Size kLinkArea{140, 30};

std::shared_ptr<engine::Label> wrappedText(const std::string& text, float wrap)
{
    auto label = display::newLabel(Json(text), ChatCell::kTextSize);
    // Only the width is fixed; the height of 0 lets the label grow with its lines, which
    // textHeight relies on.
    label->setDimensions({wrap, 0});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    return label;
}

float textHeight(const std::string& text, float wrap)
{
    return std::max(kMinText, wrappedText(text, wrap)->getContentSize().height);
}

}  // namespace

ChatCell::ChatCell(engine::Size rowSize, FaceTap onFaceTap, std::weak_ptr<engine::Node> clipBox, LinkTap onLinkTap)
    : m_rowSize(rowSize), m_onFaceTap(std::move(onFaceTap)), m_clipBox(std::move(clipBox)),
      m_onLinkTap(std::move(onLinkTap))
{
    setContentSize(rowSize);
}

bool ChatCell::hasLink(const Json& sys)
{
    const Json& url = field(sys, "url");
    // The type is checked before the conversion, so a url stored as text gives no link.
    return url.is_number() && url.get<double>() == kLinkUrl;
}

float ChatCell::cellHeight(const std::string& text, const Json* sys, float listWidth)
{
    // A null sys stands for a player's line. The wrap must equal the one in buildLine: a list 700
    // wide wraps at 400.
    if (!sys)
        return textHeight(text, listWidth * 4 / 7) + kLineExtra;
    return textHeight(text, kSystemWrap) + kSystemExtra + (hasLink(*sys) ? kLinkExtra : 0);
}

void ChatCell::setData(const Json& message)
{
    // Clears the previous message's nodes, so the same cell can be filled again.
    removeAllChildren();
    if (has(message, "sys"))
        buildSystemLine(message);
    else
        buildLine(message);
}

void ChatCell::buildLine(const Json& message)
{
    const Json& user = field(message, "user");
    const bool own = ChatMessage::isPlayer(field(user, "uid"));
    const float width = m_rowSize.width;
    const float height = m_rowSize.height;
    const float wrap = width * 4 / 7;

    Json face = readObject(user, "face");
    // The level is kept on the user, not in the face record, so it is added to this local copy
    // before the portrait is made.
    face["level"] = field(user, "level");
    auto portrait = display::createFace(face);
    const engine::Size faceSize = portrait->getContentSize();
    // Guards the division for a portrait without width; one 160 wide is scaled by 0.625 to 100.
    if (faceSize.width > 0)
        portrait->setScale(kFaceSize / faceSize.width);
    portrait->setAnchorPoint({0.5f, 0.5f});
    // The player's own lines have the face on the left, everyone else's on the right; name and
    // bubble follow the same side.
    const float faceX = own ? kFaceArea / 2 : width - kFaceArea / 2;
    const float faceY = height - kFaceArea / 2;
    portrait->setPosition(faceX, faceY);
    portrait->setName("chatFace");
    addChild(portrait);

    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = m_clipBox;
    // The handler holds its own copy of the message and passes the centre of the face area in
    // world coordinates.
    auto faceButton = UIButton::create(
        {faceX - kFaceArea / 2, faceY - kFaceArea / 2, kFaceArea, kFaceArea},
        [this, message](UIButton& button) {
            if (m_onFaceTap)
                m_onFaceTap(button.getNodeToWorldTransform().apply({kFaceArea / 2, kFaceArea / 2}), message);
        },
        options);
    faceButton->setName("chatFaceButton");
    addChild(faceButton, 2);

    auto name = display::newNickNameLabel(field(user, "nickname"), kNameSize);
    name->setColor(own ? gameSys().greenColor : display::nickNameColor(field(face, "sort")));
    name->setAnchorPoint({own ? 0.f : 1.f, 1});
    name->setPosition(own ? kFaceArea + 10 : width - kFaceArea - 10, height - 10);
    addChild(name);

    auto text = wrappedText(readString(message, "msg"), wrap);
    text->setColor(ChatPalette::color3b(ChatPalette::indexOf(field(message, "color"))));
    const engine::Size textSize = text->getContentSize();
    // The width follows the wrapped text, while the height has the same minimum as textHeight: a
    // text of 200 x 30 gets a bubble of 265 x 100.
    const engine::Size bubbleSize{textSize.width + kBubbleExtraX, std::max(kMinText, textSize.height) + kBubbleExtraY};
    auto bubble = display::scale9Sprite(own ? "uiHome/TextNodeBkg_1.png" : "uiHome/TextNodeBkg_2.png",
                                        {0, 0, 60, 60}, {30, 30, 1, 1}, bubbleSize);
    bubble->setName("chatBubble");
    // Another player's bubble keeps its right edge at the face and grows to the left.
    const float bubbleX = own ? kFaceArea : width - kFaceArea - bubbleSize.width;
    bubble->setPosition(bubbleX, height - 45 - bubbleSize.height);
    addChild(bubble);
    text->setAnchorPoint({0, 1});
    text->setPosition(bubbleX + kBubbleExtraX / 2, height - 45 - kBubbleExtraY / 2);
    addChild(text, 1);
}

void ChatCell::buildSystemLine(const Json& message)
{
    const Json& sys = field(message, "sys");
    const float width = m_rowSize.width;
    const float height = m_rowSize.height;
    auto backing = display::scale9Sprite("uiHome/gray_bg.png", {0, 0, 40, 40}, {10, 10, 20, 20},
                                         {width - 20, height - 20});
    backing->setName("chatSystemBacking");
    backing->setPosition(10, 10);
    addChild(backing);

    auto icon = engine::Sprite::create("uiHome/notice_tan_.png");
    icon->setName("chatNotice");
    icon->setPosition(45, height / 2);
    addChild(icon, 1);

    auto text = wrappedText(readString(message, "msg"), kSystemWrap);
    text->setColor(gameSys().whiteColor);
    text->setAnchorPoint({0, 1});
    text->setPosition(90, height - 30);
    addChild(text, 1);

    if (!m_onLinkTap || !hasLink(sys))
        return;
    auto caption = display::newLabel(Json(langCN("langCN1001212")), kTextSize);
    caption->setColor(gameSys().blueColor);
    caption->setName("chatLink");
    // Centres the caption in the tap area: in a row 700 wide the area spans x 540 to 680 and y 15
    // to 45, so the caption sits at (610, 30). The extra 30 in cellHeight keeps the text above it.
    caption->setPosition(width - 20 - kLinkArea.width / 2, 15 + kLinkArea.height / 2);
    addChild(caption, 1);
    UIButtonOptions options;
    options.scaleAble = 0;
    options.ableBox = m_clipBox;
    // The capture copies the sys record, so the tap does not depend on the message passed to
    // setData. The handler is called without a check because the early return above has ruled out
    // an empty one.
    auto link = UIButton::create({width - 20 - kLinkArea.width, 15, kLinkArea.width, kLinkArea.height},
                                 [this, sys](UIButton&) { m_onLinkTap(sys); }, options);
    link->setName("chatLinkButton");
    addChild(link, 2);
}
