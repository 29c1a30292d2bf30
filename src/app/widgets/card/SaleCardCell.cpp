/*
 * Builds the fixed parts of a selectable row once and refills them from a record each time the row
 * is shown. init makes the labels, check sprites and button; setData needs them, so it must run
 * after init. The face, price and pair nodes vary by record and are replaced in setData, while
 * text, colours and visibility are set afresh. A tap travels from the row button to callBack with
 * the row index and the check mark, which the owner may change.
 */
#include "app/widgets/card/SaleCardCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kContentDrop = 5;
constexpr float kFaceTop = 10;
constexpr float kTextLeft = 160;
constexpr engine::Size kDescriptionBox{600, 90};
constexpr float kPanelInset = 15;             // the row panel's right edge, from the row's, with its rim
constexpr engine::Size kCheckSize{50, 40};
const engine::Color3B kPureRed{255, 0, 0};

}  // namespace

SaleCardCell::SaleCardCell(engine::Size size, Callback callback, std::weak_ptr<engine::Node> box)
    : callBack(std::move(callback)), ableBox(std::move(box)), m_size(size)
{
}

std::shared_ptr<SaleCardCell> SaleCardCell::create(engine::Size size, Callback callback,
                                                   std::weak_ptr<engine::Node> ableBox)
{
    return engine::Node::create<SaleCardCell>(size, std::move(callback), std::move(ableBox));
}

void SaleCardCell::init()
{
    engine::TableViewCell::init();
    const GameSys& sys = gameSys();
    setContentSize(m_size);
    contentNode = engine::Node::create<engine::Node>();
    contentNode->setName("contentNode");
    contentNode->setContentSize(m_size);
    // The content sits 5 lower than the row, while the button, a child of the cell itself, covers
    // the undropped row.
    contentNode->setPosition(0, -kContentDrop);
    addChild(contentNode);

    auto back = display::scale9ListBg3({m_size.width - 10, m_size.height - 10});
    back->setPosition(5, 5);
    contentNode->addChild(back, -1);

    nicknameShadow = engine::Sprite::create("uiHome/team_sub_title_bug.png", {200, 40});
    nicknameShadow->setName("nicknameShadow");
    nicknameShadow->setAnchorPoint({0, 0.5f});
    nicknameShadow->setPosition(kTextLeft - 10, m_size.height - 35);
    contentNode->addChild(nicknameShadow);
    nickNameLabel = display::newOutlinedLabel("", 28, sys.whiteColor, 1);
    nickNameLabel->enableShadow();
    nickNameLabel->setName("nickNameLabel");
    nickNameLabel->setAnchorPoint({0, 0.5f});
    nickNameLabel->setPosition(kTextLeft, m_size.height - 35);
    contentNode->addChild(nickNameLabel, 1);

    // On a row 750 wide the text box is 750 - 15 - 160 = 575 wide; from 775 upwards it keeps its
    // full 600.
    desLabel = display::newOutlinedLabel("", 28, sys.darkColor, 0);
    desLabel->setName("desLabel");
    // The box is cut at the row panel's right edge, which a full-width row puts short of 160 + 600.
    desLabel->setDimensions(
        {std::min(kDescriptionBox.width, m_size.width - kPanelInset - kTextLeft), kDescriptionBox.height});
    desLabel->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Centre);
    desLabel->setAnchorPoint({0, 0.5f});
    desLabel->setPosition(kTextLeft, m_size.height / 2 - 10);
    contentNode->addChild(desLabel, 1);

    pzLabel = display::newOutlinedLabel("", 20, sys.blueColor, 2);
    pzLabel->setName("pzLabel");
    pzLabel->setPosition(kFaceTop + FaceCard::kShadowSize.width / 2, 22);
    contentNode->addChild(pzLabel, 1);

    // Box and tick share one point, and the tick has the higher z-order so that it draws over the
    // box.
    const engine::Vec2 checkAt{m_size.width - 60, m_size.height / 2};
    normalState = engine::Sprite::create("uiHome/check_box.png", kCheckSize);
    normalState->setName("normalState");
    normalState->setPosition(checkAt);
    contentNode->addChild(normalState, 1);
    selectedState = engine::Sprite::create("uiHome/checked.png", kCheckSize);
    selectedState->setName("selectedState");
    selectedState->setPosition(checkAt);
    selectedState->setVisible(false);
    contentNode->addChild(selectedState, 2);

    UIButtonOptions options;
    options.ableBox = ableBox;
    options.scaleAble = 0;
    // The handler takes a raw `this`, because a shared_ptr kept inside the cell's own button would
    // keep the cell alive. getIdx is read at tap time, so a reused cell reports the row it shows
    // now.
    button = UIButton::create({{0, 0}, m_size}, [this](UIButton&) {
        selectedState->setVisible(!selectedState->isVisible());
        if (callBack)
            callBack(getIdx(), *selectedState);
    }, options);
    button->setName("rowButton");
    addChild(button, 5);
}

// Cells are reused, so whatever one branch changes the other must set back: a locked row's red
// colour, 24 font and hidden box would otherwise stay on the next record shown.
void SaleCardCell::setData(const Json& record, int mode)
{
    const GameSys& sys = gameSys();
    // The old face is also a child of contentNode, so dropping the member alone would leave it on
    // screen under the new one.
    if (face)
        face->removeFromParent();
    face = display::createFace(record);
    face->setName("face");
    const engine::Size faceSize = face->getContentSize();
    // The position is worked out for the face's middle: a 120 by 120 face in a row 185 high goes
    // to (70, 115), 10 from the left and top.
    face->setPosition(kFaceTop + faceSize.width / 2, m_size.height - kFaceTop - faceSize.height / 2);
    contentNode->addChild(face, 1);

    nickNameLabel->setString(display::nameText(field(record, "name")));
    // A record without `sort` takes the name colour of sort 1.
    nickNameLabel->setTextColor(engine::Color4B(display::nickNameColor(has(record, "sort") ? field(record, "sort") : Json(1)), 255));
    // Measured after the name is set, as the plate follows its width. The plate starts 10 left of
    // the name, so the extra 20 leaves 10 at each end: a name 180 wide on a plate 200 wide gives a
    // scale of 1. A plate of zero width is left unscaled to avoid the division.
    const engine::Size plate = nicknameShadow->getContentSize();
    if (plate.width > 0)
        nicknameShadow->setScaleX((nickNameLabel->getContentSize().width + 20) / plate.width);

    const int apt = readInt(record, "apt");
    pzLabel->setString(langCN("langCN1003") + display::valueText(field(record, "apt")));
    pzLabel->setVisible(apt != 0);

    // The record, not the sprite, remembers the pick, so a row scrolled away and back shows its
    // mark again. This must precede the locked branch, which hides the mark.
    selectedState->setVisible(readBool(record, "curSelected"));

    // The pointer is cleared too, since a record without `money` assigns no new node.
    if (money1Node) {
        money1Node->removeFromParent();
        money1Node.reset();
    }
    if (has(record, "money")) {
        const Json& money = field(record, "money");
        money1Node = display::newMoney1Node(has(money, "num") ? field(money, "num") : Json(0), -2, 23,
                                            readInt(money, "type", 1), sys.darkColor);
        money1Node->setName("money1Node");
        money1Node->setPosition(m_size.width - 200, 15);
        contentNode->addChild(money1Node, 1);
    }

    // Both the mode and the record's flag are needed; a `check_lock` record in another mode shows
    // its usual `info` text. The row button still works on a locked row, so refusing the tap is
    // left to the owner.
    if (mode == kLockedMode && readBool(record, "check_lock")) {
        desLabel->setString(readString(record, "warn"));
        desLabel->setTextColor(engine::Color4B(kPureRed, 255));
        desLabel->setFontSize(24);
        selectedState->setVisible(false);
        normalState->setVisible(false);
    } else {
        desLabel->setString(readString(record, "info"));
        desLabel->setTextColor(engine::Color4B(sys.darkColor, 255));
        desLabel->setFontSize(28);
        normalState->setVisible(true);
    }

    if (dlabelContent) {
        dlabelContent->removeFromParent();
        dlabelContent.reset();
    }
    // In a row 185 high the pairs node is placed at 185 - 60 - 90 = 35.
    if (mode == kPairsMode && has(record, "base")) {
        dlabelContent = createPairs(field(record, "base"));
        dlabelContent->setPosition(kTextLeft, m_size.height - 60 - kPairsSize.height);
        contentNode->addChild(dlabelContent, 1);
    }
}

std::shared_ptr<engine::Node> SaleCardCell::createPairs(const Json& base)
{
    const GameSys& sys = gameSys();
    auto node = engine::Node::create<engine::Node>();
    node->setName("dlabelContent");
    node->setContentSize(kPairsSize);
    // A `base` that is not an array gives a node without labels that still has its full size.
    const Json& pairs = base.is_array() ? base : readArray(Json(), "");
    const size_t perLine = pairs.size() <= 2 ? 1 : 2;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const size_t line = i / perLine;
        // A lone pair is centred at 45. Otherwise the first line is at 58 and the second at 16, so
        // three pairs stand at 58, 58 and 16.
        const float y = pairs.size() == 1 ? kPairsSize.height / 2 : kPairsSize.height - 32 - 42 * static_cast<float>(line);
        float x = 0;
        // With one pair per line the remainder is always 0, so each pair starts at x 0.
        if (i % perLine == 1) {
            // The second pair of a line starts 100 after the first one's content.
            const auto* first = node->getChildByName("pairContent" + std::to_string(i - 1));
            x = first ? first->getPosition().x + 100 : 0;
        }
        auto title = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "title"))), 28, sys.red1Color, 0);
        title->setName("pairTitle" + std::to_string(i));
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(x, y);
        node->addChild(title);
        auto content = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "content"))), 28, sys.blackColor, 0);
        // The name is how the next pair finds this label to place itself, so it must match the
        // lookup above.
        content->setName("pairContent" + std::to_string(i));
        content->setAnchorPoint({0, 0.5f});
        // A title 56 wide at x 0 puts its content at 68, and a second pair on that line then
        // starts at 168.
        content->setPosition(x + title->getContentSize().width + 12, y);
        node->addChild(content);
    }
    return node;
}
