/*
 * Shows one stone in a popup and offers what can be done with it. The frame and buttons are built
 * once by init(), which then asks for the stone's detail; each reply replaces m_cardInfo and
 * rebuilds the upper part from it. The refresh event starts the same request again, so the popup
 * follows changes made elsewhere. Unequip and replace take their arguments from m_cardInfo and
 * therefore depend on a reply having come. Replies, the event and the unequip callback all check
 * isFreed() first, because the popup can still be in memory after it was freed.
 */
#include "app/items/ComposeStoneDetailCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/face/BigCard.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr int kDimAlpha = 127;
constexpr float kUpperHeight = 360;
constexpr float kUpperRaise = 154;
constexpr engine::Vec2 kBigCardTopLeft{40, 290};
// Taller than the 360 of the upper part, so the panel hangs below it: its top is at 280 and its
// foot at 280 - 394 = -114, which is 40 above the foot of the content node once kUpperRaise is
// added.
constexpr engine::Size kInfoPanel{330, 394};
constexpr float kInfoRight = 40;
constexpr float kInfoDrop = 10;
constexpr float kPlateDrop = 36;
constexpr float kPlateWidthScale = 1.3f;
constexpr float kNameDrop = 30;
constexpr float kLineDrop = 92;
constexpr engine::Vec2 kBlockOrigin{20, 20};
constexpr float kBlockHeight = 140;
constexpr float kFirstLineRaise = 80;
constexpr float kLineStep = 36;
constexpr float kContentGap = 20;
constexpr engine::Vec2 kMoneyCorner{315, 7};
constexpr float kUnequipDelay = 0.2f;

// Builds the request body that names the stone. A `bid` wins over a `cid`, and just one of them is
// sent: {type 3, bid 7, cid 40} becomes {type 3, bid 7}.
Json infoBody(const Json& record)
{
    Json body{{"type", field(record, "type")}};
    if (has(record, "bid"))
        body["bid"] = field(record, "bid");
    else
        body["cid"] = field(record, "cid");
    return body;
}

}  // namespace

ComposeStoneDetailCtrl::ComposeStoneDetailCtrl(Json record, int mode) : m_record(std::move(record)), m_mode(mode) {}

void ComposeStoneDetailCtrl::init()
{
    BaseCtrl::init();
    setName("ComposeStoneDetailCtrl");
    m_display = display::size();
    setContentSize(m_display);
    setTouchOneByOne();                           // nothing underneath takes a touch

    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, m_display);
    addChild(dim, 0);

    m_content = engine::Node::create<engine::Node>();
    m_content->setName("content");
    m_content->setContentSize({m_display.width, kContentHeight});
    // Puts the middle of the content 70 above the middle of the display. On a display 960 high the
    // lower edge is at 480 + 70 - 284 = 266.
    m_content->setPosition(0, m_display.height / 2 + kContentRaise - kContentHeight / 2);
    addChild(m_content, 1);
    display::scale9MsgBg(m_content.get(), {m_display.width, kContentHeight + kPanelTaller},
                         Json(langCN("langCN1001048")), {m_display.width / 2, kContentHeight},
                         [this](engine::MenuItem&) { close(); });

    const GameSys& sys = gameSys();
    const float middle = m_display.width / 2;
    // Mode 3 puts three buttons 220 apart, at 100, 320 and 540 on a display 640 wide, and button()
    // finds them in this order: compose, unequip, replace. Any other mode gets compose alone, in
    // the middle, at index 0.
    if (m_mode == 3) {
        addButton(sys.btnBigLongRed, "langCN1001306", middle - kButtonSpacing, [this] { composeClick(); });
        addButton(sys.btnBigLongRed, "langCN1001340", middle, [this] { unequipClick(); });
        addButton(sys.btnBigShortRed, "langCN1001325", middle + kButtonSpacing, [this] { replaceClick(); });
    } else {
        // Unlike the compose button of mode 3, this one closes the popup before the next screen is
        // pushed. composeClick() is static, so it needs nothing from the popup that was just
        // freed.
        addButton(sys.btnBigLongRed, "langCN1001306", middle, [this] {
            close();
            composeClick();
        });
    }

    // The listener is kept in a member because freeCustomData() needs it to unregister. Without a
    // runtime there is no listener, and the popup works from its first request alone.
    if (auto* runtime = engine::Runtime::instance())
        m_refreshListener = runtime->getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_stoneDetail,
            engine::weakly(this, [](ComposeStoneDetailCtrl& self, const engine::NamedEvent&) {
                if (!self.isFreed())
                    self.requestInfo();
            }),
            1);
    // Comes last because onInfo() adds its nodes to m_content, which must exist by then.
    requestInfo();
}

void ComposeStoneDetailCtrl::freeCustomData()
{
    // The reset makes a second call skip the removal, so freeing twice does not unregister twice.
    if (m_refreshListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_refreshListener);
        m_refreshListener.reset();
    }
    BaseCtrl::freeCustomData();
}

// The listener is dropped before the node leaves its parent. Removal may release the last
// reference to the popup, so nothing after it may touch a member. A popup without a parent is just
// freed.
void ComposeStoneDetailCtrl::close()
{
    freeCustomData();
    if (getParent())
        removeFromParent();
}

UIButton* ComposeStoneDetailCtrl::button(size_t index) const
{
    // An index past the buttons of the current mode gives null, for example 1 when the mode is not
    // 3.
    return index < m_buttons.size() ? m_buttons[index].get() : nullptr;
}

void ComposeStoneDetailCtrl::addButton(int style, const char* caption, float x, std::function<void()> onTap)
{
    CaptionOptions options;
    options.label = langCN(caption);
    // The popup stays alive while a button that closes it runs.
    auto button = display::createLabelButton(
        style, options, engine::weakly(this, [onTap = std::move(onTap)](ComposeStoneDetailCtrl&, UIButton&) { onTap(); }));
    // The negative y hangs the button below the content node's own lower edge, which is why the
    // panel is asked for with kPanelTaller more height than the content.
    button->setPosition(x, -kButtonDrop);
    m_content->addChild(button, 3);
    m_buttons.push_back(button);
}

void ComposeStoneDetailCtrl::requestInfo()
{
    // Uses the record the popup was opened with, not the last reply, so every refresh asks for the
    // same stone.
    sendRequest("cardInfo", &ComposeStoneDetailCtrl::onInfo, infoBody(m_record));
}

void ComposeStoneDetailCtrl::onInfo(const Json& payload)
{
    if (isFreed())
        return;
    m_cardInfo = readObject(payload, "card_info");
    buildUpperPart();
}

void ComposeStoneDetailCtrl::buildUpperPart()
{
    // The old part has to go first, or each refresh would draw a further card and panel over the
    // last. On the first reply there is none yet.
    if (m_upper)
        m_upper->removeFromParent();
    m_upper = engine::Node::create<engine::Node>();
    m_upper->setName("upperPart");
    m_upper->setContentSize({m_display.width, kUpperHeight});
    m_upper->setPosition(0, kUpperRaise);
    m_content->addChild(m_upper, 2);

    auto card = display::createBigCard(m_cardInfo);
    card->setAnchorPoint({0, 1});
    card->setPosition(kBigCardTopLeft);
    m_upper->addChild(card, 1);

    const GameSys& sys = gameSys();
    auto panel = engine::Node::create<engine::Node>();
    panel->setName("infoPanel");
    panel->setContentSize(kInfoPanel);
    panel->setAnchorPoint({1, 1});
    // Reads the card's box, so the card's anchor and position must be set before this. With the
    // card's top at 290 the panel's top right corner is at 280.
    panel->setPosition(m_display.width - kInfoRight, card->getBoundingBox().maxY() - kInfoDrop);
    m_upper->addChild(panel, 1);

    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    plate->setScaleX(kPlateWidthScale);
    plate->setPosition(kInfoPanel.width / 2, kInfoPanel.height - kPlateDrop);
    panel->addChild(plate, 0);
    auto name = display::newOutlinedLabel(Json(display::nameText(field(m_cardInfo, "name"))), 30, display::nickNameColor(field(m_cardInfo, "sort")));
    name->setName("stoneName");
    name->setPosition(kInfoPanel.width / 2, kInfoPanel.height - kNameDrop);
    panel->addChild(name, 1);
    auto line = engine::Sprite::create("uiHome/cardmessage_line.png");
    line->setPosition(kInfoPanel.width / 2, kInfoPanel.height - kLineDrop);
    panel->addChild(line, 1);

    // Lines run downwards from 20 + 140 + 80 = 240 in steps of 36: 240, 204, 168. The seventh, at
    // 24, is the lowest that still starts inside the panel.
    float y = kBlockOrigin.y + kBlockHeight + kFirstLineRaise;
    for (const Json& entry : readArray(m_cardInfo, "base")) {
        auto title = display::newLabel(Json(display::nameText(field(entry, "title"))), 30);
        title->setColor(sys.red1Color);
        title->setAnchorPoint({0, 0});
        title->setPosition(kBlockOrigin.x, y);
        panel->addChild(title, 1);
        auto content = display::newLabel(Json(display::nameText(field(entry, "content"))), 30);
        content->setColor(sys.blackColor);
        content->setAnchorPoint({0, 0});
        // The content starts after the measured title, so the title needs its text first: a title
        // 60 wide puts it at 20 + 60 + 20 = 100.
        content->setPosition(kBlockOrigin.x + title->getContentSize().width + kContentGap, y);
        panel->addChild(content, 1);
        y -= kLineStep;
    }

    const Json& money = field(m_cardInfo, "money");
    // The amount is drawn only when both number and type are there. Its right end is fixed, so a
    // longer amount grows to the left.
    if (has(money, "num") && has(money, "type")) {
        auto amount = display::createMoneyNode(money, 5, sys.blackColor, 30);
        amount->setName("stoneMoney");
        amount->setAnchorPoint({1, 0});
        amount->setPosition(kMoneyCorner);
        panel->addChild(amount, 1);
    }
}

void ComposeStoneDetailCtrl::composeClick()
{
    AppContext::get().frame().pushCtrl(
        AppContext::get().screens().create(screen::ComposeStoneCtrl, {gameSys().contentSize3, Json()}));
}

// Asks for the stone to be taken off and closes the popup 0.2 s after the reply. The identity
// comes from m_cardInfo, since the opening record may hold a `cid` and no `bid`.
void ComposeStoneDetailCtrl::unequipClick()
{
    sendRequest(
        "cardDoOff",
        engine::weakly(this, [](ComposeStoneDetailCtrl& self, const Json&) {
            if (!self.isFreed())
                self.scheduleOnce([screen = &self](float) { screen->close(); }, kUnequipDelay);
        }),
        Json{{"type", field(m_cardInfo, "type")}, {"bid", field(m_cardInfo, "bid")}});
}

// The arguments are copied out of m_cardInfo and the picker is created before close(); after it
// only the local picker and the application context are used. The popup is thus gone before the
// picker is pushed.
void ComposeStoneDetailCtrl::replaceClick()
{
    const Json& info = m_cardInfo;
    Json args{{"showType", field(info, "type")},
              {"parmter",
               {{"type", field(info, "type")},
                {"equip_type", field(info, "equip_type")},
                {"position", field(info, "position")},
                {"sub_position", field(info, "sub_position")}}},
              {"position", field(info, "position")}};
    auto picker = AppContext::get().screens().create(screen::ReplaceEquipCtrl, {gameSys().contentSize2, std::move(args)});
    close();
    AppContext::get().frame().pushCtrl(std::move(picker));
}
