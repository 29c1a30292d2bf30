/*
 * Runs a modal screen that rerolls the skill of one equipment card. Opening it requests
 * "equipreset", and the reply's current record, pending record, price and materials are kept as
 * members and drawn by one body builder, the pending card replacing the current one. A record with
 * several skills opens a chooser, and a pick that differs from the kept skill is posted with
 * "equipresetopt". The reroll button turns the pending record into the current one and requests
 * "equiplevelup" for the next. A shared busy flag holds back choices, rerolls and material taps
 * while one of their requests is running.
 */
#include "app/cards/CardRebornCtrl.h"

#include "app/cards/EquipSkillEntry.h"
#include "app/cards/GrowthScreenParts.h"
#include "app/cards/RebornSkillView.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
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
#include <cstdio>

namespace {

// Height taken off the board for its title; the body gets what is left, so positions inside the
// body need not allow for the header.
constexpr float kBoardHead = 67;
// Distance from the top of the info panel to the top of the skill picture. It is fixed, while the
// divider moves with the number of base pairs: with two pairs the divider lies 170 below the panel
// top and the picture starts 15 under it.
constexpr float kSkillDrop = 185;
constexpr engine::Size kSkillPicture{80, 80};
constexpr float kMaterialGap = 24;
const engine::Color3B kPureRed{255, 0, 0};

}  // namespace

// Stores its arguments and nothing more. Registration needs shared_from_this(), which works only
// once a shared pointer owns the object, so that work waits for init().
CardRebornCtrl::CardRebornCtrl(engine::Size size, Json cid, Json bid, std::string title)
    : pageSize(size), selectedCardId(std::move(cid)), selectedBid(std::move(bid)), m_title(std::move(title))
{
}

// Finds the screen that init() registered; freeCustomData() takes it out of the registry again.
std::shared_ptr<CardRebornCtrl> CardRebornCtrl::live()
{
    return AppContext::get().live().get<CardRebornCtrl>();
}

// The identity sent with "equipreset", "equipresetopt" and "equiplevelup", passed on as the opener
// supplied it.
Json CardRebornCtrl::key() const
{
    return Json{{"cid", selectedCardId}, {"bid", selectedBid}};
}

void CardRebornCtrl::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<CardRebornCtrl>(shared_from_this()));
    setName("CardRebornCtrl");
    setContentSize(pageSize);
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 180}, pageSize), -2);

    // Both sizes must be set before the first reply arrives, since loadUi() places the whole body
    // by bodyBackSize. The board is as wide as the page but has a fixed height and is centred
    // vertically.
    contentSize = {pageSize.width, kBoardHeight};
    bodyBackSize = {contentSize.width, contentSize.height - kBoardHead};
    centerContent = engine::Node::create<engine::Node>();
    centerContent->setName("centerContent");
    centerContent->setContentSize(contentSize);
    centerContent->setPosition(0, (pageSize.height - contentSize.height) / 2);
    addChild(centerContent);
    display::scale9MsgBg(centerContent.get(), contentSize, Json(m_title), {contentSize.width / 2, contentSize.height},
                         [this](engine::MenuItem&) { close(); });

    requestReset();
    if (auto* runtime = engine::Runtime::instance())
        updateListener = runtime->getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_stuff,
            engine::weakly(this, [](CardRebornCtrl& self, const engine::NamedEvent&) {
                // The event can still arrive once the screen has been freed, and a freed screen
                // must not start another request.
                if (!self.isFreed())
                    self.requestReset();
            }),
            1);
}

void CardRebornCtrl::freeCustomData()
{
    // Dropping the pointer after removal makes a second call skip this block. The base class is
    // cleaned up last, after the listener and the registry entry are gone.
    if (updateListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(updateListener);
        updateListener.reset();
    }
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void CardRebornCtrl::close()
{
    // Holds a reference for the whole call, so the screen cannot be destroyed while it is being
    // dismissed from inside its own method.
    const auto keep = shared_from_this();
    // m_changed is set once the server has accepted a skill choice, so closing without one sends
    // no refresh events.
    if (m_changed)
        GrowthScreenParts::sendRefreshEvents();
    AppContext::get().frame().dismissModelViewCtrl(keep);
}

// Goes straight to sendRequest, so it neither checks nor sets m_busy; the refresh event can
// therefore reload the screen while a busy request is running.
void CardRebornCtrl::requestReset()
{
    sendRequest("equipreset", &CardRebornCtrl::onReset, key());
}

// Sets the flag but does not test it: callers check m_busy before they come here, because a second
// call would start a parallel request and the first one to end would clear the flag for both.
void CardRebornCtrl::sendBusy(const std::string& path, SuccessCallback onSuccess, const Json& params)
{
    m_busy = true;
    sendRequest(path, std::move(onSuccess), params, {}, engine::weakly(this, [](CardRebornCtrl& self) {
        // Every end of the request frees the modal, also a status the request road handles itself.
        self.m_busy = false;
    }));
}

void CardRebornCtrl::onReset(const Json& data)
{
    if (isFreed())
        return;
    // All four parts are stored before anything is drawn, because loadUi() also builds the
    // material panel from m_money and m_needStuff. The current card is drawn first, so it stays on
    // screen when the reply has no usable pending record.
    m_curr = field(data, "curr");
    m_next = field(data, "next");
    m_money = field(data, "money");
    m_needStuff = field(data, "need_stuff");
    updateCurrentCardInfo();
    updateNextCardInfo();
}

void CardRebornCtrl::updateCurrentCardInfo()
{
    // Passes the member itself, not a copy: loadUi() keeps its address, and onChoice() later
    // compares that address to tell the two records apart.
    loadUi(m_curr);
}

// Puts the skill kept on the current card in front of the pending list, so the chooser offers old
// against new. With A kept, a pending [B] becomes [A, B], an empty list becomes [A], and [B, C, D]
// becomes [A, B, D], where C is overwritten. Pending comes back unchanged if it is not an object,
// or if the current card has no skills or no chosen one.
Json CardRebornCtrl::mergeKeptSkill(const Json& current, Json pending)
{
    if (readArray(current, "skill").empty() || !pending.is_object())
        return pending;
    const Json& kept = EquipSkillEntry::chosen(current);
    if (kept.is_null())
        return pending;
    Json& list = pending["skill"];
    if (!list.is_array() || list.empty()) {
        list = Json::array({kept});
        return pending;
    }
    // A copy, not a reference, because the next line overwrites this slot and push_back may move
    // the array's storage.
    const Json formerFirst = list[0];
    list[0] = kept;
    if (list.size() < 2)
        list.push_back(formerFirst);
    else
        list[1] = formerFirst;
    return pending;
}

void CardRebornCtrl::updateNextCardInfo()
{
    if (!m_curr.is_object() || !m_next.is_object())
        return;
    // Must run once per reply. Merging an already merged [A, B] with A kept would give [A, A] and
    // lose the new skill.
    m_next = mergeKeptSkill(m_curr, std::move(m_next));
    loadUi(m_next);
}

std::shared_ptr<engine::Node> CardRebornCtrl::createCardBaseInfoNode(engine::Size size, const Json& base)
{
    const GameSys& sys = gameSys();
    constexpr float kLine = 32;
    constexpr float kGap = 12;
    auto node = engine::Node::create<engine::Node>();
    node->setName("baseInfo");
    const Json& pairs = base.is_array() ? base : readArray(Json(), "");
    // Rows are 32 high with 12 between them, so three pairs need 96 + 24 = 120, and the loop
    // centres them at 104, 60 and 16 from the bottom. Zero pairs is handled apart because size() -
    // 1 would wrap around on an unsigned zero.
    const float height = pairs.empty() ? 0 : kLine * static_cast<float>(pairs.size()) + kGap * static_cast<float>(pairs.size() - 1);
    node->setContentSize({size.width, height});
    for (size_t i = 0; i < pairs.size(); ++i) {
        const float y = height - kLine / 2 - (kLine + kGap) * static_cast<float>(i);
        auto title = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "title"))), 32, sys.red1Color, 0);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(15, y);
        node->addChild(title);
        auto content = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "content"))), 32, sys.blackColor, 0);
        content->setName("baseContent" + std::to_string(i + 1));
        content->setAnchorPoint({0, 0.5f});
        content->setPosition(15 + title->getContentSize().width + 20, y);
        node->addChild(content);
    }
    return node;
}

// Throws away the old body and builds a new one from the record. The record must outlive the call,
// since its address stays in m_shown; both callers pass a member. A record that is not an object
// leaves the present body untouched.
void CardRebornCtrl::loadUi(const Json& record)
{
    if (!record.is_object())
        return;
    const GameSys& sys = gameSys();
    m_shown = &record;
    if (bodyNode)
        bodyNode->removeFromParent();
    bodyNode = engine::Node::create<engine::Node>();
    bodyNode->setName("bodyNode");
    bodyNode->setContentSize(bodyBackSize);
    centerContent->addChild(bodyNode, 1);

    topContentNode = engine::Node::create<engine::Node>();
    topContentNode->setName("topContentNode");
    topContentNode->setContentSize({bodyBackSize.width, kTopHeight});
    topContentNode->setPosition(0, bodyBackSize.height - 30 - kTopHeight);
    bodyNode->addChild(topContentNode);
    auto big = display::createBigCard(record);
    big->setName("bigCard");
    big->setScale(0.8f);
    big->setAnchorPoint({0, 0.5f});
    big->setPosition(40, kTopHeight / 2);
    topContentNode->addChild(big);

    const float panelX = bodyBackSize.width - 40 - kInfoPanel.width;
    auto panel = display::scale9ListBg3(kInfoPanel);
    panel->setPosition(panelX, kTopHeight - kInfoPanel.height + 17);
    topContentNode->addChild(panel);
    rightInfoNode = engine::Node::create<engine::Node>();
    rightInfoNode->setName("rightInfoNode");
    rightInfoNode->setContentSize(kInfoPanel);
    rightInfoNode->setPosition(panel->getPosition());
    topContentNode->addChild(rightInfoNode, 1);

    float y = kInfoPanel.height - 10;
    auto strip = display::scale9Dark2Bg({kInfoPanel.width - 20, 40});
    strip->setPosition(10, y - 40);
    rightInfoNode->addChild(strip);
    auto quality = display::newOutlinedLabel("卡牌品质 " + display::valueText(field(record, "apt")), 30, sys.blueColor, 2);
    quality->setName("qualityLabel");
    quality->setPosition(kInfoPanel.width / 2, y - 20);
    rightInfoNode->addChild(quality, 1);
    // From here y runs down the panel as a cursor: the strip's 40 plus a gap of 22 now, then the
    // height of the pairs plus another 22 for the divider.
    y -= 40 + 22;
    auto pairs = createCardBaseInfoNode(kInfoPanel, field(record, "base"));
    pairs->setPosition(0, y - pairs->getContentSize().height);
    rightInfoNode->addChild(pairs, 1);
    y -= pairs->getContentSize().height + 22;
    auto divider = engine::Sprite::create("uiHome/cardmessage_line.png", {kInfoPanel.width - 30, 4});
    // Stretches the line to the wanted width whatever the width of its picture; a width of zero
    // falls back to scale 1 to avoid a division by zero.
    divider->setScaleX(divider->getContentSize().width > 0 ? (kInfoPanel.width - 30) / divider->getContentSize().width : 1);
    divider->setPosition(kInfoPanel.width / 2, y);
    rightInfoNode->addChild(divider, 1);

    const Json& skills = field(record, "skill");
    if (skills.is_array()) {
        // With one skill or none there is nothing to choose, so the entry is shown directly. With
        // more, the skill area stays empty until the chooser calls back.
        if (skills.size() <= 1)
            createSkillInfoNode(skills, readInt(record, "selectedSkillIndex", 1));
        else
            createChoiceSkillNode(skills);
    }
    // Comes after the top area is placed, because the material panel takes its own height on the
    // page from topContentNode's position.
    createMaterialNode();
    createButtonNode();
}

// Draws one skill of the list in the info panel, replacing the one shown before. The index counts
// from 1, and anything lower is refused because the subtraction would wrap around in size_t. An
// entry without "ico" draws nothing and leaves the earlier block in place.
void CardRebornCtrl::createSkillInfoNode(const Json& skills, int index)
{
    if (!rightInfoNode || index < 1)
        return;
    const Json& entry = element(skills, static_cast<size_t>(index) - 1);
    if (!entry.is_object() || !has(entry, "ico"))
        return;
    const GameSys& sys = gameSys();
    m_skillId = field(entry, "skill_id");
    m_skillValue = field(entry, "skill_value");
    if (auto* old = rightInfoNode->getChildByName("skillInfo"))
        old->removeFromParent();
    auto node = engine::Node::create<engine::Node>();
    node->setName("skillInfo");
    node->setPosition(0, kInfoPanel.height - kSkillDrop - kSkillPicture.height);
    rightInfoNode->addChild(node, 1000);

    std::shared_ptr<engine::Node> picture;
    if (const std::string path = EquipSkillEntry::picture(entry); !path.empty())
        picture = engine::Sprite::create(path, kSkillPicture);
    else
        picture = engine::Node::create<engine::Node>();
    UIButtonOptions options;
    options.scaleAble = 0;
    // The handler captures the entry by value, so the tooltip still has its data after the records
    // have been replaced.
    auto button = UIButton::newButtonWithNode(picture, [this, entry](UIButton& tapped) {
        auto tips = engine::Node::create<PropsDetialView>(pageSize);
        tips->setName("skillTips");
        tips->setAnchorPoint({0, 0});
        addChild(tips, 10);
        tips->setData_RebornSkillView(entry);
        // The box is in the coordinates of the button's parent, so its lower right corner goes
        // through world space into those of the tooltip layer.
        const engine::Rect box = tapped.getBoundingBox();
        tips->setInfoNodePosition(tips->convertToNodeSpace(tapped.getParent()->convertToWorldSpace({box.maxX(), box.minY()})),
                                  box.size);
    }, options);
    button->setName("skillPicture");
    button->setPosition(20 + kSkillPicture.width / 2, kSkillPicture.height / 2);
    node->addChild(button);
    const float textX = 20 + kSkillPicture.width + 10;
    auto name = display::newOutlinedLabel(Json(display::nameText(field(entry, "name"))), 24, sys.yellowColor, 2);
    name->setName("skillName");
    name->setAnchorPoint({0, 1});
    name->setPosition(textX, kSkillPicture.height);
    node->addChild(name);
    auto content = display::newOutlinedLabel(field(entry, "content"), 24, sys.redColor2, 0);
    content->setName("skillContent");
    content->setDimensions({170, 55});
    content->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    content->setAnchorPoint({0, 1});
    content->setPosition(textX, kSkillPicture.height - name->getContentSize().height - 8);
    node->addChild(content);
}

void CardRebornCtrl::createChoiceSkillNode(const Json& skills)
{
    // The record is fixed when the chooser opens, because a later redraw may point m_shown at the
    // other one before the player picks. The skill list is copied into the handler for the same
    // reason.
    const Json* shown = m_shown;
    auto view = engine::Node::create<RebornSkillView>(pageSize, skills, [this, shown, skills](int index) {
        createSkillInfoNode(skills, index);
        onChoice(index, shown);
    });
    addChild(view, kChoiceZ);
}

void CardRebornCtrl::onChoice(int index, const Json* shown)
{
    const Json& kept = EquipSkillEntry::chosen(m_curr);
    const Json& list = shown ? readArray(*shown, "skill") : readArray(Json(), "");
    // Turns the index, which counts from 1, into an array position; 0 or a negative value is
    // treated as the first entry.
    const Json& taken = element(list, static_cast<size_t>(std::max(index, 1)) - 1);
    // Picking the skill the card already has needs no request.
    if (!EquipSkillEntry::sameSkill(kept, taken) && !m_busy) {
        Json params{{"status", 1}};
        params.update(key());
        params["skill_id"] = field(taken, "skill_id");
        sendBusy("equipresetopt", engine::weakly(this, [](CardRebornCtrl& self, const Json&) {
            self.m_changed = true;
        }), params);
    }
    // The addresses tell which record the chooser was opened for. The index is noted there at
    // once, without waiting for the reply, and reroll() carries it along when the pending record
    // becomes the current one.
    if (shown == &m_next && m_next.is_object())
        m_next["selectedSkillIndex"] = index;
    else if (shown == &m_curr && m_curr.is_object())
        m_curr["selectedSkillIndex"] = index;
}

void CardRebornCtrl::createMaterialNode()
{
    const GameSys& sys = gameSys();
    currentMaterialNode = engine::Node::create<engine::Node>();
    currentMaterialNode->setName("currentMaterialNode");
    currentMaterialNode->setContentSize(kMaterialPanel);
    const float top = topContentNode->getPosition().y - 60;
    currentMaterialNode->setPosition((bodyBackSize.width - kMaterialPanel.width) / 2, top - kMaterialPanel.height);
    bodyNode->addChild(currentMaterialNode);
    auto panel = display::scale9DarkBg(kMaterialPanel);
    currentMaterialNode->addChild(panel);

    const float left = 26;
    auto line = engine::Sprite::create("uiHome/line_gold.png", {600, 4});
    line->setScaleX(line->getContentSize().width > 0 ? 600 / line->getContentSize().width : 1);
    line->setPosition(kMaterialPanel.width / 2, kMaterialPanel.height - 45);
    currentMaterialNode->addChild(line, 1);
    auto heading = display::newOutlinedLabel(langCN("langCN1001043"), 22, sys.yellowColor, 2);
    heading->setAnchorPoint({0, 0});
    heading->setPosition(left, kMaterialPanel.height - 40);
    currentMaterialNode->addChild(heading, 1);

    if (m_money.is_object()) {
        const int kind = readInt(m_money, "money_type", 1);
        auto owned = display::newOutlinedLabel(langCN("langCN1001044"), 28, sys.yellowColor, 0);
        owned->setAnchorPoint({0, 0.5f});
        // Negative heights put the balance and price row below the panel's lower edge, outside the
        // dark background.
        owned->setPosition(left, -30);
        currentMaterialNode->addChild(owned, 1);
        auto balance = display::newMoney1Node(field(USER_DATA(), "v_money1"), 5, 28, kind);
        balance->setName("balanceNode");
        balance->setPosition(left + owned->getContentSize().width + 5, -45);
        currentMaterialNode->addChild(balance, 1);
        auto cost = display::newOutlinedLabel(langCN("langCN1001045"), 28, sys.yellowColor, 0);
        cost->setAnchorPoint({0, 0.5f});
        cost->setPosition(kMaterialPanel.width / 2 + 20, -30);
        currentMaterialNode->addChild(cost, 1);
        auto price = display::newMoney1Node(field(m_money, "need_money"), 5, 28, kind);
        price->setName("priceNode");
        price->setPosition(kMaterialPanel.width / 2 + 20 + cost->getContentSize().width + 5, -45);
        currentMaterialNode->addChild(price, 1);
    }

    float x = left;
    int n = 0;
    // Stands in when the reply has no material array, so the loop runs zero times; being static,
    // it outlives the reference the loop holds.
    static const Json kNoMaterials = Json::array();
    for (const Json& material : m_needStuff.is_array() ? m_needStuff : kNoMaterials) {
        ++n;
        // The material is copied into the handler because m_needStuff is replaced by the next
        // reply.
        auto face = FaceButton::create(material, [this, material](UIButton&) { materialTap(material); });
        face->setName("material" + std::to_string(n));
        face->setPosition(x + FaceButton::kSide / 2, kMaterialPanel.height - 60 - FaceButton::kSide / 2);
        currentMaterialNode->addChild(face, 1);
        auto name = display::newOutlinedLabel(Json(display::nameText(field(material, "name"))), 22, display::nickNameColor(field(material, "sort")), 2);
        name->setPosition(FaceButton::kSide / 2, -14);
        face->addChild(name, 2);
        if (has(material, "num") && has(material, "need_num")) {
            const int num = readInt(material, "num");
            const int need = readInt(material, "need_num");
            char text[48];
            std::snprintf(text, sizeof text, "%d/%d", num, need);
            // Owning exactly enough counts as enough: 5/5 is yellow, 3/5 is red.
            auto count = display::newOutlinedLabel(text, 24, need <= num ? sys.yellowColor : kPureRed, 2);
            count->setName("countLabel");
            count->setAnchorPoint({1, 0});
            count->setPosition(FaceButton::kSide - 4, 4);
            face->addChild(count, 3);
        }
        x += FaceButton::kSide + kMaterialGap;
    }
}

void CardRebornCtrl::materialTap(const Json& material)
{
    if (m_busy)
        return;
    // The reply's data is not used here; the request goes through sendBusy so that repeated taps
    // are ignored until it ends.
    sendBusy("stuff_from", [](const Json&) {}, Json{{"cid", field(material, "cid")}, {"type", field(material, "type")}});
}

void CardRebornCtrl::createButtonNode()
{
    const GameSys& sys = gameSys();
    CaptionOptions caption;
    caption.label = langCN("langCN1001331");
    rerollButton = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { reroll(); });
    rerollButton->setName("rerollButton");
    rerollButton->setPosition(bodyBackSize.width / 2, 40 + rerollButton->getContentSize().height / 2);
    bodyNode->addChild(rerollButton, 2);
}

void CardRebornCtrl::reroll()
{
    m_skillId = Json();
    m_skillValue = Json();
    if (m_busy)
        return;
    // The pending card becomes the current one, so the next reply is merged with the skill chosen
    // on it. m_next is then emptied: if the request fails, another press finds no pending record
    // and keeps m_curr as it is.
    if (m_next.is_object()) {
        m_curr = m_next;
        m_next = Json();
    }
    sendBusy("equiplevelup", engine::weakly(this, [](CardRebornCtrl& self, const Json& data) {
                 if (!self.isFreed())
                     self.onRolled(data);
             }),
             key());
}

// Leaves m_curr alone, since reroll() has already moved it forward. Price and materials are stored
// before the redraw that shows them, and without a pending record in the reply the old body stays.
void CardRebornCtrl::onRolled(const Json& data)
{
    m_next = field(data, "next");
    m_money = field(data, "money");
    m_needStuff = field(data, "need_stuff");
    updateNextCardInfo();
}
