/*
 * Runs the role creation screen: the player turns three starter cards, picks a name and sends the
 * request. m_order lists the picture ids by slot, the front card at index 0; turn() rotates it,
 * placeCards() moves the cards to match, and requestCreatePlayerName() sends the front one. The
 * confirm button either opens the name panel or sends, as m_panelOnNextPress tells. Success clears
 * the state and leaves for the main scene, while failure allows another try. m_busy holds off
 * gestures during a turn, m_creating a second request.
 */
#include "app/widgets/login/RegisterRoleCtrl.h"

#include "app/core/AppScene.h"
#include "app/core/channel/AnalyticsManager.h"
#include "app/core/channel/DeviceBridge.h"
#include "app/core/login/LoginHandOver.h"
#include "app/core/request/Signatures.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/input/TextInput.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBackgroundCut = 304;          // image pixels left off at the bottom
constexpr engine::Size kFallbackFace{360, 520};
// Higher than the confirm button's 40, so the name panel is drawn over it.
constexpr int kPanelZ = 50;
// The name panel's title and field, below the front card's name bar (the card's top at
// 825, its bar from 725 to 800), so that the chosen card's name stays readable.
constexpr float kTitleY = 660;
constexpr float kInputY = 560;

// The names on the starter cards' title bars, by card.
constexpr std::array<const char*, 3> kCardNames{"风之剑士", "炎之术士", "星之守卫"};

// Without a runtime the layout falls back to 750 by 1334; the other uses of the runtime here test
// for null as well.
engine::Size visibleSize()
{
    if (auto* runtime = engine::Runtime::instance())
        return runtime->getVisibleSize();
    return {750, 1334};
}

engine::Color4B color4(engine::Color3B color)
{
    return {color.r, color.g, color.b, 255};
}

}  // namespace

// The listener's closures capture this, so it must leave the dispatcher before the object goes.
// After freeCustomData() m_touch is null and nothing is left to do.
RegisterRoleCtrl::~RegisterRoleCtrl()
{
    if (m_touch)
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_touch);
}

std::shared_ptr<engine::Scene> RegisterRoleCtrl::scene()
{
    auto scene = engine::Node::create<engine::Scene>();
    auto ctrl = BaseCtrl::create<RegisterRoleCtrl>();
    ctrl->setName("RegisterRoleCtrl");
    scene->addChild(ctrl);
    return scene;
}

void RegisterRoleCtrl::init()
{
    BaseCtrl::init();
    showIndicator = false;
    // Comes before the building steps, because centreX(), the background and the cards take their
    // places from the content size.
    setContentSize(visibleSize());
    buildBackground();
    buildCards();

    CaptionOptions caption;
    caption.label = langCN("langCN1001014");
    m_confirm = display::createLabelButton(gameSys().btnBigLongYellow, caption, [this](UIButton&) { confirmPressed(); });
    m_confirm->setName("confirmButton");
    const float height = m_confirm->getContentSize().height;
    m_confirm->setPosition({centreX(), 50 + height / 2});
    addChild(m_confirm, 40);

    // Asked for now so that a name can be ready when the panel opens; the reply may come before or
    // after that.
    getRandNickname();

    if (auto* runtime = engine::Runtime::instance()) {
        m_touch = engine::TouchListener::create();
        // Touches pass on to other listeners, since this one covers the whole screen. The start is
        // merely noted, and the gesture is judged when the finger lifts, with both points
        // converted to this node's space, in which hitArea() works.
        m_touch->setSwallowTouches(false);
        m_touch->onTouchBegan = [this](const engine::Touch& touch) {
            m_touchStart = touch.getLocation();
            return true;
        };
        m_touch->onTouchEnded = [this](const engine::Touch& touch) {
            handleGesture(convertToNodeSpace(m_touchStart), convertToNodeSpace(touch.getLocation()));
        };
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touch, this);
    }
}

float RegisterRoleCtrl::centreX() const
{
    return getContentSize().width / 2;
}

void RegisterRoleCtrl::buildBackground()
{
    const auto size = getContentSize();
    auto background = engine::Sprite::create("register/register_bg.png");
    const auto rect = background->getTextureRect();
    // Cuts the strip off the bottom: a picture 1624 high keeps 1320. One of 304 or less stays
    // whole, as its height would otherwise fall to zero or below.
    if (rect.size.height > kBackgroundCut)
        background->setTextureRect({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height - kBackgroundCut});
    background->setAnchorPoint({0.5f, 0});
    background->setPosition({size.width / 2, 0});
    if (const float width = background->getContentSize().width; width > 0)
        background->setScale(size.width / width);
    addChild(background, -1);

    // Two emitters, at the top edge and 600 below it; the holder carries the turn and scale for
    // the particle system inside it.
    for (const float y : {size.height, size.height - 600}) {
        auto holder = engine::Node::create<engine::Node>();
        holder->setRotation(-40);
        holder->setScale(1.5f);
        holder->setPosition({size.width / 2, y});
        holder->addChild(engine::ParticleSystem::create("animation/lizi_yinghua/yumaolizi_3.plist"));
        addChild(holder, 0);
    }
}

// Builds each card as one node, with the name bar, name and shadow as children placed in the
// picture's own units, so that moving or scaling the card takes them along. The final placeCards()
// sets the cards without animation.
void RegisterRoleCtrl::buildCards()
{
    for (size_t i = 0; i < kCards.size(); ++i) {
        auto face = display::createBigFace(Json{{"type", 1}, {"ico", kCards[i]}}, true);
        face->setTag(kCards[i]);
        auto faceSize = face->getContentSize();
        // A picture without a size gets the fallback, because the bar, the name and the touch
        // areas are all computed from it. m_faceSize ends up with the last card's size and
        // hitArea() uses it for every slot, so the pictures need to be of one size.
        if (faceSize.width <= 0 || faceSize.height <= 0) {
            faceSize = kFallbackFace;
            face->setContentSize(faceSize);
        }
        m_faceSize = faceSize;
        face->setAnchorPoint({0.5f, 0});
        // Lets the grey that placeCards() sets on the card reach its children too.
        face->setCascadeColorEnabled(true);

        auto bar = engine::Sprite::create("uiHome/team_sub_title_bug.png");
        bar->setScale(1.2f);
        bar->setPosition({faceSize.width / 2, faceSize.height - 50});
        face->addChild(bar, 5);
        auto name = engine::Label::create(kCardNames[i], gameSys().fontName, 28);
        name->setTextColor(color4(gameSys().purpleColor));
        name->setLetterSpacing(-2);
        name->enableOutline(2, engine::Label::kBlack);
        name->setPosition({faceSize.width / 2, faceSize.height - 50});
        face->addChild(name, 6);

        auto shadow = engine::Sprite::create("uiHome/yy.png");
        shadow->setPosition({faceSize.width / 2, 35});
        face->addChild(shadow, -1);

        auto hit = engine::Node::create<engine::Node>();
        hit->setName("hitArea");
        // The same 0.6 and 0.7 as in hitArea(), which does the actual test for gestures; change
        // them together.
        hit->setContentSize({faceSize.width * 0.6f, faceSize.height * 0.7f});
        hit->setAnchorPoint({0.5f, 0.5f});
        hit->setPosition({faceSize.width / 2, faceSize.height / 2});
        face->addChild(hit);

        m_cards[i] = face;
        addChild(face);
    }
    placeCards(false);
}

// m_cards stays in the order of kCards while m_order is rotated, so a card is looked up by its
// picture id and not by its slot. An unknown id gives null.
engine::Node* RegisterRoleCtrl::card(int pictureId) const
{
    for (size_t i = 0; i < kCards.size(); ++i)
        if (kCards[i] == pictureId)
            return m_cards[i].get();
    return nullptr;
}

// Brings each card to the place, scale and grey of the slot it holds in m_order. Both forms end in
// the same state; the animated one takes kTurnTime to get there.
void RegisterRoleCtrl::placeCards(bool animate)
{
    for (size_t slot = 0; slot < m_order.size(); ++slot) {
        auto* node = card(m_order[slot]);
        if (!node)
            continue;
        const Slot& s = kSlots[slot];
        const engine::Vec2 position{centreX() + s.dx, s.y};
        const auto grey = static_cast<uint8_t>(s.grey);
        // The depth changes at once even in a turn, so the new front card is already on top while
        // it moves.
        node->setLocalZOrder(s.zOrder);
        if (!animate) {
            node->setPosition(position);
            node->setScale(s.scale);
            node->setColor({grey, grey, grey});
            continue;
        }
        node->runAction(engine::Spawn::create({engine::MoveTo::create(kTurnTime, position),
                                               engine::ScaleTo::create(kTurnTime, s.scale),
                                               engine::TintTo::create(kTurnTime, {grey, grey, grey})}));
    }
}

// Moves the ring by one place. From {A, B, C} a right turn gives {B, C, A} and a left turn {C, A,
// B}. A call during a running turn is dropped, so two sets of actions do not pull at the same
// cards.
void RegisterRoleCtrl::turn(bool right)
{
    if (m_busy)
        return;
    if (right)
        std::rotate(m_order.begin(), m_order.begin() + 1, m_order.end());   // the left card comes to the front
    else
        std::rotate(m_order.rbegin(), m_order.rbegin() + 1, m_order.rend());   // the right card comes to the front
    m_busy = true;
    placeCards(true);
    // Frees the gestures after the same kTurnTime as the card actions. m_order is already the new
    // one meanwhile, so a request sent during the turn carries the card that is coming to the
    // front.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kTurnTime), engine::Call::create([this] { m_busy = false; })}));
}

// Computed from the slot table instead of the node's current position. A face of 360 by 520 at
// scale 1 gives an area of 216 by 364, centred 260 above the slot's y, as the cards stand on their
// bottom edge.
engine::Rect RegisterRoleCtrl::hitArea(size_t slot) const
{
    const Slot& s = kSlots[slot];
    const float width = m_faceSize.width * 0.6f * s.scale;
    const float height = m_faceSize.height * 0.7f * s.scale;
    const engine::Vec2 centre{centreX() + s.dx, s.y + m_faceSize.height * s.scale / 2};
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// A short tap on a side card brings that card to the front. Otherwise a drag of at least
// kGestureDistance turns the ring with the finger: leftwards brings the right card, rightwards the
// left one. A short tap on the front card or beside the cards does nothing.
void RegisterRoleCtrl::handleGesture(engine::Vec2 start, engine::Vec2 end)
{
    if (m_busy)
        return;
    std::optional<size_t> touched;
    // Slot 0 is tested first and the search stops at the first hit, so the front card wins where
    // areas overlap.
    for (size_t slot = 0; slot < kSlots.size() && !touched; ++slot)
        if (hitArea(slot).containsPoint(start))
            touched = slot;
    const float cx = centreX();
    if (touched && *touched != 0 && std::abs(end.x - start.x) < kGestureDistance) {
        if (start.x < cx)
            turn(true);
        else if (start.x > cx)
            turn(false);
        return;
    }
    if (start.x - end.x >= kGestureDistance)
        turn(false);
    else if (end.x - start.x >= kGestureDistance)
        turn(true);
}

// Serves both init() and the dice. A path given by the server API comes first; the fixed one
// applies when there is none.
void RegisterRoleCtrl::getRandNickname()
{
    const std::string path = serverApi().path("randnickname").value_or("/login/randname");
    sendRequest(path, &RegisterRoleCtrl::onRandNickname);
}

void RegisterRoleCtrl::onRandNickname(const Json& payload)
{
    if (!has(payload, "nickname")) {
        m_randomNickname.reset();       // the dice then stays hidden
        return;
    }
    m_randomNickname = readString(payload, "nickname");
    // With no panel open the name waits in m_randomNickname until initPlayerName() puts it into
    // the field. An empty name leaves the field's text as it is.
    if (m_textField && !m_randomNickname->empty())
        m_textField->setText(*m_randomNickname);
}

// One button with two steps: the first press opens the name panel, the next one sends. The panel's
// back button sets the flag again, so the following press reopens the panel.
void RegisterRoleCtrl::confirmPressed()
{
    if (m_panelOnNextPress) {
        m_panelOnNextPress = false;
        initPlayerName();
    } else {
        requestCreatePlayerName();
    }
}

void RegisterRoleCtrl::initPlayerName()
{
    AnalyticsManager::addEvent("reg_2");
    // Takes away a panel that is still open, so that two do not lie on each other.
    clearPlayerName();
    m_panelOnNextPress = false;
    const auto size = getContentSize();
    auto panel = engine::Node::create<engine::Layer>();
    panel->setName("namePanel");
    panel->setContentSize(size);

    auto back = UIButton::newButton("uiStage/button_ico_back_0.png", [this](UIButton&) {
        clearPlayerName();
        m_panelOnNextPress = true;
    }, {}, {80, 80});
    back->setName("backButton");
    back->setPosition({60, size.height - 60});
    panel->addChild(back);

    auto title = engine::Sprite::create("register/register_title.png");
    title->setPosition({size.width / 2, kTitleY});
    panel->addChild(title);
    auto caption = engine::Label::create(langCN("langCN1001362"), gameSys().fontBold, 42);
    caption->setTextColor(color4(gameSys().yellowColor));
    caption->setPosition({size.width / 2, kTitleY});
    panel->addChild(caption, 1);

    // The text field and the dice are children of this picture, so their positions count from its
    // lower left corner and not from the screen's.
    auto input = engine::Sprite::create("register/input.png", {480, 70});
    const auto inputSize = input->getContentSize();
    input->setPosition({size.width / 2, kInputY});
    panel->addChild(input);
    m_textField = engine::TextInput::create(langCN("langCN1001363"), gameSys().fontName, 30);
    m_textField->setName("nameField");
    m_textField->setPosition({inputSize.width / 2, inputSize.height / 2});
    m_textField->setTouchArea({0, 0, inputSize.width, inputSize.height});
    if (m_randomNickname)
        m_textField->setText(*m_randomNickname);
    input->addChild(m_textField);

    m_dice = UIButton::newButton("register/dice.png", [this](UIButton&) { getRandNickname(); }, {}, {60, 60});
    m_dice->setName("diceButton");
    // Leaves 10 free at the right: in a box 480 wide a dice 60 wide is centred at 480 - 10 - 30 =
    // 440.
    m_dice->setPosition({inputSize.width - 10 - m_dice->getContentSize().width / 2, inputSize.height / 2});
    m_dice->setVisible(m_randomNickname.has_value());
    input->addChild(m_dice, 1);

    m_namePanel = panel;
    addChild(panel, kPanelZ);
}

// Closes the keyboard while the field still exists, then removes the panel and drops the pointers
// into it. It may be called with no panel open. Text the player typed is lost, but
// m_randomNickname stays and fills the next panel.
void RegisterRoleCtrl::clearPlayerName()
{
    if (m_textField)
        m_textField->closeKeyboard();
    if (m_namePanel)
        m_namePanel->removeFromParent();
    m_namePanel.reset();
    m_textField.reset();
    m_dice.reset();
}

void RegisterRoleCtrl::requestCreatePlayerName()
{
    if (m_textField)
        m_textField->closeKeyboard();
    // One request at a time: further presses are ignored until onRoleCreated() or onCreateFailed()
    // clears the flag.
    if (m_creating)
        return;
    auto& channel = AppContext::get().channel();
    const std::string puid = readString(readObject(USER_DATA(), "sdkUserInfo"), "id");
    Json params = Json::object();
    // With no panel open the name is sent empty.
    params["nickname"] = m_textField ? m_textField->getText() : std::string();
    params["cid"] = m_order[0];
    params["puid"] = puid;
    params["udid"] = OpenUdid();
    params["chid"] = channel.chid();
    params["pfid"] = channel.pfid();
    params["m_os"] = "";
    params["m_screen"] = device::screenSize();
    params["m_company"] = device::deviceName();
    // Derived from the same puid that is sent above, so the two must stay in step.
    params["sc"] = getScWithPuid(puid);
    sendRequest("createrole", &RegisterRoleCtrl::onRoleCreated, params, &RegisterRoleCtrl::onCreateFailed);
    m_creating = true;
}

// The controller's state goes first: with its touch listener removed, a swipe during the fade
// turns no card. The socket is connected and the caches are purged before the main scene is made.
void RegisterRoleCtrl::onRoleCreated(const Json& /*payload*/)
{
    AnalyticsManager::addEvent("reg_3");
    AppContext::get().channel().submitUserInfo(2);
    m_creating = false;
    freeCustomData();
    LoginHandOver::connectSocket();
    LoginHandOver::purgeCaches();
    if (auto* runtime = engine::Runtime::instance())
        runtime->replaceSceneWithFade(LoginHandOver::mainScene(true), kTurnTime);
    display::Music(display::MUSIC_PATH_ZHUYE);
}

// The panel and the typed name stay, so the player can change the name and press confirm again.
void RegisterRoleCtrl::onCreateFailed(const Json& /*reply*/)
{
    m_creating = false;
}

// Returns the controller to the state before the first press. The listener is reset after its
// removal, so neither a second call nor the destructor removes it again. The base class comes
// last.
void RegisterRoleCtrl::freeCustomData()
{
    clearPlayerName();
    m_busy = false;
    m_panelOnNextPress = true;
    m_randomNickname.reset();
    m_creating = false;
    if (m_touch) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_touch);
        m_touch.reset();
    }
    BaseCtrl::freeCustomData();
}
