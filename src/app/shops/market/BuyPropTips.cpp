/*
 * Shows a popup that offers to buy an item or to use one already owned, and keeps its figures
 * current after each answer. init builds the nodes and stores a closure that maps JSON keys to
 * labels. A tap goes through send to the handler given at construction, and the answer's payload
 * returns through updateData to that closure. The nodes are never rebuilt on an answer; only their
 * texts and the arrow's visibility change.
 */
#include "app/shops/market/BuyPropTips.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/NameFace.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr std::uint8_t kDimAlpha = 127;
constexpr float kBoardNarrower = 100;
constexpr float kBoardHeight = 440;
constexpr float kTitleNarrower = 160;
constexpr float kTitleBoxHeight = 100;
constexpr float kTitleDrop = 30;
constexpr float kBoxNarrower = 60;
constexpr float kBoxHeight = 170;
constexpr float kBoxDrop = 65;
constexpr float kFaceDrop = 80;
constexpr float kButtonSide = 150;                // the buttons' centres from the middle
constexpr float kButtonDrop = 120;
constexpr float kCountDrop = 50;
constexpr float kPriceRaise = 32;
constexpr engine::Color4B kBrownShadow{86, 49, 13, 255};

}  // namespace

// The content is converted once here and the nodes wait for init. The handler may be empty; send
// checks for that.
BuyPropTips::BuyPropTips(const Json& content, FrameServices::ViewRequest handler)
    : m_content(BuyTipsContent::from(content)), m_handler(std::move(handler))
{
}

// All three conditions must hold: the stage is below the limit, which is itself excluded, none is
// owned and some are left to buy. With 1 owned or 0 left the arrow stays hidden at any stage.
bool BuyPropTips::showsArrow(int normalCurrent, int owned, int left)
{
    return normalCurrent < kArrowStageLimit && owned == 0 && left > 0;
}

void BuyPropTips::init()
{
    BaseCtrl::init();
    const GameSys& sys = gameSys();
    const engine::Size screen = display::size();
    setContentSize(screen);
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, screen), 0);
    setTouchOneByOne();

    const float cx = screen.width / 2, cy = screen.height / 2;
    const engine::Size boardSize{screen.width - kBoardNarrower, kBoardHeight};
    auto board = display::scale9Bg(boardSize);
    board->setPosition(cx, cy + kBoardHeight / 2);
    addChild(board, 1);
    // Title, dark box and close button are measured from this edge, 220 above the screen's middle;
    // the buttons are measured from the middle itself.
    const float boardTop = cy + kBoardHeight / 2;

    auto title = display::newLabel(m_content.title, 30, sys.fontBold);
    title->setName("titleLabel");
    title->setColor(sys.yellowColor);
    title->setLetterSpacing(-2);
    title->setDimensions({screen.width - kTitleNarrower, kTitleBoxHeight});
    title->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    title->enableOutline(3);
    title->enableShadow(kBrownShadow, {0, -2});
    title->setAnchorPoint({0.5f, 1});
    const float titleTop = boardTop - kTitleDrop;
    title->setPosition(cx, titleTop);
    addChild(title, 2);

    // This step of 65 is less than the title label's height of 100. The label centres its text 50
    // below its top, so a single line stands above the box although the label's lower 35 overlap
    // it.
    const float boxTop = titleTop - kBoxDrop;
    auto box = display::scale9DarkBg({boardSize.width - kBoxNarrower, kBoxHeight});
    // Placed by its lower left corner, hence half the width and the whole height are taken off.
    box->setPosition(cx - (boardSize.width - kBoxNarrower) / 2, boxTop - kBoxHeight);
    addChild(box, 2);
    if (m_content.face.is_object()) {
        auto item = display::createNameFace(m_content.face);
        item->setName("itemFace");
        item->setPosition(cx, boxTop - kFaceDrop);
        addChild(item, 3);
    }

    auto closePressed = engine::Sprite::create("uiHome/ico_close_1.png");
    UIButtonOptions closeOptions;
    closeOptions.selectdSprite = closePressed;
    m_close = UIButton::newButton(
        "uiHome/ico_close_0.png", [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); }, closeOptions);
    m_close->setName("closeButton");
    m_close->setPosition(cx + boardSize.width / 2 - 10, boardTop - 10);
    addChild(m_close, 4);

    const float buttonY = cy - kButtonDrop;
    CaptionOptions buyCaption;
    buyCaption.label = Json(langCN("langCN1001319"));
    // Raises the caption to make room for the price, which is centred 32 above the button's lower
    // edge.
    buyCaption.offset = engine::Vec2{0, 20};
    m_buy = display::createLabelButton(sys.btnBigLongYellow, buyCaption, [this](UIButton&) { buyClicked(); });
    m_buy->setName("buyButton");
    m_buy->setPosition(cx - kButtonSide, buttonY);
    addChild(m_buy, 3);
    // Without a price m_price stays null, which is why the update closure tests it before use.
    if (has(m_content.buy, "money")) {
        m_price = display::createMoneyNode(field(m_content.buy, "money"), -2, sys.whiteColor, 24, {}, 2);
        m_price->setName("priceNode");
        if (m_price->icoImage)
            m_price->icoImage->setScale(0.8f);
        m_price->setAnchorPoint({0.5f, 0.5f});
        // As a child of the button the price uses the button's own coordinates, so half the
        // button's width centres it.
        m_price->setPosition(m_buy->getContentSize().width / 2, kPriceRaise);
        m_buy->addChild(m_price, 2);
    }

    CaptionOptions useCaption;
    useCaption.label = Json(langCN("langCN1001220"));
    m_use = display::createLabelButton(sys.btnBigLongRed, useCaption, [this](UIButton&) { useClicked(); });
    m_use->setName("useButton");
    m_use->setPosition(cx + kButtonSide, buttonY);
    addChild(m_use, 3);

    // Both records use the key "limit", but in buy it is the number still for sale and in use the
    // number owned. toInt makes a missing one 0, so the labels show a number and the get<int>
    // calls below find an integer.
    const Json left = toInt(field(m_content.buy, "limit"));
    const Json owned = toInt(field(m_content.use, "limit"));
    m_left = addCount("langCN1001211", left, {cx - kButtonSide, buttonY - kCountDrop});
    m_left->setName("leftLabel");
    m_owned = addCount("langCN1001210", owned, {cx + kButtonSide, buttonY - kCountDrop});
    m_owned->setName("ownedLabel");

    m_arrow = display::createArrow(2);
    m_arrow->setName("arrow");
    m_arrow->setPosition(cx - kButtonSide + m_buy->getContentSize().width / 2 + 40, buttonY);
    // This is the only place that can show the arrow; later updates can only hide it.
    m_arrow->setVisible(showsArrow(toInt(field(STAGEDATA(), "normal_current")), owned.get<int>(), left.get<int>()));
    addChild(m_arrow, 4);

    // Each key is optional and touches only its own label, so an answer may carry one figure and
    // leave the others as they are. The closure uses the labels and the arrow without a null test,
    // so it is set after they exist.
    m_updateData = [this](const Json& values) {
        if (has(values, "money_value") && m_price)
            m_price->setString(display::valueText(field(values, "money_value")));
        if (has(values, "buy_limit"))
            m_left->setString(display::valueText(field(values, "buy_limit")));
        if (has(values, "possess_num")) {
            m_owned->setString(display::valueText(field(values, "possess_num")));
            if (toNumber(field(values, "possess_num")) > 0)
                m_arrow->setVisible(false);   // never shown again
        }
    };
}

// Centres caption and number as a pair on the given point: widths of 80 and 20 start the caption
// 50 left of it and the number 30 right of it. Only the number is returned, since the caption does
// not change.
std::shared_ptr<engine::Label> BuyPropTips::addCount(const char* caption, const Json& count, engine::Vec2 under)
{
    const GameSys& sys = gameSys();
    auto title = display::newLabel(Json(langCN(caption)), 24);
    title->setColor(sys.yellowColor);
    title->setLetterSpacing(-2);
    auto number = display::newLabel(count, 24);
    number->setColor(sys.redColor);
    number->enableOutline(2);
    const float width = title->getContentSize().width + number->getContentSize().width;
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(under.x - width / 2, under.y);
    // Anchored at its left edge, so a later, longer number grows to the right; the pair is not
    // centred again.
    number->setAnchorPoint({0, 0.5f});
    number->setPosition(under.x - width / 2 + title->getContentSize().width, under.y);
    addChild(title, 3);
    addChild(number, 3);
    return number;
}

void BuyPropTips::updateData(const Json& values)
{
    if (m_updateData)
        m_updateData(values);
}

// The kind tells the handler a purchase, 1, from a use, 2. The whole record goes along as the
// request, and onPayload gets the answer's payload.
void BuyPropTips::send(int kind, const Json& record, std::function<void(const Json&)> onPayload)
{
    if (!has(record, "url") || !m_handler)
        return;                                   // a button without a request sends nothing
    // The callbacks from buyClicked and useClicked capture a bare this, so they must not run once
    // the popup is gone; binding the answer to the popup through weakly is what ties them to its
    // lifetime.
    m_handler(kind, record,
              engine::weakly(this, [onPayload = std::move(onPayload)](BuyPropTips&, const Json& payload) { onPayload(payload); }));
}

void BuyPropTips::buyClicked()
{
    // The answer's "ap" object goes to updateData unchanged, so it has to use the closure's keys:
    // money_value, buy_limit and possess_num.
    send(1, m_content.buy, [this](const Json& payload) {
        const Json& ap = field(payload, "ap");
        if (ap.is_object())
            updateData(ap);
    });
}

void BuyPropTips::useClicked()
{
    // This answer names the count differently, so it is translated: an item with num 3 becomes
    // possess_num 3, which sets the owned label to 3 and hides the arrow. Price and remaining
    // count stay as they were.
    send(2, m_content.use, [this](const Json& payload) {
        const Json& item = field(payload, "item");
        if (has(item, "num"))
            updateData(Json{{"possess_num", field(item, "num")}});
    });
}

void BuyPropTips::freeCustomData()
{
    // Emptied before the base class cleans up, so a later updateData finds no closure and leaves
    // the labels alone.
    m_updateData = nullptr;
    BaseCtrl::freeCustomData();
}
