/*
 * Draws a goods row that can be filled again and again. init adds the background once, and setData
 * replaces the face, name, price and buy button on each call. The old nodes go before the new row
 * is examined, so a rejected row leaves an empty background and null accessors, never the previous
 * goods.
 */
#include "app/shops/market/BaoxiangCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"

namespace {

constexpr const char* kBackground = "uiHome/list_item_sbg.png";
constexpr engine::Rect kBackgroundPicture{0, 0, 340, 126};
// Leaves a border of 50 on each side of the stretched middle: 50 + 240 + 50 = 340 and 50 + 26 + 50
// = 126.
constexpr engine::Rect kBackgroundCentre{50, 50, 240, 26};
constexpr float kBackgroundHeight = 180;
constexpr float kFaceInset = 15;
constexpr float kFaceRaise = 8;
constexpr float kNameDrop = 40;
constexpr float kPriceDrop = 130;

// Takes the node out of its parent before giving up the pointer; resetting alone would leave it
// among the cell's children. Null is accepted, so clear also works on a cell that was never
// filled.
template <class T>
void drop(std::shared_ptr<T>& node)
{
    if (node)
        node->removeFromParent();
    node.reset();
}

}  // namespace

BaoxiangCell::BaoxiangCell(engine::Size size) : m_size(size) {}

std::shared_ptr<BaoxiangCell> BaoxiangCell::create(engine::Size size, std::string identifier)
{
    auto cell = Node::create<BaoxiangCell>(size);
    cell->setIdentifier(std::move(identifier));
    return cell;
}

void BaoxiangCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    auto background = display::scale9Sprite(kBackground, kBackgroundPicture, kBackgroundCentre,
                                            {m_size.width, kBackgroundHeight});
    background->setName("rowBackground");
    // The background keeps its height of 180 in a cell of any height; in one of 200 it is placed
    // at y 10.
    background->setPosition(0, (m_size.height - kBackgroundHeight) / 2);
    addChild(background, -1);
}

void BaoxiangCell::clear()
{
    drop(m_face);
    drop(m_buy);
    drop(m_name);
    drop(m_price);
}

// touchLimit reaches the buy button only; the face button has just what faceOptions brings.
void BaoxiangCell::setData(const Json& row, int layout, ButtonCallback onFace, UIButtonOptions faceOptions,
                           ButtonCallback onBuy, std::weak_ptr<engine::Node> touchLimit)
{
    clear();
    const Json& face = field(row, "face");
    const Json& money = field(row, "money");
    if (!row.is_object() || !face.is_object() || isAbsent(money))
        return;
    // The row is wrapped under one key, so a tap handler can read the goods from the button it
    // receives.
    const Json carried{{"cellData", row}};

    m_face = display::FaceButton(face, std::move(onFace), std::move(faceOptions));
    m_face->setName("faceButton");
    m_face->data = carried;
    m_face->setPosition(kFaceInset + FaceButton::kSide / 2, m_size.height / 2 + kFaceRaise);
    addChild(m_face, 1);

    m_name = display::newLabel(Json(display::nameText(field(row, "name"))), 24);
    m_name->setName("nameLabel");
    // The quality is read from the face, not from the row itself.
    m_name->setColor(display::nickNameColor(field(face, "sort")));
    m_name->enableOutline(2);
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kTextLeft, m_size.height - kNameDrop);
    addChild(m_name, 1);

    m_price = display::createMoneyNode(money);
    m_price->setName("priceNode");
    m_price->setPosition(kTextLeft, m_size.height - kPriceDrop);
    addChild(m_price, 1);

    CaptionOptions caption;
    caption.label = langCN("langCN1001319");
    UIButtonOptions options;
    options.ableBox = std::move(touchLimit);
    // Calling an empty std::function throws, so a missing handler is replaced by one that does
    // nothing.
    auto tap = onBuy ? std::move(onBuy) : ButtonCallback([](UIButton&) {});
    m_buy = display::createLabelButton(gameSys().btnMidYellow, caption, std::move(tap), options);
    m_buy->setName("buyButton");
    m_buy->data = carried;
    // In a cell 200 high the button's centre is at 100, or at 75 with layout 1.
    m_buy->setPosition(m_size.width - kButtonInset, m_size.height / 2 - (layout == 1 ? kLowerButton : 0));
    if (readInt(row, "disable") == 1)
        display::darkNode(m_buy.get());
    addChild(m_buy, 2);
}
