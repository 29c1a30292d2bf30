/*
 * Runs the level-up screen: materials are picked, their effect is previewed locally, and the
 * server does the upgrade. init builds the frame and sends `cardUpdateInfo`; onInfo stores the
 * card, materials and level table and draws the card. Taps and autoAdd change m_picks, the indices
 * into m_stuff, together with each material's `selectedState`; the two must agree, since totals
 * use the first and check marks the second. refreshPreview then recomputes the labels. upgrade
 * sends the picked bids, and onUpgraded drops the picks before storing the new list.
 */
#include "app/cards/UpgradeCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/cards/CardDetailCtrl.h"
#include "app/cards/LevelUpRow.h"
#include "app/cards/UpgradeCell.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/IconTextNode.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kMissingBound = 0.1;             // a level bound the table leaves out
const std::string kValueKey = "valueKey";

std::shared_ptr<IconTextNode> coinRow(const Json& value)
{
    IconTextOptions options;
    options.fontSize = 23;
    options.color = gameSys().blackColor;
    options.padding = -8;
    options.imageScale = 0.6f;
    return display::iconText("uiHome/ico_money_1.png", Json(display::valueText(value)), options);
}

}  // namespace

UpgradeCtrl::UpgradeCtrl(engine::Size size, Json key) : m_size(size), m_key(std::move(key)) {}

std::shared_ptr<UpgradeCtrl> UpgradeCtrl::live()
{
    return AppContext::get().live().get<UpgradeCtrl>();
}

int UpgradeCtrl::cap() const
{
    return CardDetailCtrl::levelCap(m_card);
}

// Climbs from one level below the given one while total exceeds the row's exp, so a total equal to
// a row's exp still belongs to that level. With exp 100, 250 and 500 in rows 1 to 3, level 2 and
// total 300, it starts at 1, passes 100 and 250, and stops at 3; a total of 250 stops at 2. A
// missing row ends the climb.
int UpgradeCtrl::getCurrentLevelWithArray(const Json& table, int level, double total, int cap)
{
    int current = level > 2 ? level - 1 : 1;   // max(level - 1, 1), with no overflow below the lowest int
    for (;;) {
        const auto row = LevelUpRow::of(table, current);
        if (!row || total <= row->exp.value_or(0))
            break;
        ++current;
        // The cap limits the climb, not the start: if the first row is missing or already holds
        // the total, the starting level comes back unchanged.
        if (current >= cap) {
            current = cap;
            break;
        }
    }
    return current;
}

double UpgradeCtrl::getAllSelectedItemExpValue() const
{
    double sum = 0;
    // The indices are looked up in the current m_stuff, so they mean something only for the list
    // they were picked from.
    for (const size_t index : m_picks)
        sum += readNumber(element(m_stuff, index), "exp");
    return sum;
}

// Places total between the exp of the row before and the exp of this row: with 100 and 250, a
// total of 175 gives 75 * 100 / 150 = 50.
int UpgradeCtrl::barPercent(const Json& table, int level, double total)
{
    const auto upper = LevelUpRow::of(table, level);
    auto lower = LevelUpRow::of(table, level - 1);
    // With no row before, as at the start of the table, both bounds become equal and the bar shows
    // the plain share of this row's exp: 40 of 100 is 40.
    if (!lower)
        lower = upper;
    const double e1 = upper ? upper->exp.value_or(kMissingBound) : kMissingBound;
    const double e0 = lower ? lower->exp.value_or(kMissingBound) : kMissingBound;
    double percent = 0;
    // Equal bounds would divide by zero here; if both are 0 the percentage stays 0.
    if (e1 != e0)
        percent = (total - e0) * 100 / (e1 - e0);
    else if (e1 != 0)
        percent = total * 100 / e1;
    // Bounds out of step with the total would run the bar past either end.
    return static_cast<int>(std::clamp(std::floor(percent), 0.0, 100.0));
}

// Asks whether one more point of experience would carry the card past its cap. The climb is
// allowed up to c + 1, or it could never report a level above c. With cap 10 and exp 1000 in row
// 10, a total of 999 tests 1000 and is not full, while 1000 tests 1001, reaches 11 and is full.
bool UpgradeCtrl::isFull() const
{
    const double total = getAllSelectedItemExpValue() + readNumber(m_card, "exp") + 1;
    const int c = cap();
    if (c == std::numeric_limits<int>::max())
        return false;   // no level lies beyond the largest
    return getCurrentLevelWithArray(m_levels, readInt(m_card, "level"), total, c + 1) > c;
}

void UpgradeCtrl::init()
{
    BaseCtrl::init();
    // live() finds the screen through this registration, which freeCustomData takes back.
    AppContext::get().live().hold(std::static_pointer_cast<UpgradeCtrl>(shared_from_this()));
    setContentSize(m_size);
    setBackgroundImage("uiHome/list_bg1.png");

    const display::CommonHead head = display::addCommonHead(
        this, langCN("langCN1001187"), [](engine::PictureButton&) { AppContext::get().frame().popCtrl(); },
        engine::Vec2{m_size.width / 2, m_size.height});
    m_headHeight = head.size.height;

    // Stays empty until the first reply, when initCurrentCardInfo fills it.
    topContent = engine::Node::create<engine::Node>();
    topContent->setName("topContent");
    topContent->setContentSize({m_size.width, kTopHeight});
    topContent->setPosition(0, m_size.height - m_headHeight - kTopHeight);
    addChild(topContent);

    // On a screen too short for the head and top part the height stops at 0 instead of going
    // negative; the panel and list sizes below are held the same way.
    const float centerHeight = std::max(0.f, m_size.height - m_headHeight - kTopHeight);
    centerContent = engine::Node::create<engine::Node>();
    centerContent->setName("centerContent");
    centerContent->setContentSize({m_size.width, centerHeight});
    addChild(centerContent);

    // The 140 left under the panel is the room for the buttons and coin rows of initBottomUI.
    const engine::Size panelSize{m_size.width - 44, std::max(0.f, centerHeight - 140)};
    auto panel = display::scale9DarkBg(panelSize);
    panel->setOpacity(204);
    panel->setPosition(22, centerHeight - panelSize.height);
    centerContent->addChild(panel);

    const engine::Size listSize{panelSize.width - 8, std::max(0.f, panelSize.height - 6)};
    tableView = engine::TableView::create(std::static_pointer_cast<UpgradeCtrl>(shared_from_this()), listSize);
    tableView->setName("materialList");
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView->setPosition((m_size.width - listSize.width) / 2, centerHeight - 3 - listSize.height);
    centerContent->addChild(tableView);
    tableView->reloadData();

    // Built before the request goes out, because onUpgraded and refreshPreview write to the coin
    // rows without testing them.
    initBottomUI(m_size);
    sendRequest("cardUpdateInfo", &UpgradeCtrl::onInfo,
                Json{{"type", field(m_key, "type")}, {"bid", field(m_key, "bid")}});
}

void UpgradeCtrl::freeCustomData()
{
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

std::shared_ptr<engine::Node> UpgradeCtrl::updateInfoNode(engine::Size size, const Json& base)
{
    const GameSys& sys = gameSys();
    auto node = engine::Node::create<engine::Node>();
    node->setName("infoNode");
    node->setContentSize(size);
    const Json pairs = base.is_array() ? base : Json::array();
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Rows run down from the top, 35 apart: in the 156 high panel they sit at 129, 94, 59 and
        // 24, so a fifth would fall below its edge.
        const float y = size.height - 27 - 35 * static_cast<float>(i);
        auto title = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "title"))), 26, sys.red1Color, 0);
        title->setPosition(40, y);
        node->addChild(title);
        auto content = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "content"))), 26, sys.blackColor, 0);
        content->setAnchorPoint({0, 0.5f});
        content->setPosition(90, y);
        node->addChild(content);
        auto preview = display::newOutlinedLabel("", 26, sys.green1Color, 0);
        // Names count from 1, and previewLabel looks the labels up by the same numbers. The text
        // stays empty until refreshPreview has a gain to show.
        preview->setName(kValueKey + std::to_string(i + 1));
        preview->setAnchorPoint({0, 0.5f});
        preview->setPosition(230, y);
        node->addChild(preview);
    }
    return node;
}

engine::Label* UpgradeCtrl::previewLabel(size_t position) const
{
    // Callers must expect null, also for a position without a row, since the level table may list
    // more values than the card has rows.
    if (!infoNode)
        return nullptr;
    return dynamic_cast<engine::Label*>(infoNode->getChildByName(kValueKey + std::to_string(position)));
}

void UpgradeCtrl::initCurrentCardInfo(const Json& card, engine::Size size)
{
    const GameSys& sys = gameSys();
    // The whole top part is redrawn, so every member label set below is replaced in the same call.
    // refreshPreview tests only levelLalbel and takes the others as present.
    topContent->removeAllChildren();
    auto big = display::createBigCard(card);
    big->setName("bigCard");
    big->setScale(0.6f);
    big->setAnchorPoint({0, 0.5f});
    big->setPosition(30, size.height / 2);
    topContent->addChild(big);
    // The content size does not include the scale, hence the factor: a card 400 wide takes 240,
    // and the text starts at 30 + 240 + 20 = 290.
    const float x0 = 30 + big->getContentSize().width * 0.6f + 20;

    levelLalbel = display::newOutlinedLabel("LV " + std::to_string(readInt(card, "level")) + "/" +
                                                std::to_string(cap()),
                                            29, sys.yellowColor, 2, sys.fontBold);
    levelLalbel->setName("levelLalbel");
    levelLalbel->setAnchorPoint({0, 1});
    levelLalbel->setPosition(x0, size.height - 30);
    topContent->addChild(levelLalbel);
    addlevelLalbel = display::newOutlinedLabel("", 29, sys.greenColor, 2, sys.fontBold);
    addlevelLalbel->setName("addlevelLalbel");
    addlevelLalbel->setAnchorPoint({0, 1});
    addlevelLalbel->setPosition(x0 + levelLalbel->getContentSize().width + 30, size.height - 30);
    topContent->addChild(addlevelLalbel);
    nickName = display::newOutlinedLabel(Json(display::nameText(field(card, "name"))), 28, display::nickNameColor(field(card, "sort")));
    nickName->setName("nickName");
    nickName->setAnchorPoint({1, 1});
    nickName->setPosition(size.width - 30, size.height - 30);
    topContent->addChild(nickName);

    levelProgressNode = display::creaeProgress("uiHome/up_load_0.png", "uiHome/up_load_1.png");
    levelProgressNode->setName("levelProgressNode");
    levelProgressNode->setAnchorPoint({0, 1});
    levelProgressNode->setPosition(x0, size.height - 80);
    // The first drawing uses the rate sent with the card; barPercent takes over once picks change.
    levelProgressNode->progress->setPercentage(static_cast<float>(readNumber(card, "exp_rate")));
    topContent->addChild(levelProgressNode);

    const engine::Size listPanel{std::max(0.f, size.width - 33 - x0), 156};
    auto panel = display::scale9ListBg3(listPanel);
    panel->setPosition(x0, 20);
    topContent->addChild(panel);
    infoNode = updateInfoNode(listPanel, field(card, "base"));
    infoNode->setPosition(x0, 20);
    topContent->addChild(infoNode, 1);
}

void UpgradeCtrl::initBottomUI(engine::Size size)
{
    const GameSys& sys = gameSys();
    CaptionOptions caption;
    caption.label = langCN("langCN1001187");
    upgradeButton = display::createLabelButton(sys.btnBigLongRed, caption, [this](UIButton&) { upgrade(); });
    upgradeButton->setName("upgradeButton");
    const engine::Size buttonSize = upgradeButton->getContentSize();
    upgradeButton->setPosition(size.width / 2, 40 + buttonSize.height / 2);
    centerContent->addChild(upgradeButton);

    // Below the required level the button is not created at all. The user data may set that level,
    // with kDefaultAutoAddLevel as the fallback.
    if (readInt(USER_DATA(), "v_level") >= readInt(USER_DATA(), "autoAddLevel", kDefaultAutoAddLevel)) {
        CaptionOptions autoCaption;
        autoCaption.label = langCN("langCN1001303");
        autoAddButton =
            display::createLabelButton(sys.btnBigLongYellow, autoCaption, [this](UIButton&) { autoAdd(); });
        autoAddButton->setName("autoAddButton");
        const float width = autoAddButton->getContentSize().width;
        // Leaves a gap of 20 to the left of the upgrade button: at width 640, with buttons 200 and
        // 180 wide, the centre is 320 - 100 - 20 - 90 = 110.
        autoAddButton->setPosition(size.width / 2 - buttonSize.width / 2 - 20 - width / 2, 40 + buttonSize.height / 2);
        centerContent->addChild(autoAddButton);
    }

    moeny1Title = display::newOutlinedLabel(langCN("langCN1001045"), 23, sys.red1Color, 0);
    moeny1Title->setPosition(size.width - 210, 100);
    centerContent->addChild(moeny1Title);
    moneyNode1 = coinRow(0);
    moneyNode1->setName("moneyNode1");
    moneyNode1->setPosition(size.width - 210 + 70, 80);
    centerContent->addChild(moneyNode1);

    auto owned = display::newOutlinedLabel(langCN("langCN1001189"), 23, sys.red1Color, 0);
    owned->setPosition(size.width - 210, 69);
    centerContent->addChild(owned);
    moneyNode2 = coinRow(readNumber(USER_DATA(), "v_money1"));
    moneyNode2->setName("moneyNode2");
    moneyNode2->setPosition(size.width - 210 + 70, 49);
    centerContent->addChild(moneyNode2);
}

// Takes over only the keys the reply carries, so one without `levelup_info` keeps the earlier
// table. It does not touch m_picks, whose indices would then point into a different list.
void UpgradeCtrl::takeReply(const Json& data)
{
    if (has(data, "card_info"))
        m_card = field(data, "card_info");
    if (has(data, "stuff_list"))
        m_stuff = readArray(data, "stuff_list");
    if (has(data, "levelup_info"))
        m_levels = readObject(data, "levelup_info");
    if (has(data, "limit_msg"))
        m_fullMessage = readString(data, "limit_msg");
}

void UpgradeCtrl::onInfo(const Json& data)
{
    // A reply can arrive after the screen was freed, when its nodes must no longer be used.
    if (isFreed())
        return;
    takeReply(data);
    initCurrentCardInfo(m_card, {m_size.width, kTopHeight});
    reloadList();
}

void UpgradeCtrl::onUpgraded(const Json& data)
{
    if (isFreed())
        return;
    // Picks go before takeReply, as they index the old list. The flags are cleared too, because a
    // reply without `stuff_list` keeps the old materials, which would otherwise still show as
    // checked.
    m_picks.clear();
    for (Json& material : m_stuff)
        if (material.is_object())
            material["selectedState"] = false;
    takeReply(data);
    moneyNode1->textLabel->setString("0");
    moneyNode2->textLabel->setString(display::valueText(readNumber(USER_DATA(), "v_money1")));
    // Redrawing also empties the gain labels, so no refreshPreview is needed here.
    initCurrentCardInfo(m_card, {m_size.width, kTopHeight});
    reloadList();
    if (auto* runtime = engine::Runtime::instance()) {
        runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail);
        runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList, std::string("1"));
    }
}

void UpgradeCtrl::reloadList()
{
    tableView->reloadData(true);
}

void UpgradeCtrl::toast(const std::string& text)
{
    // With no running scene there is nothing to show the message on, and it is dropped.
    auto* runtime = engine::Runtime::instance();
    if (!runtime || !runtime->getRunningScene())
        return;
    AlertView::create({{"message", text}}, {}, AlertView::kTextToast)->show(runtime->getRunningScene());
}

void UpgradeCtrl::refreshPreview()
{
    if (!levelLalbel)
        return;                                   // nothing drawn before the first reply
    const int c = cap();
    // The price is per material, whatever its experience: 500 for each of 3 picks shows 1500.
    moneyNode1->textLabel->setString(
        display::valueText(readNumber(m_card, "need_money1") * static_cast<double>(m_picks.size())));
    const double total = getAllSelectedItemExpValue() + readNumber(m_card, "exp");
    const int level = readInt(m_card, "level");
    // Here the climb ends at the cap itself, so the preview does not show the level beyond it that
    // isFull tests for.
    const int reached = getCurrentLevelWithArray(m_levels, level, total, c);
    int percent = barPercent(m_levels, reached, total);
    const size_t rows = readArray(m_card, "base").size();
    if (reached <= level || m_picks.empty()) {
        for (size_t i = 1; i <= rows; ++i)
            if (auto* label = previewLabel(i))
                label->setString("");
        // Without a level gained, the bar does not fall below the rate sent with the card, even if
        // the local table gives less.
        percent = std::max(percent, static_cast<int>(readNumber(m_card, "exp_rate")));
        levelLalbel->setString("LV " + std::to_string(level) + "/" + std::to_string(c));
        addlevelLalbel->setString("");
    } else {
        levelLalbel->setString("LV " + std::to_string(std::max(reached, level)) + "/" + std::to_string(c));
        // A card of level 5 that would reach 7 shows 7 as its level and "+2" beside it.
        addlevelLalbel->setString("+" + std::to_string(reached - level));
        const auto row = LevelUpRow::of(m_levels, reached);
        const Json up = row ? row->up : Json::array();
        // Values pair with the card's `base` rows by position alone; an absent one shows as 0.
        for (size_t i = 0; i < up.size(); ++i)
            if (auto* label = previewLabel(i + 1))
                label->setString(display::valueText(isAbsent(up[i]) ? Json(0) : up[i]));
    }
    // The level text changes width, for example from 9 to 10, so the gain is moved to stay 30
    // behind it.
    addlevelLalbel->setPosition(levelLalbel->getPosition().x + levelLalbel->getContentSize().width + 30,
                                levelLalbel->getPosition().y);
    levelProgressNode->progress->setPercentage(static_cast<float>(percent));
}

void UpgradeCtrl::itemClick(UIButton& item)
{
    const int position = item.getTag();
    AppContext::get().frame().netDataRequestFinish("shengjisecell" + std::to_string(position));
    // Tags count from 1, so 0 and anything past the list are refused before the tag becomes an
    // index.
    if (position < 1 || !m_stuff.is_array() || static_cast<size_t>(position) > m_stuff.size())
        return;
    const size_t index = static_cast<size_t>(position) - 1;
    Json& material = m_stuff[index];
    if (!material.is_object())
        return;
    const bool picked = !readBool(material, "selectedState");
    // The limits are tested only when adding, so a pick can be taken back even when the card is
    // full. The experience limit comes first, and its message wins when both are reached.
    if (picked) {
        if (isFull()) {
            toast(m_fullMessage.empty() ? langCN("langCN1001188") : m_fullMessage);
            return;
        }
        if (m_picks.size() >= kMaxPicks) {
            toast(langCN("langCN1001190"));
            return;
        }
        m_picks.push_back(index);
    } else {
        m_picks.erase(std::remove(m_picks.begin(), m_picks.end(), index), m_picks.end());
    }
    // Stored in m_stuff itself, so the mark survives when the row is recycled and built again.
    material["selectedState"] = picked;
    // Only the tapped item changes, so its mark is switched in place without a list reload.
    if (auto* check = item.getChildByName("stateSprite"))
        check->setVisible(picked);
    refreshPreview();
}

// Adds materials in list order on top of the picks already made, up to kMaxPicks. isFull is asked
// again before each one with the picks so far, so the last one added may overshoot the cap, but
// none follows it.
void UpgradeCtrl::autoAdd()
{
    if (!m_stuff.is_array() || m_stuff.empty())
        return;
    for (size_t i = 0; i < m_stuff.size(); ++i) {
        if (m_picks.size() >= kMaxPicks)
            break;
        Json& material = m_stuff[i];
        if (!material.is_object() || readBool(material, "selectedState") || isFull())
            continue;
        material["selectedState"] = true;
        m_picks.push_back(i);
    }
    refreshPreview();
    // Marks may have changed on many rows, so the items are rebuilt from their flags.
    reloadList();
}

void UpgradeCtrl::upgrade()
{
    if (m_picks.empty()) {
        toast(langCN("langCN1001149"));
        return;
    }
    std::string stuff;
    // Bids are joined in the order of picking, not of the list: picking 12 and then 7 sends
    // "12,7".
    for (const size_t index : m_picks) {
        if (!stuff.empty())
            stuff += ",";
        stuff += toText(field(element(m_stuff, index), "bid"));
    }
    // A missing type or bid goes out as empty text. The picks stay in place until onUpgraded
    // clears them.
    sendRequest("cardDoUpgrade", &UpgradeCtrl::onUpgraded,
                Json{{"type", has(m_card, "type") ? field(m_card, "type") : Json("")},
                     {"bid", has(m_card, "bid") ? field(m_card, "bid") : Json("")},
                     {"stuff", stuff}});
}

size_t UpgradeCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    // Two materials share a row, rounded up: 5 materials make 3 rows, the last with only a left
    // item.
    return m_stuff.is_array() ? (m_stuff.size() + 1) / 2 : 0;
}

engine::Size UpgradeCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, UpgradeCell::kHeight};
}

std::shared_ptr<engine::TableViewCell> UpgradeCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<UpgradeCell>(table.dequeueCell());
    // A new row is made when the table has none to reuse; a reused one keeps its size and gets new
    // items below.
    if (!cell) {
        cell = UpgradeCell::create();
        cell->setContentSize(cellSizeForTable(table, idx));
    }
    // The weak binding keeps the buttons from holding the screen alive through their handler.
    const auto handler = engine::weakly(this, [](UpgradeCtrl& self, UIButton& item) { self.itemClick(item); });
    const std::weak_ptr<engine::Node> bounding = tableView;
    // Row 2 shows indices 4 and 5 under tags 5 and 6, and itemClick takes the 1 off again.
    const size_t left = 2 * idx;
    cell->setleftItem(element(m_stuff, left), handler, static_cast<int>(left + 1), bounding);
    cell->setRightItem(element(m_stuff, left + 1), handler, static_cast<int>(left + 2), bounding);
    return cell;
}
