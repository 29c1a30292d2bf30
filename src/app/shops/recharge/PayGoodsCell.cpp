/*
 * Builds the fixed parts of a product row once, then refills them whenever the table hands the row
 * out. The labels are kept and get new text, while the face and the price button are replaced,
 * because they are made from the product itself. The row must be initialised before it is filled,
 * since its content node and labels are created there.
 */
#include "app/shops/recharge/PayGoodsCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/shop/PayProductRow.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kBackground = "uiHome/list_item_bg.png";
constexpr float kCaptionLeft = 170;               // from the middle of the row
constexpr float kCaptionDrop = 30;
constexpr float kCaptionSize = 28;
constexpr float kDescriptionSize = 25;
constexpr engine::Size kDescriptionBox{290, 90};
constexpr float kDescriptionDrop = 35;
constexpr engine::Vec2 kFaceCorner{50, 30};

}  // namespace

PayGoodsCell::PayGoodsCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

std::shared_ptr<PayGoodsCell> PayGoodsCell::create(engine::Size size, std::weak_ptr<engine::Node> ableBox,
                                                   std::string identifier)
{
    auto cell = Node::create<PayGoodsCell>(size, std::move(ableBox));
    // The table looks a row up by this identifier when it is asked for one to use again.
    cell->setIdentifier(std::move(identifier));
    return cell;
}

void PayGoodsCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    // A row of 181 gets content 171 high, which leaves a gap of 10 above it.
    const engine::Size content{m_size.width, m_size.height - kContentShorter};
    m_contentNode = engine::Node::create<engine::Node>();
    m_contentNode->setContentSize(content);
    addChild(m_contentNode);

    auto background = engine::Sprite::create(kBackground, {698, 180});
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(content.width / 2, 0);
    m_contentNode->addChild(background, -1);

    // Caption and description share this left edge; in a row 640 wide it is 320 - 170 = 150.
    const float left = content.width / 2 - kCaptionLeft;
    m_nickNameLabel = display::newNickNameLabel(Json(""), kCaptionSize);
    m_nickNameLabel->setColor(gameSys().redColor);
    m_nickNameLabel->setAnchorPoint({0, 1});
    m_nickNameLabel->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_nickNameLabel->setPosition(left, content.height - kCaptionDrop);
    m_contentNode->addChild(m_nickNameLabel, 1);

    m_desLabel = display::newLabel(Json(""), kDescriptionSize);
    m_desLabel->setColor(gameSys().redColor2);
    m_desLabel->setDimensions(kDescriptionBox);
    m_desLabel->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Centre);
    m_desLabel->setAnchorPoint({0, 1});
    // In content 171 high the caption hangs from 141 and the description from 106, so its box of
    // 90 reaches down to 16.
    m_desLabel->setPosition(left, content.height - kCaptionDrop - kDescriptionDrop);
    m_contentNode->addChild(m_desLabel, 1);
}

void PayGoodsCell::setData(const Json& row)
{
    if (!row.is_object())
        return;
    // A row used again still has its former product's face; without this the faces would pile up.
    if (m_faceImg)
        m_faceImg->removeFromParent();
    m_faceImg = display::createFace(row);   // a recharge row is its own face record
    m_faceImg->setAnchorPoint({0, 0});
    m_faceImg->setPosition(kFaceCorner);
    m_contentNode->addChild(m_faceImg, 1);
    const PayProductRow product(row);
    m_nickNameLabel->setString(product.title());
    m_desLabel->setString(product.desc());
}

void PayGoodsCell::setRightButton(int tag, TagCallback onTap, const Json& row)
{
    if (!row.is_object())
        return;   // the current button stays
    // The caption holds the product's price and the handler belongs to this call, so the button is
    // made anew and the old one taken off.
    if (m_rightButton)
        m_rightButton->removeFromParent();
    CaptionOptions caption;
    caption.label = Json(display::subStitute(Json(langCN("langCN1001257")), toText(PayProductRow(row).price())));
    UIButtonOptions options;
    options.ableBox = m_ableBox;
    m_rightButton = display::createLabelButton(
        gameSys().btnMidYellow, caption,
        [onTap = std::move(onTap)](UIButton& button) {
            // An empty callback makes the tap do nothing. The tag is read from the button at the
            // tap, so it must be set below before the button is used.
            if (onTap)
                onTap(button.getTag());
        },
        options);
    m_rightButton->setName("priceButton");
    m_rightButton->setTag(tag);
    m_rightButton->tagIndex = tag;
    // Placed by the full row size, not the shorter content: in a row of 640x181 the centre is at
    // (510, 90.5).
    m_rightButton->setPosition(m_size.width - kPriceInset, m_size.height / 2);
    m_contentNode->addChild(m_rightButton, 2);
}
