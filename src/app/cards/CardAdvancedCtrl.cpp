/*
 * Drives the advance screen from server replies: the info request leads through onInfo to build,
 * and the advance request leads through onAdvanced to the same build, so both replies have the
 * same shape. The widgets under centerContent are thrown away and made again on each reply, while
 * equipTab lives outside that tree and outlasts an info refresh. Picks arrive through onChoices
 * and pickCallback, which redraw just the picked face. A successful advance empties the pick and
 * sets m_changed, which freeCustomData hands on when the screen closes.
 */
#include "app/cards/CardAdvancedCtrl.h"

#include "app/cards/GrowthScreenParts.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/card/selectCardCtrl.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

// Applied to both big cards; createCard also multiplies the card's size by it, because a node's
// content size does not include its scale.
constexpr float kCardScale = 0.8f;
// On a short screen the whole of topContent shrinks to this scale and is raised by 180 instead of
// 230 above the middle.
constexpr float kShortScale = 0.82f;
constexpr float kRaise = 230;
constexpr float kShortRaise = 180;
constexpr float kFirstSlotX = 130;
constexpr float kSecondSlotX = 258;
// Equals the distance between the two slots, 258 - 130 = 128, so the cost text moves right by one
// slot when the second one is shown. Change the three values together.
constexpr float kSlotShift = 128;
constexpr float kTextInset = 10;   // the requirement lines end this far inside the cost panel
constexpr float kPanelHeight = 150;
const engine::Color3B kPureRed{255, 0, 0};

// The modules this screen opens, cleared with it.
constexpr const char* kOpenedModules[]{"selectCardCtrl", "PropsDetialView", "ReplaceEquipCtrl", "UserInfoView"};

// Shown in the first slot when the reply names neither a fixed material nor duplicates.
Json lockedFace()
{
    return {{"type", 100}, {"ico", 11}};
}

// The face of the empty add slot, which drawPickedFace later covers with the first picked card.
Json addFaceRecord()
{
    return {{"type", 100}, {"ico", 13}};
}

}  // namespace

CardAdvancedCtrl::CardAdvancedCtrl(engine::Size size, Json record) : selectCard(std::move(record)), m_size(size) {}

std::shared_ptr<CardAdvancedCtrl> CardAdvancedCtrl::live()
{
    return AppContext::get().live().get<CardAdvancedCtrl>();
}

// An absent value and text that is not a number both give nullopt. Callers then choose their own
// fallback: countText takes 0, the picker limit takes 1, and the counters are not drawn.
std::optional<int> CardAdvancedCtrl::needNum(const Json& stuff)
{
    const Json& value = field(field(stuff, "stuff_2"), "need_num");
    if (isAbsent(value))
        return std::nullopt;
    const auto number = asNumber(value);
    if (!number)
        return std::nullopt;
    return static_cast<int>(*number);
}

// Each bid is put in front of the text built so far, which is what reverses the order: picks 7, 8,
// 9 grow as "7_", "8_7_", "9_8_7_". A value that is not an array gives an empty string.
std::string CardAdvancedCtrl::stuffBid(const Json& picks)
{
    std::string text;
    if (!picks.is_array())
        return text;
    for (const Json& row : picks)
        if (has(row, "bid"))
            text = toText(field(row, "bid")) + "_" + text;
    return text;
}

// Sets up the frame of the screen and asks for the data; the cards, cost panel and button do not
// exist until onInfo runs build.
void CardAdvancedCtrl::init()
{
    BaseCtrl::init();
    // Registers this instance for live(); freeCustomData takes it out again.
    AppContext::get().live().hold(std::static_pointer_cast<CardAdvancedCtrl>(shared_from_this()));
    m_changed = false;
    equipTab = Json::array();
    setContentSize(m_size);
    setBackgroundView(engine::Vec2{m_size.width / 2, m_size.height / 2});

    const GrowthScreenParts::Heads heads = GrowthScreenParts::addHeads(*this, m_size, Json(langCN("langCN1001038")));
    topBar = heads.topBar;
    requestInfo();

    // The area left under the heads. The clamp keeps the height from going negative when the page
    // is lower than the heads.
    ctSize = {m_size.width, std::max(0.f, m_size.height - heads.height)};
    centerContent = engine::Node::create<engine::Node>();
    centerContent->setName("centerContent");
    centerContent->setContentSize(ctSize);
    addChild(centerContent);

    if (auto* runtime = engine::Runtime::instance())
        updateListener = runtime->getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_stuff,
            engine::weakly(this, [](CardAdvancedCtrl& self, const engine::NamedEvent&) {
                // The screen can be freed while the object still exists, so the listener checks
                // before sending. The refresh goes through onInfo, which leaves equipTab alone, so
                // the player's pick is drawn again on the new widgets.
                if (!self.isFreed())
                    self.requestInfo();
            }),
            1);
}

void CardAdvancedCtrl::freeCustomData()
{
    // If another instance has been registered since, the registration and the opened modules
    // belong to that one, and closing this screen must not clear them.
    if (live().get() == this) {
        AppContext::get().live().forget(this);
        gameState().modules().replace(kOpenedModules);
    }
    // The listener is unhooked before the base cleanup, and the pointer is cleared so that a
    // second call finds nothing to remove.
    if (updateListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(updateListener);
        updateListener.reset();
    }
    // m_changed is passed along here, so it has to be final by now; onAdvanced is the one place
    // that sets it to true.
    GrowthScreenParts::leave(topBar, m_changed);
    BaseCtrl::freeCustomData();
}

// Keyed by the record the screen was opened with, not by currentTeam, which is still unset at the
// first call.
void CardAdvancedCtrl::requestInfo()
{
    sendRequest("cardevolveinfo", &CardAdvancedCtrl::onInfo, GrowthScreenParts::keyOf(selectCard));
}

std::shared_ptr<engine::Node> CardAdvancedCtrl::createCard(const Json& record)
{
    const GameSys& sys = gameSys();
    auto node = engine::Node::create<engine::Node>();
    auto big = display::createBigCard(record);
    big->setName("bigCard");
    big->setScale(kCardScale);
    const engine::Size card{big->getContentSize().width * kCardScale, big->getContentSize().height * kCardScale};
    // The extra 157 is the 150 high panel at the bottom plus a gap of 7 under the card.
    const engine::Size size{card.width, card.height + 157};
    node->setContentSize(size);
    // Anchored at the top centre, so the card hangs from the node's upper edge and the gap falls
    // between it and the panel.
    big->setAnchorPoint({0.5f, 1});
    big->setPosition(size.width / 2, size.height);
    node->addChild(big, 1);

    auto panel = display::scale9ListBg3({size.width, 150});
    panel->setPosition(0, 0);
    node->addChild(panel);
    const Json& pairs = readArray(record, "base");
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Rows are centred at 105, 74, 43 and 12 above the panel's bottom, so four pairs fit; a
        // fifth would land at -19, below the panel.
        const float y = 105 - 31 * static_cast<float>(i);
        auto title = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "title"))), 24, sys.red1Color, 0);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(15, y);
        node->addChild(title, 1);
        auto content = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "content"))), 24, sys.blackColor, 0);
        content->setName("baseContent" + std::to_string(i + 1));
        content->setAnchorPoint({0, 0.5f});
        // The value follows its title, not a fixed column: a title 60 wide puts the value at 15 +
        // 60 + 22 = 97.
        content->setPosition(15 + title->getContentSize().width + 22, y);
        node->addChild(content, 1);
    }
    return node;
}

// A reply may come after the screen was freed, hence the check. Clearing centerContent drops the
// old topContent with everything on it before build adds a new one.
void CardAdvancedCtrl::onInfo(const Json& data)
{
    if (isFreed())
        return;
    centerContent->removeAllChildren();
    build(data);
}

// Unlike onInfo, this empties the pick before building, because those duplicates were offered for
// the step just made. Emptying it after build would leave the old face and count on the new slot.
void CardAdvancedCtrl::onAdvanced(const Json& data)
{
    if (isFreed())
        return;
    if (topContent)
        topContent->removeFromParent();
    itemFace.reset();
    equipTab = Json::array();
    build(data);
    m_changed = true;
}

// Two picks out of three read "2/3". The labels that show this text are created only when needNum
// has a value, so the 0 fallback does not reach the screen.
std::string CardAdvancedCtrl::countText() const
{
    const auto need = needNum(stuff);
    return std::to_string(equipTab.size()) + "/" + std::to_string(need.value_or(0));
}

// Lays the screen out from the top down, with y as the running edge: cards, info line, cost panel,
// button. The caller must have removed the previous topContent, since this adds a new one without
// looking for an old one.
void CardAdvancedCtrl::build(const Json& data)
{
    const GameSys& sys = gameSys();
    currentTeam = field(data, "card_info");
    // Without a next form in the reply, both sides show the current one.
    nextTeam = has(data, "card_info_next") ? field(data, "card_info_next") : currentTeam;
    stuff = readObject(data, "stuff");
    info = field(data, "info");
    // These still point at widgets of the removed tree. The new reply may have no add slot, and
    // drawPickedFace decides by addFace and countLabel being null, so a leftover pointer would
    // make it draw on a detached node.
    fixedFace.reset();
    addFace.reset();
    countLabel.reset();
    itemFace.reset();

    const float w = ctSize.width;
    topContent = engine::Node::create<engine::Node>();
    topContent->setName("topContent");
    topContent->setContentSize({w, kContentHeight});
    topContent->setAnchorPoint({0.5f, 0.5f});
    const bool shortScreen = GrowthScreenParts::shortScreen();
    topContent->setScale(shortScreen ? kShortScale : 1.f);
    topContent->setPosition(w / 2, ctSize.height / 2 + (shortScreen ? kShortRaise : kRaise));
    centerContent->addChild(topContent);

    auto current = createCard(currentTeam);
    current->setName("currentSide");
    current->setAnchorPoint({0.5f, 1});
    current->setPosition(w / 4, kContentHeight);
    topContent->addChild(current);
    auto next = createCard(nextTeam);
    next->setName("nextSide");
    next->setAnchorPoint({0.5f, 1});
    next->setPosition(w * 3 / 4, kContentHeight);
    topContent->addChild(next);
    auto arrow = engine::Sprite::create("uiStage/arrow_evo.png", {80, 60});
    arrow->setPosition(w / 2, kContentHeight - current->getContentSize().height / 2);
    topContent->addChild(arrow);

    // The taller of the two cards sets the edge, so a side with a smaller picture cannot pull the
    // info line up into the other.
    float y = kContentHeight - std::max(current->getContentSize().height, next->getContentSize().height) - 25;
    auto infoLabel = display::newOutlinedLabel(display::valueText(info), 26, sys.redColor2, 0);
    infoLabel->setName("infoLabel");
    infoLabel->setPosition(w / 2, y);
    topContent->addChild(infoLabel);
    y -= 25;

    // The cost panel.
    const engine::Size panelSize{m_size.width - 100, kPanelHeight};
    auto panel = display::scale9DarkBg(panelSize);
    panel->setName("costPanel");
    panel->setPosition((w - panelSize.width) / 2, y - panelSize.height);
    topContent->addChild(panel);
    const float panelBottom = y - panelSize.height;
    const float panelTop = y;
    const float slotY = panelBottom + panelSize.height / 2;

    const bool withDuplicates = has(stuff, "stuff_2");
    // The panel starts at 50, because it is 100 narrower than the page and centred. The heading
    // therefore sits at 200, or at 328 with the add slot, whatever the page width.
    const float shift = withDuplicates ? kSlotShift : 0;
    const float headingX = (w - panelSize.width) / 2 + 150 + shift;
    auto heading = display::newOutlinedLabel(langCN("langCN1001503"), 23, sys.yellowColor, 2);
    heading->setName("costHeading");
    heading->setAnchorPoint({0, 1});
    heading->setPosition(headingX, panelTop - 10);
    topContent->addChild(heading, 1);
    auto line = engine::Sprite::create("uiHome/line_gold.png", {600, 4});
    line->setName("goldLine");
    line->setAnchorPoint({0, 0.5f});
    line->setScaleX(withDuplicates ? 0.48f : 0.7f);
    line->setPosition(headingX, panelTop - 45);
    topContent->addChild(line, 1);
    float lineY = panelTop - 55;
    for (const Json& requirement : readArray(stuff, "info")) {
        auto text = display::newOutlinedLabel(field(requirement, "title"), 23,
                                              display::ccColor(field(requirement, "color")).value_or(sys.whiteColor), 2);
        // A text area 400 wide, cut at the panel's right edge where the faces push it right.
        text->setDimensions({std::min(400.f, (w + panelSize.width) / 2 - headingX - kTextInset), 0});
        text->setAnchorPoint({0, 1});
        text->setPosition(headingX, lineY);
        topContent->addChild(text, 1);
        // Height 0 above lets the label grow with its wrapped lines, so the step down uses the
        // measured height plus 2 and has to come after setDimensions.
        lineY -= text->getContentSize().height + 2;
    }
    const Json& money = readObject(stuff, "money");
    if (has(money, "num")) {
        auto price = display::newMoney1Node(field(money, "num"), -2, 28, readInt(money, "type", 1), sys.whiteColor);
        price->setName("priceNode");
        // Placed by its measured width, so that a longer price grows to the left and keeps its
        // right edge 15 inside the panel.
        price->setPosition((w + panelSize.width) / 2 - price->getContentSize().width - 15, panelTop - 40);
        topContent->addChild(price, 1);
    }

    // The material faces.
    const Json& fixed = field(stuff, "stuff_1");
    if (has(stuff, "stuff_1")) {
        fixedFace = FaceButton::create(fixed, [this](UIButton&) { fixedMaterialTap(); });
        fixedFace->setName("fixedMaterial");
        fixedFace->setPosition(kFirstSlotX, slotY);
        topContent->addChild(fixedFace, 2);
    }
    if (withDuplicates) {
        UIButtonOptions options;
        // Tapping asks for the candidates first; the picker opens in onChoices. The add slot keeps
        // its second position even without a fixed material, and the first one then stays empty.
        addFace = FaceButton::create(addFaceRecord(), [this](UIButton&) {
            sendRequest("evolvechoosestuff", &CardAdvancedCtrl::onChoices, GrowthScreenParts::keyOf(currentTeam));
        }, options);
        addFace->scaleByValue = 1.02f;
        addFace->setName("addMaterial");
        addFace->setPosition(kSecondSlotX, slotY);
        if (addFace->faceNode)
            addFace->faceNode->setPlusViewState(1);
        topContent->addChild(addFace, 2);
        // Without a required number there is nothing to count against, so countLabel stays null.
        if (needNum(stuff)) {
            countLabel = display::newOutlinedLabel(countText(), 24, sys.whiteColor, 2);
            countLabel->setName("countLabel");
            countLabel->setAnchorPoint({1, 0});
            countLabel->setPosition(FaceButton::kSide - 4, 4);
            addFace->addChild(countLabel, 5);
        }
    }
    if (!has(stuff, "stuff_1") && !withDuplicates) {
        auto locked = FaceButton::create(lockedFace(), {});
        locked->setName("lockedMaterial");
        // The locked face is a picture only, with no handler and no touch.
        locked->setTouchEnabled(false);
        locked->setPosition(kFirstSlotX, slotY);
        topContent->addChild(locked, 2);
    }
    // Has to follow the creation of addFace and topContent. After an info refresh equipTab may
    // still hold picks, and this puts them back on the new slot.
    drawPickedFace();

    CaptionOptions caption;
    caption.label = langCN("langCN1001038");
    advanceButton = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { advance(); });
    advanceButton->setName("advanceButton");
    // Leaves 20 between the panel's bottom and the button's upper edge.
    advanceButton->setPosition(w / 2, panelBottom - 20 - advanceButton->getContentSize().height / 2);
    topContent->addChild(advanceButton, 2);
}

// Brings the slot in line with equipTab and can be called again at any time after build. One face
// stands for the whole pick: the first card, with the total as its count.
void CardAdvancedCtrl::drawPickedFace()
{
    if (itemFace) {
        itemFace->removeFromParent();
        itemFace.reset();
    }
    // Done before the early return, so that emptying the pick sets the label back to "0/3" too.
    if (countLabel)
        countLabel->setString(countText());
    if (!addFace || !equipTab.is_array() || equipTab.empty())
        return;
    const GameSys& sys = gameSys();
    itemFace = display::createFace(element(equipTab, 0));
    itemFace->setName("itemFace");
    itemFace->setPosition(addFace->getPosition());
    topContent->addChild(itemFace, 10);
    // The picked face lies above the add slot and its label, so it carries a count of its own:
    // with two needed, "1/2" is red and "2/2" white.
    if (const auto need = needNum(stuff)) {
        const bool short_ = static_cast<int>(equipTab.size()) < *need;
        auto count = display::newOutlinedLabel(countText(), 24, short_ ? kPureRed : sys.whiteColor, 2);
        count->setName("pickedCount");
        count->setAnchorPoint({1, 0});
        const engine::Size face = itemFace->getContentSize();
        count->setPosition(face.width - 10, 10);
        itemFace->addChild(count, 5);
    }
}

// With `show_tips` 1 the material is explained in a popup on this screen; otherwise the server is
// told which material was tapped and the reply is ignored.
void CardAdvancedCtrl::fixedMaterialTap()
{
    const Json& fixed = field(stuff, "stuff_1");
    if (readInt(fixed, "show_tips") == 1) {
        auto tips = engine::Node::create<PropsDetialView>(m_size);
        tips->setName("materialTips");
        tips->setAnchorPoint({0, 0});
        tips->setPosition(0, 0);
        addChild(tips, 10);
        tips->setData(fixed);
        // The bounding box is in the parent's coordinates, and that parent is moved and sometimes
        // scaled, so the point goes through world space into this screen's own space. The popup
        // sits at 0,0 here and can use it directly.
        const engine::Rect box = fixedFace->getBoundingBox();
        const engine::Vec2 right =
            convertToNodeSpace(fixedFace->getParent()->convertToWorldSpace({box.maxX(), box.midY() + 60}));
        tips->setInfoNodePosition(right, box.size);
        return;
    }
    sendRequest("stuff_from", [](const Json&) {}, Json{{"cid", field(fixed, "cid")}, {"type", field(fixed, "type")}});
}

void CardAdvancedCtrl::onChoices(const Json& data)
{
    if (isFreed())
        return;
    // The picker gets the current pick, so reopening it starts from what was chosen. Its result
    // comes back later, perhaps after this screen was freed, hence the check in the callback.
    auto picker = selectCardCtrl::create(
        engine::weakly(this, [](CardAdvancedCtrl& self, int /*mode*/, const Json& picks) {
            if (!self.isFreed())
                self.pickCallback(picks);
        }),
        kPickerMode, equipTab);
    // Without a stated number the player may pick one card.
    picker->limitCount = needNum(stuff).value_or(1);
    picker->setSelctedData(data);
    AppContext::get().frame().presenModelViewCtrl(picker);
}

// The result replaces the whole pick and is not added to it. Anything but an array counts as no
// pick.
void CardAdvancedCtrl::pickCallback(const Json& picks)
{
    equipTab = picks.is_array() ? picks : Json::array();
    drawPickedFace();
}

// Sends the pick as it stands, even when it is empty or too short; no count is checked here. The
// widgets and the pick change only when onAdvanced gets the reply.
void CardAdvancedCtrl::advance()
{
    Json params = GrowthScreenParts::keyOf(selectCard);
    params["stuff_bid"] = stuffBid(equipTab);
    sendRequest("doevolve", &CardAdvancedCtrl::onAdvanced, params);
}
