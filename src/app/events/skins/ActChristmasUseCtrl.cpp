/*
 * Shows a skin on its card together with the button that applies it. init builds the fixed parts,
 * which are the dims, the head and the body's background, and loadUi draws the rest into m_body,
 * which is replaced with each answer that has a card. The action's answer arrives either through
 * the request's own callback or through requestFinishAlertCallback; both go to update, which
 * redraws and plays the effect. The two bids are taken once, from the first info, and sent with
 * each action.
 */
#include "app/events/skins/ActChristmasUseCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/request/ServerApi.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/card/DetailInfoCell.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/tooltip/HelpLink.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/IconTextNode.h"
#include "quillkit/display/IconTextOptions.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kTopRise = 24;             // the top area's top above the body's top
constexpr float kCardLeft = 40;
constexpr float kCardDrop = 70;
constexpr float kPanelRight = 40;
constexpr float kPanelBelowCard = 10;
constexpr float kNameDrop = 23;
constexpr float kLineDrop = 74;
constexpr float kBaseFirstDrop = 120;
constexpr float kBaseStep = 50;
constexpr float kBaseLeft = 20;
constexpr float kBaseGap = 12;
constexpr float kSectionDrop = 416;
constexpr engine::Size kDetailCell{732, 278};
constexpr float kDetailLeft = 40;
constexpr float kInfoRise = 150;
constexpr float kButtonRise = 75;
constexpr float kCountGap = 5;
constexpr float kNeedRise = 17;
constexpr float kHaveDrop = 35;
constexpr float kHelpRise = 45;
constexpr float kHelpScale = 1.3f;
constexpr float kTipRise = 60;
constexpr float kEffectLeft = 200;
constexpr float kEffectBelowTop = 300;
constexpr const char* kCountIcon = "uiHome/ico_xls_1.png";
// The count lines stand on the body's board, which other screens give white and yellow
// texts: a white rim keeps the black label and the brown-red count readable on it.
constexpr int kCountRimWidth = 2;
constexpr engine::Color4B kCountRim{255, 255, 255, 255};

}  // namespace

ActChristmasUseCtrl::ActChristmasUseCtrl(engine::Size size, RoleSkinInfo skin, CloseCallback closeCallback)
    : pageSize(size), m_first(std::move(skin)), m_closeCallback(std::move(closeCallback))
{
    // Read from m_first, as skin has been moved from. Later answers go to loadUi without touching
    // these two values, so they need not repeat the card or the item.
    m_selectedBid = field(m_first.equip, "bid");
    m_bagBid = field(m_first.targetParam, "bid");
}

std::shared_ptr<ActChristmasUseCtrl> ActChristmasUseCtrl::live()
{
    return AppContext::get().live().get<ActChristmasUseCtrl>();
}

void ActChristmasUseCtrl::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<ActChristmasUseCtrl>(shared_from_this()));
    setName("ActChristmasUseCtrl");
    setContentSize(pageSize);

    // The view is centred on its parent: the outer dim covers the whole display around it.
    const engine::Size screen = display::size();
    auto outer = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 128}, screen);
    outer->setName("screenDim");
    // A negative offset puts the dim's corner on the display's corner: a page 900 high on a
    // display of 1136 gives -118, so the layer covers -118 to 1018 in this view's space.
    outer->setPosition((pageSize.width - screen.width) / 2, (pageSize.height - screen.height) / 2);
    addChild(outer, -3);
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 180}, pageSize), -2);

    const display::CommonHead head = display::addCommonHead(
        this, Json(readString(m_first.cardInfo, "name")),
        [](engine::PictureButton&) { AppContext::get().frame().dismissModelViewCtrl(); },
        engine::Vec2{pageSize.width / 2, pageSize.height});
    // The body is what the head leaves free: a page of 900 with a head of 80 gives 820. It must be
    // known before loadUi, which measures its places from it.
    m_bodySize = {pageSize.width, std::max(0.f, pageSize.height - head.size.height)};
    auto background = display::scale9Bg(m_bodySize);
    background->setName("bodyBg");
    background->setPosition(pageSize.width / 2, m_bodySize.height);
    addChild(background, -1);
    // This root stays for the life of the view, while loadUi swaps the m_body inside it. Dims,
    // head and background lie outside and are not drawn again.
    m_bodyRoot = engine::Node::create<engine::Node>();
    m_bodyRoot->setName("bodyRoot");
    m_bodyRoot->setContentSize(m_bodySize);
    addChild(m_bodyRoot);

    loadUi(m_first);
}

void ActChristmasUseCtrl::freeCustomData()
{
    // Once: the close callback, or without one the refresh of an open card detail.
    if (!isFreed()) {
        // The member is cleared before the call, so a callback that leads back here cannot run a
        // second time. The explicit nullptr is needed because a moved-from std::function is left
        // in an unspecified state.
        CloseCallback callback = std::move(m_closeCallback);
        m_closeCallback = nullptr;
        if (callback) {
            callback();
        } else if (auto* runtime = engine::Runtime::instance()) {
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail,
                                                              std::string("3"));
        }
    }
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void ActChristmasUseCtrl::loadUi(const RoleSkinInfo& skin)
{
    // Without a card the method returns before it removes anything, so the former body and its
    // action path stay in use.
    if (!skin.hasCard() || !m_bodyRoot)
        return;
    const GameSys& sys = gameSys();
    const Json& card = skin.cardInfo;
    const float W = m_bodySize.width;
    const float H = m_bodySize.height;
    if (m_body)
        m_body->removeFromParent();
    m_body = engine::Node::create<engine::Node>();
    m_body->setName("skinBody");
    m_body->setContentSize(m_bodySize);
    m_bodyRoot->addChild(m_body);

    auto top = engine::Node::create<engine::Node>();
    top->setName("topArea");
    top->setContentSize({W, kTopHeight});
    // The area's top lies 24 above the body's. In a body 820 high that is 844, and the card, hung
    // 70 lower by its top left corner, starts at 774. The info panel starts 10 below the card's
    // top, at 764.
    top->setPosition(0, H + kTopRise - kTopHeight);
    m_body->addChild(top);
    auto big = display::createBigCard(card);
    big->setName("bigCard");
    big->setAnchorPoint({0, 1});
    big->setPosition(kCardLeft, kTopHeight - kCardDrop);
    top->addChild(big);
    drawInfoPanel(*top, {W - kPanelRight, kTopHeight - kCardDrop - kPanelBelowCard}, card);

    if (const Json& section = field(card, "skin_info"); section.is_object()) {
        auto holder = engine::Node::create<engine::Node>();
        holder->setName("skinSection");
        holder->setContentSize(kSkinSection);
        // Centred across the body, with its top edge 416 below the body's top.
        holder->setPosition((W - kSkinSection.width) / 2, H - kSectionDrop - kSkinSection.height);
        m_body->addChild(holder);
        // The cells keep their training switch as module state: put back the usual one
        // once this section is drawn, so a card detail underneath keeps its button.
        const int training = DetailInfoCell::hideTraining();
        auto detail = DetailInfoCell::create(kDetailCell, std::weak_ptr<engine::Node>(m_body), 1);
        detail->setName("skinDetail");
        detail->setPosition(-kDetailLeft, 0);
        holder->addChild(detail);
        detail->setContentLabelData(section, {}, {});
        // Set after the cell has been filled, so that the section's own title is the last text
        // written to the label.
        detail->titleLabel->setString(display::nameText(field(section, "title")));
        if (training == 0)
            gameState().modules().replace("DetailInfoCell");
    }

    const float textLeft = (W - kSkinSection.width) / 2;
    // Drawn just for a filled array. The text is anchored at the middle of its left edge, so it
    // spreads evenly above and below height 150.
    if (const Json& info = skin.info; info.is_array() && !info.empty()) {
        auto text = display::newRichText({W, 60});
        text->setName("skinInfo");
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(textLeft, kInfoRise);
        RichTextOptions options;
        display::setRichTextString(RichTextItem::listFromJson(info), *text->richText, options);
        m_body->addChild(text, 1);
    }

    // Renewed with each drawn answer, because sendAction and requestFinishAlertCallback both use
    // the path of the button now on the screen.
    m_btnUrl = skin.btnUrl;
    CaptionOptions caption;
    caption.label = skin.btnName;
    m_action = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { sendAction(); });
    m_action->setName("actionButton");
    m_action->setPosition(W / 2, kButtonRise);
    m_body->addChild(m_action, 2);
    // Half the drawn width right of the centre, with the scale counted in: in a body 640 wide, a
    // button of 300 at scale 1 ends at 470 and the counts start at 475.
    const float buttonRight = W / 2 + m_action->getContentSize().width * m_action->getScaleX() / 2;
    // An answer without this number shows no line for it. The line stands on its lower edge at 92,
    // while the count of owned items hangs from its upper edge, so the two grow apart.
    if (skin.needItemNum) {
        auto need = createMoneyNode(langCN("langCN10096"), kCountIcon, "x" + *skin.needItemNum);
        need->setName("needCount");
        need->setAnchorPoint({0, 0});
        need->setPosition(buttonRight + kCountGap, kButtonRise + kNeedRise);
        m_body->addChild(need, 2);
    }
    if (skin.haveItemNum) {
        auto owned = createMoneyNode(langCN("langCN10097"), kCountIcon, "x" + *skin.haveItemNum);
        owned->setName("haveCount");
        owned->setAnchorPoint({0, 1});
        // 35 below the button's centre, yet never below the body's bottom edge: a line
        // taller than 40 would leave the panel.
        owned->setPosition(buttonRight + kCountGap,
                           std::max(kButtonRise - kHaveDrop, owned->getContentSize().height));
        m_body->addChild(owned, 2);
    }
    drawHelpLink();
}

void ActChristmasUseCtrl::drawInfoPanel(engine::Node& area, engine::Vec2 topRight, const Json& card)
{
    const GameSys& sys = gameSys();
    auto panel = display::scale9ListBg3(kInfoPanel);
    panel->setName("infoPanel");
    // The panel's size is taken off the given corner, so the panel extends to the left of it and
    // downwards.
    panel->setPosition(topRight.x - kInfoPanel.width, topRight.y - kInfoPanel.height);
    area.addChild(panel);
    const float top = kInfoPanel.height;
    const float cx = kInfoPanel.width / 2;

    auto strip = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    strip->setScale(1.5f);
    strip->setPosition(cx, top - kNameDrop);
    panel->addChild(strip);
    auto name = display::newOutlinedLabel(Json(display::nameText(field(card, "name"))), 28, sys.yellowColor);
    name->setName("cardName");
    name->setPosition(cx, top - kNameDrop);
    panel->addChild(name, 1);
    const float lineWidth = kInfoPanel.width - 30;
    auto line = engine::Sprite::create("uiHome/cardmessage_line.png");
    // Stretches the line to the panel's width less 30. The test avoids a division by zero when the
    // picture has no width.
    if (line->getContentSize().width > 0)
        line->setScaleX(lineWidth / line->getContentSize().width);
    line->setPosition(cx, top - kLineDrop);
    panel->addChild(line);

    const Json& base = readArray(card, "base");
    for (size_t i = 0; i < base.size(); ++i) {
        // The first row lies 120 below the panel's top and the next ones follow 50 apart, at 170
        // and 220. A card without base rows leaves this part empty.
        const float y = top - kBaseFirstDrop - kBaseStep * static_cast<float>(i);
        auto title = display::newLabel(Json(display::nameText(field(element(base, i), "title"))), 28);
        title->setColor(sys.red1Color);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(kBaseLeft, y);
        panel->addChild(title, 1);
        auto content = display::newLabel(Json(display::nameText(field(element(base, i), "content"))), 28);
        content->setName("baseContent" + std::to_string(i + 1));
        content->setColor(sys.blackColor);
        content->setAnchorPoint({0, 0.5f});
        // The content follows its own title rather than a fixed column: a title 84 wide puts it at
        // 20 + 84 + 12 = 116.
        content->setPosition(kBaseLeft + title->getContentSize().width + kBaseGap, y);
        panel->addChild(content, 1);
    }
}

// Called at the end of loadUi, because the link is a child of m_body and goes away with the former
// body. m_help then points to the new link, which showHelp uses for its place.
void ActChristmasUseCtrl::drawHelpLink()
{
    auto caption = display::newOutlinedLabel(Json(langCN("langCN1001011")), 20, gameSys().blueColor);
    m_help = HelpLink::create(caption, [this](UIButton&) { showHelp(); });
    m_help->setName("helpLink");
    m_help->setScale(kHelpScale);
    // Centred its own width from the left edge.
    const float width = m_help->getContentSize().width;
    // The width is the one before scaling: a link 120 wide is drawn 156 wide at 1.3, and with its
    // centre at 120 it starts 42 from the edge.
    m_help->setPosition(width, kHelpRise);
    m_body->addChild(m_help, 2);
}

void ActChristmasUseCtrl::showHelp()
{
    if (!m_help)
        return;
    auto tip = engine::Node::create<PropsDetialView>(pageSize);
    tip->setName("skinHelpTip");
    tip->setPosition(0, kTipRise);
    const engine::Vec2 link = convertToNodeSpace(m_help->getParent()->convertToWorldSpace(m_help->getPosition()));
    // The tip itself stands 60 higher than this view, so the same 60 is taken off the link's
    // height: a link at 45 becomes -15 in the tip's space, which is again 45 here.
    tip->setInfoNodePosition({link.x + kTipAnchor, link.y - kTipRise}, engine::Size{kTipAnchor, kTipAnchor});
    // The help text comes from the user data, not from the skin's answer, so it is the same for
    // all skins.
    tip->setTextData(Json{{"tips", readString(USER_DATA(), "role_skin_ps")}});
    addChild(tip, 10);
}

std::shared_ptr<engine::Node> ActChristmasUseCtrl::createMoneyNode(const std::string& label, const std::string& icon,
                                                                  const std::string& count)
{
    const GameSys& sys = gameSys();
    auto node = engine::Node::create<engine::Node>();
    auto text = display::newLabel(Json(label), 24);
    text->setColor(sys.blackColor);
    text->enableOutline(kCountRimWidth, kCountRim);
    text->setAnchorPoint({0, 0});
    text->setPosition(0, 5);
    node->addChild(text);
    IconTextOptions options;
    options.fontSize = 26;
    options.padding = -2;
    options.textOffsetY = -2;
    options.color = sys.red1Color;
    auto amount = display::iconText(icon, Json(count), options);
    amount->setName("countText");
    amount->textLabel->enableOutline(kCountRimWidth, kCountRim);
    amount->setAnchorPoint({0, 0});
    // The amount follows the label at a gap of 5, so a longer translation pushes it to the right
    // instead of running into it.
    amount->setPosition(text->getContentSize().width + 5, 0);
    node->addChild(amount);
    // A plain node does not measure its children, and the callers anchor and place it by this
    // size. A label of 80 by 28 and an amount of 60 by 30 put the amount at 85 and give 145 by 33;
    // the 5 added to the label's height is its offset from the bottom.
    node->setContentSize({amount->getPositionX() + amount->getContentSize().width,
                          std::max(text->getContentSize().height + 5, amount->getContentSize().height)});
    return node;
}

void ActChristmasUseCtrl::sendAction()
{
    // An empty path means the last drawn answer offered no action, so the press is logged and
    // nothing is sent.
    if (m_btnUrl.empty()) {
        platform::cclog("ActChristmasUseCtrl: the answer names no action path");
        return;
    }
    // bid names the chosen card and skin_bid the bag item. The second is left out when the item
    // had none, rather than sent as null.
    Json body{{"bid", m_selectedBid}};
    if (!isAbsent(m_bagBid))
        body["skin_bid"] = m_bagBid;
    sendRequest(
        m_btnUrl,
        engine::weakly(this, [](ActChristmasUseCtrl& self, const Json& answer) { self.update(RoleSkinInfo::from(answer)); }),
        body);
}

void ActChristmasUseCtrl::update(const RoleSkinInfo& skin)
{
    // Both callers may be reached by a late answer, so the check for a freed view stands here,
    // before any node is built.
    if (isFreed())
        return;
    loadUi(skin);
    runAction();
}

void ActChristmasUseCtrl::runAction()
{
    auto effect = engine::Sprite::create();
    effect->setName("useEffect");
    effect->setScale(2);
    effect->setPosition(kEffectLeft, pageSize.height - kEffectBelowTop);
    // The sprite removes itself when the animation ends; without that last step each use would
    // leave one more sprite on the view.
    effect->runAction(engine::Sequence::create(
        {display::newAnimation("animation/qianghua_ani.plist", 0.1f), engine::RemoveSelf::create()}));
    // Added to the view and not to m_body, so another redraw does not cut the animation short, and
    // at 100 so that it lies above the body and the help tip.
    addChild(effect, 100);
    display::Sound(display::SOUND_PATH_LIANHUA);
}

void ActChristmasUseCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    if (m_btnUrl.empty() || isFreed())
        return;
    const ServerApi& api = AppContext::get().serverApi();
    // The reply may name the path as the server gave it or in its resolved form, so the plain text
    // is compared first and the resolved forms next. The test of kept matters: if neither path
    // resolved, two empty results would be equal and a reply to another request would redraw this
    // screen.
    const auto kept = api.resolve(m_btnUrl);
    if (path == m_btnUrl || (kept && api.resolve(path) == kept))
        update(RoleSkinInfo::from(reply));
}
