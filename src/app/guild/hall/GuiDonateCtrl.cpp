/*
 * Builds the donation board from the figures in the payload and brings them up to date from the
 * server's replies. The constructor reads the numbers, init() lays out the labels and buttons and
 * then fills them in, and the buttons call step() or donate(). step() changes only the local count
 * and the cost shown for it, while donate() sends that count with the chosen way of paying.
 * onDonated() takes new figures from a successful reply and redraws them. The labels exist only
 * after init(), so step(), showValues() and updateMoneyLabel() must not run earlier.
 */
#include "app/guild/hall/GuiDonateCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kBadgeIcon = "uiHome/ico_money_4.png";
constexpr const char* kDiamondIcon = "uiHome/ico_money_3.png";
constexpr const char* kCountBox = "uiHome/checkbg.png";
constexpr const char* kMinus = "uiHome/btn_js.png";
constexpr const char* kPlus = "uiHome/btn_js_1.png";
constexpr const char* kDefaultTips =
    "1.公会徽章可通过战斗掉落\n"
    "2.每捐献一个公会徽章捐献者可获得30贡献点（用于公会商店兑换稀有物品），公会可获得10资金（用于公会升级与维护）";
// Drops are measured down from the top of the content node, offsets sideways from its middle and
// rises up from its bottom. On a node 650 high the badge line lies at 650 - 110 = 540.
constexpr float kBadgeDrop = 110;
constexpr float kLeftDrop = 175;
constexpr float kBoxDrop = 280;
constexpr float kBoxNarrower = 190;
constexpr float kBoxHeight = 128;
constexpr float kStepperOffset = 100;
constexpr float kDonateDrop = 420;
constexpr float kDonateOffset = 90;
constexpr float kTipsNarrower = 100;
constexpr float kTipsHeight = 100;
constexpr float kTipsRise = 50;

// A free function because the base class needs the size before any member of the board is set up.
engine::Size boardSize()
{
    return {display::size().width, GuiDonateCtrl::kBoardHeight};
}


// Labels laid left to right from `x` on the line `y`; returns where the next one goes.
float place(engine::Node& parent, const std::shared_ptr<engine::Node>& node, float x, float y)
{
    // Anchored at the left middle, so x is the node's left edge and labels of different font sizes
    // share one centre line.
    node->setAnchorPoint({0, 0.5f});
    node->setPosition(x, y);
    parent.addChild(node);
    // The width counts after scaling, plus a gap of 6: a node 40 wide at x = 100 with scale 1
    // returns 146. It is measured now, so text set later doesn't push the following nodes along.
    return x + node->getContentSize().width * node->getScale() + 6;
}

}  // namespace

// A payload that is no object becomes an empty one, so the field reads here and in init() still
// have an object to look into.
GuiDonateCtrl::GuiDonateCtrl(Json payload)
    : HeadBoardCtrl(boardSize(), Json(langCN("langCN10062")), [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_payload(payload.is_object() ? std::move(payload) : Json::object())
{
    m_itemNum = readInt(m_payload, "item_num");
    m_postDayMax = readInt(m_payload, "post_day_max");
    m_myPostDay = readInt(m_payload, "my_post_day");
    // Kept as a double and read only here: a donation's reply renews the three counts but not the
    // price of one badge.
    m_unitCost = readNumber(m_payload, "need_money_consume", 0);
}

void GuiDonateCtrl::init()
{
    HeadBoardCtrl::init();
    const GameSys& sys = gameSys();
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();
    const float cx = size.width / 2;

    const float badgeY = size.height - kBadgeDrop;
    auto owned = display::newLabel(Json(langCN("langCN10063")), 30);
    owned->setColor(sys.yellowColor);
    float x = place(board, owned, 60, badgeY);
    auto badge = engine::Sprite::create(kBadgeIcon, {40, 40});
    x = place(board, badge, x, badgeY);
    m_badgeLabel = display::newLabel(Json(""), 30);
    m_badgeLabel->setName("donateBadges");
    place(board, m_badgeLabel, x, badgeY);

    const float leftY = size.height - kLeftDrop;
    auto choose = display::newLabel(Json(langCN("langCN10064")), sys.fontSize24);
    x = place(board, choose, 60, leftY);
    m_leftLabel = display::newLabel(Json(""), sys.fontSize24);
    m_leftLabel->setName("donateLeft");
    m_leftLabel->setColor(sys.redColor2);
    x = place(board, m_leftLabel, x, leftY);
    auto unit = display::newLabel(Json(langCN("langCN10065")), sys.fontSize24);
    unit->setName("donateUnit");
    // The number before this label is filled in only by showValues(), so place() couldn't allow
    // for its digits. The fixed 30 is the room left for them.
    place(board, unit, x + 30, leftY);

    const float boxY = size.height - kBoxDrop;
    auto box = display::scale9Sprite(kCountBox, {0, 0, 60, 60}, {20, 20, 20, 20},
                                     {size.width - kBoxNarrower, kBoxHeight});
    // Positioned by the lower-left corner: with a width of 750 the box is 560 wide and starts at
    // 375 - 280 = 95.
    box->setPosition(cx - (size.width - kBoxNarrower) / 2, boxY - kBoxHeight / 2);
    board.addChild(box);
    m_countLabel = display::newLabel(Json(""), 37);
    m_countLabel->setName("donateCount");
    m_countLabel->setPosition(cx, boxY);
    // The count and both stepper buttons go in at depth 1 to stay above the box they sit on.
    board.addChild(m_countLabel, 1);
    auto minus = UIButton::newButton(kMinus, [this](UIButton&) { step(-1); }, {}, {80, 80});
    minus->setName("donateMinus");
    minus->setPosition(cx - kStepperOffset, boxY);
    board.addChild(minus, 1);
    auto plus = UIButton::newButton(kPlus, [this](UIButton&) { step(1); }, {}, {80, 80});
    plus->setName("donatePlus");
    plus->setPosition(cx + kStepperOffset, boxY);
    board.addChild(plus, 1);

    const float donateY = size.height - kDonateDrop;
    // The references captured here are used only while init() runs. The click handler outlives it
    // and therefore takes consume by value.
    auto addDonate = [&](const char* text, const char* name, int consume, float at) {
        CaptionOptions caption;
        caption.label = langCN(text);
        auto button = display::createLabelButton(sys.btnMidYellow, caption, [this, consume](UIButton&) {
            donate(consume);
        });
        button->setName(name);
        button->setPosition(at, donateY);
        board.addChild(button, 1);
        return button;
    };
    addDonate("langCN10067", "donateBadge", kBadgePayment, cx - kDonateOffset);
    auto diamond = addDonate("langCN10068", "donateDiamond", kDiamondPayment, cx + kDonateOffset);
    // The cost column starts 10 to the right of the diamond button's edge, so it moves with the
    // button's width. The price stands 18 above the button's middle line, the remaining diamonds
    // 18 below it.
    const float costX = cx + kDonateOffset + diamond->getContentSize().width / 2 + 10;
    auto diamondIcon = engine::Sprite::create(kDiamondIcon, {40, 40});
    x = place(board, diamondIcon, costX, donateY + 18);
    m_costLabel = display::newLabel(Json(""), sys.fontSize24);
    m_costLabel->setName("donateCost");
    place(board, m_costLabel, x, donateY + 18);
    auto remaining = display::newLabel(Json(langCN("langCN10066")), sys.fontSize18);
    x = place(board, remaining, costX, donateY - 18);
    m_diamondsLabel = display::newLabel(Json(""), sys.fontSize18);
    m_diamondsLabel->setName("donateDiamonds");
    place(board, m_diamondsLabel, x, donateY - 18);

    const Json& tips = field(m_payload, "tips");
    // Tips sent in the payload win; the built-in text is used only when isAbsent() reports that
    // there are none.
    m_tipsLabel = display::newLabel(isAbsent(tips) ? Json(kDefaultTips) : tips, sys.fontSize24);
    m_tipsLabel->setName("donateTips");
    m_tipsLabel->setColor(sys.blackColor);
    m_tipsLabel->setDimensions({size.width - kTipsNarrower, kTipsHeight});
    m_tipsLabel->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_tipsLabel->setAnchorPoint({0.5f, 0});
    m_tipsLabel->setPosition(cx, kTipsRise);
    board.addChild(m_tipsLabel);

    // The count starts at 1, so the price of one badge is shown before any button is pressed.
    m_countLabel->setString(std::to_string(m_count));
    updateMoneyLabel(m_count * m_unitCost);
    showValues();
}

// Rewrites the figures a donation can change. The diamonds are read afresh from the player record
// at each call, as the board keeps no copy of its own.
void GuiDonateCtrl::showValues()
{
    m_badgeLabel->setString(std::to_string(m_itemNum));
    m_leftLabel->setString(std::to_string(m_myPostDay));
    m_diamondsLabel->setString(display::valueText(field(USER_DATA(), "v_money3")));
}

void GuiDonateCtrl::updateMoneyLabel(double amount)
{
    m_costLabel->setString("x" + numberText(amount));
}

void GuiDonateCtrl::step(int delta)
{
    const int next = m_count + delta;
    // A refused press changes nothing and shows no message. With 5 left for the player and a daily
    // maximum of 3, plus at 3 would give 4 and is dropped.
    if (next < 0 || next > m_myPostDay || next > m_postDayMax)
        return;
    m_count = next;
    m_countLabel->setString(std::to_string(m_count));
    updateMoneyLabel(m_count * m_unitCost);
}

void GuiDonateCtrl::donate(int moneyConsume)
{
    // Only the count and the way of paying are sent, 0 for badges and 1 for diamonds, but no
    // price. The figures on the board stay as they are until the reply arrives.
    sendRequest("guild_contribution", &GuiDonateCtrl::onDonated,
                Json{{"is_post", 1}, {"num", m_count}, {"money_consume", moneyConsume}});
}

void GuiDonateCtrl::onDonated(const Json& reply)
{
    // Any status but 1 leaves the old figures standing.
    if (readInt(reply, "post_status") != 1)
        return;
    m_itemNum = readInt(reply, "item_num");
    m_postDayMax = readInt(reply, "post_day_max");
    m_myPostDay = readInt(reply, "my_post_day");
    showValues();   // the diamonds come from the player record, already merged from the reply
}
