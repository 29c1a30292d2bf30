/*
 * Draws one room as a table row and starts its raid when the button is pressed. init makes the
 * nodes that last as long as the row; setData can then be called again for another room, replacing
 * the children of m_content and rewriting the labels. It also stores the room and the two
 * callbacks, which challenge uses later, so setData has to come before a press. Closing the list
 * may destroy the row, which decides the order of steps in challenge.
 */
#include "app/raids/rooms/GuiBossCell.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/scene/GuiBossViewCtrl.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr engine::Size kNamePlateSize{300, 50};
constexpr engine::Size kChallengeSize{150, 70};
constexpr float kNameLeft = 170;
constexpr float kNameDrop = 40;
constexpr float kNamePlatePadding = 20;
// The button's centre is 100 from the right edge and its nominal half width is 75, so 190 leaves a
// gap of 15.
constexpr float kCaptionRight = 190;         // the values end this far from the right edge, clear of the button
constexpr float kOnlineDrop = 85;
constexpr float kCaptionGap = 40;
constexpr float kChallengeRight = 100;
constexpr float kFaceLeft = 85;
constexpr float kTextSize = 24;

// The face of a room without a boss record.
const Json kFallbackFace{{"type", 2}, {"ico", 4}, {"sort", 4}};

// A caption in red and its value in black, the pair ending at `right`.
GuiBossCell::CaptionLine addCaption(engine::Node& parent, const char* textId, engine::Vec2 right)
{
    auto value = display::newLabel(Json(""), kTextSize);
    value->setColor(gameSys().blackColor);
    value->setAnchorPoint({1, 0.5f});
    value->setPosition(right);
    parent.addChild(value);
    auto caption = display::newLabel(Json(langCN(textId)), kTextSize);
    caption->setColor(gameSys().red1Color);
    caption->setAnchorPoint({1, 0.5f});
    // Caption and value lie on top of each other until setValue has measured the value.
    caption->setPosition(right);
    parent.addChild(caption);
    return {caption, value};
}

// The value's text, with its caption moved up against it.
void setValue(const GuiBossCell::CaptionLine& line, const std::string& text)
{
    line.value->setString(text);
    const engine::Vec2 right = line.value->getPosition();
    // Both are anchored at their right end: with the value ending at x 410 and 60 wide, the
    // caption ends at 350. This has to follow setString, or the old width would be used.
    line.caption->setPosition(right.x - line.value->getContentSize().width, right.y);
}

}  // namespace

// The list is held weakly, since a strong pointer from a row back to the list that holds it could
// keep both alive.
GuiBossCell::GuiBossCell(engine::Size size, std::weak_ptr<engine::Node> listView)
    : m_size(size), m_listView(std::move(listView))
{
    setContentSize(size);
}

void GuiBossCell::init()
{
    engine::TableViewCell::init();
    // The node itself stays and only its children are replaced, so a refill does not lift the
    // background above the captions added after it.
    m_content = Node::create<engine::Node>();
    addChild(m_content, 0);

    m_namePlate = engine::Sprite::create(kNamePlateImage, kNamePlateSize);
    m_namePlate->setAnchorPoint({0, 0.5f});
    // Starts 10 points left of the name, half of the padding; the other half is left over at the
    // name's right end.
    m_namePlate->setPosition(kNameLeft - kNamePlatePadding / 2, m_size.height - kNameDrop);
    addChild(m_namePlate, 1);
    m_name = display::newLabel(Json(""), kTextSize, gameSys().fontBold);
    m_name->enableOutline(2, engine::Label::kBlack);
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kNameLeft, m_size.height - kNameDrop);
    addChild(m_name, 2);

    const float right = m_size.width - kCaptionRight;
    m_online = addCaption(*this, "langCN1001198", {right, m_size.height - kOnlineDrop});
    m_blood = addCaption(*this, "langCN1001199", {right, m_size.height - kOnlineDrop - kCaptionGap});

    UIButtonOptions options;
    // Ties the button to the list's area, so that a part of the row scrolled out of view takes no
    // taps.
    options.ableBox = m_listView;
    m_challenge = UIButton::newButton(kChallengeImage, [this](UIButton&) { challenge(); }, options, kChallengeSize);
    m_challenge->setPosition(m_size.width - kChallengeRight, m_size.height / 2);
    m_challenge->setName("bossChallenge");
    addChild(m_challenge, 2);
}

void GuiBossCell::setData(const Json& room, Close close, Reopen reopen)
{
    m_room = room;
    m_close = std::move(close);
    m_reopen = std::move(reopen);
    m_content->removeAllChildren();

    // The row draws its plain background itself: the tier backgrounds are for ranked rows.
    auto background = engine::Sprite::create(kBackgroundImage, {m_size.width, kHeight});
    background->setPosition(m_size.width / 2, m_size.height / 2);
    m_content->addChild(background);

    const Json& face = field(room, "face");
    // Both choices are const Json objects, so the reference binds without a copy. The same record
    // gives the name its colour below, so a room without a face also gets the fallback's sort
    // there.
    const Json& faceRecord = face.is_object() ? face : kFallbackFace;
    auto faceCard = display::createFace(faceRecord);
    // Taps on the face are taken and do nothing.
    auto faceButton = UIButton::newButtonWithNode(faceCard, [](UIButton&) {});
    faceButton->setPosition(kFaceLeft, m_size.height / 2);
    m_content->addChild(faceButton);

    m_name->setString(display::nameText(field(room, "card_name")));
    m_name->setColor(display::nickNameColor(field(faceRecord, "sort")));
    // Measured after the text is set. A name 130 wide needs a plate of 150; with a picture 300
    // wide the scale is 0.5. The scale is computed afresh from the picture's width on each fill,
    // and a zero width keeps the former scale.
    const float plateWidth = m_name->getContentSize().width + kNamePlatePadding;
    const float pictureWidth = m_namePlate->getContentSize().width;
    if (pictureWidth > 0)
        m_namePlate->setScaleX(plateWidth / pictureWidth);
    setValue(m_online, toText(field(room, "online_num")));
    setValue(m_blood, toText(field(room, "blood")));
}

void GuiBossCell::challenge()
{
    // The row goes with the list: keep what the raid needs before closing it.
    const Json room = m_room;
    const Reopen reopen = m_reopen;
    // A copy, because calling m_close itself could destroy the function while it runs.
    const Close close = m_close;
    // Built while the row still exists, but pushed after the list has closed; from close on, the
    // code uses locals and no members.
    auto raid = GuiBossViewCtrl::create(room, reopen);
    if (close)
        close();
    AppContext::get().frame().pushCtrl(raid);
}
