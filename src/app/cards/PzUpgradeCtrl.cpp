/*
 * Shows one card with its quality, stats and two priced paths, and sends the path the player taps
 * to the server. init builds the bars and an empty contentView and asks for the card; onInfo then
 * fills contentView through initPzUpgrade, which stores the labels and price nodes that change
 * later. A tap goes through upgrade to onRaised, where refreshData writes the new values into
 * those stored nodes. m_changed records that a raise was answered, so that freeCustomData sends
 * the refresh events.
 */
#include "app/cards/PzUpgradeCtrl.h"

#include "app/cards/GrowthScreenParts.h"
#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>

namespace {

constexpr engine::Size kListPanel{330, 270};
constexpr engine::Size kQualityPlate{330, 120};
constexpr float kFrameHeight = 388;
constexpr float kFrameGap = 10;                   // at the least, between the quality plate and the frame
constexpr float kColumnOffset = 160;
constexpr engine::Size kPathButton{200, 200};

// The two paths' buttons.
struct PathRow {
    int tag;
    const char* key;
    const char* normal;
    const char* pressed;
};
// addPath picks a row by position, 0 for left and 1 for right, so the order here must stay.
constexpr std::array kPaths{
    PathRow{PzUpgradeCtrl::kLeftPath, "left", "uiHome/btn_jp_1_0.png", "uiHome/btn_jp_1_1.png"},
    PathRow{PzUpgradeCtrl::kRightPath, "right", "uiHome/btn_jp_2_0.png", "uiHome/btn_jp_2_1.png"},
};

std::string qualityText(const Json& card)
{
    return langCN("langCN1001125") + display::valueText(field(card, "apt"));
}

}  // namespace

// `card` serves the first request alone; raises take their key from the reply to it.
PzUpgradeCtrl::PzUpgradeCtrl(engine::Size size, Json card) : m_size(size), m_card(std::move(card)) {}

std::shared_ptr<PzUpgradeCtrl> PzUpgradeCtrl::live()
{
    return AppContext::get().live().get<PzUpgradeCtrl>();
}

void PzUpgradeCtrl::init()
{
    BaseCtrl::init();
    // Makes this the screen that live() returns, until freeCustomData withdraws it.
    AppContext::get().live().hold(std::static_pointer_cast<PzUpgradeCtrl>(shared_from_this()));
    setContentSize(m_size);
    setBackgroundView(engine::Vec2{m_size.width / 2, m_size.height / 2});

    const GrowthScreenParts::Heads heads = GrowthScreenParts::addHeads(*this, m_size, Json(langCN("langCN1001127")));
    topBar = heads.topBar;

    // What the two bars leave, held at zero for a window lower than the bars.
    const engine::Size area{m_size.width, std::max(0.f, m_size.height - heads.height)};
    contentView = engine::Node::create<engine::Node>();
    contentView->setName("contentView");
    contentView->setContentSize(area);
    addChild(contentView, 10);
    // Sent once contentView exists, because onInfo clears and fills it.
    sendRequest("card_upapt_info", &PzUpgradeCtrl::onInfo, GrowthScreenParts::keyOf(m_card));
    if (GrowthScreenParts::shortScreen()) {
        // The scale sits on the container, so the children onInfo adds later shrink with it. The
        // anchor keeps the middle of the top edge fixed, 80 below the top of the area.
        contentView->setScale(0.8f);
        contentView->setAnchorPoint({0.5f, 1});
        contentView->setPosition(area.width / 2, area.height - 80);
    }
}

void PzUpgradeCtrl::freeCustomData()
{
    AppContext::get().live().forget(this);
    // m_changed goes by reference and is cleared there, so the refresh events are not repeated if
    // this runs again.
    GrowthScreenParts::leave(topBar, m_changed);
    BaseCtrl::freeCustomData();
}

void PzUpgradeCtrl::onInfo(const Json& data)
{
    // A reply can arrive after the screen was freed, when there is nothing left to fill.
    if (isFreed())
        return;
    m_cardInfo = readObject(data, "card_info");
    contentView->removeAllChildren();
    if (!has(data, "card_info"))
        return;                                   // nothing to build from
    initPzUpgrade(contentView->getContentSize(), m_cardInfo);
}

void PzUpgradeCtrl::initPzUpgrade(engine::Size size, const Json& card)
{
    const GameSys& sys = gameSys();
    // Emptied before a rebuild, because refreshData matches labels to `base` by index and
    // leftovers would shift the pairing.
    m_valueLabels.clear();
    const float half = size.height / 2;

    // The upper half: the big card, scaled to the half, and the panels at its right.
    auto big = display::createBigCard(card);
    big->setName("bigCard");
    const float cardHeight = big->getContentSize().height;
    // Shrinks a tall card but never enlarges a low one. With a content height of 1000 the half is
    // 500, so a card 940 high is scaled by 470 / 940 = 0.5; hung 20 below the top, it ends at 510,
    // 10 above the half.
    if (cardHeight > half - 30)
        big->setScale((half - 30) / cardHeight);
    big->setAnchorPoint({0, 1});
    big->setPosition(30, size.height - 20);
    contentView->addChild(big);
    const float right = size.width - 30 - kListPanel.width;
    const float panelTop = size.height - 40;

    auto panel = display::scale9ListBg3(kListPanel);
    panel->setPosition(right, panelTop - kListPanel.height);
    contentView->addChild(panel);
    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", {200, 50});
    plate->setScaleX(1.3f);
    plate->setPosition(right + kListPanel.width / 2, panelTop - 35);
    contentView->addChild(plate, 1);
    auto name = display::newOutlinedLabel(Json(display::nameText(field(card, "name"))), 35, display::nickNameColor(field(card, "sort")), 2);
    name->setName("nameLabel");
    name->setPosition(right + kListPanel.width / 2, panelTop - 35);
    contentView->addChild(name, 2);
    auto divider = engine::Sprite::create("uiHome/cardmessage_line.png", {300, 4});
    divider->setPosition(right + kListPanel.width / 2, panelTop - 70);
    contentView->addChild(divider, 1);
    const Json& pairs = readArray(card, "base");
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Rows are 42 apart and start 100 below panelTop, under the divider at 70; the third row
        // sits at 184.
        const float y = panelTop - 100 - 42 * static_cast<float>(i);
        auto title = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "title"))), 30, sys.red1Color, 0);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(right + 20, y);
        contentView->addChild(title, 1);
        auto content = display::newOutlinedLabel(Json(display::nameText(field(pairs[i], "content"))), 30, sys.blackColor, 0);
        content->setName("statValue" + std::to_string(i + 1));
        content->setAnchorPoint({0, 0.5f});
        // Each value starts 20 after the measured width of its own title, so the values do not
        // line up in a column.
        content->setPosition(right + 20 + title->getContentSize().width + 20, y);
        contentView->addChild(content, 1);
        m_valueLabels.push_back(content);
    }

    // Decides where the path frame goes. At a content height of 1000 the plate spans 680 to 560,
    // so the frame keeps to the half, 500. At 800 it spans 480 to 360, and the frame drops from
    // 400 to 350. The two rules meet at a height of 900.
    const float plateTop = panelTop - kListPanel.height - 10;
    auto qualityPlate = engine::Sprite::create("uiHome/ts_sbg.png", kQualityPlate);
    qualityPlate->setAnchorPoint({0, 1});
    qualityPlate->setPosition(right, plateTop);
    contentView->addChild(qualityPlate);
    pzLabel = display::newOutlinedLabel(qualityText(card), 30, sys.blueColor, 2);
    pzLabel->setName("pzLabel");
    pzLabel->setPosition(right + kQualityPlate.width / 2, plateTop - 40);
    contentView->addChild(pzLabel, 1);
    auto maximum = display::newOutlinedLabel(langCN("langCN1001126") + display::valueText(field(card, "apt_max")), 22,
                                             sys.redColor2, 2);
    maximum->setName("aptMaxLabel");
    maximum->setAnchorPoint({1, 0.5f});
    maximum->setPosition(right + kQualityPlate.width - 15, plateTop - 85);
    contentView->addChild(maximum, 1);

    // The lower half: the frame with the two paths, its top at the half, or lower where
    // the quality plate reaches below the half (a short window), so that the plate's texts
    // stay clear of the paths'.
    const float frameTop = std::min(half, plateTop - kQualityPlate.height - kFrameGap);
    auto frame = engine::Sprite::create("uiHome/ts_bg.png", {size.width - 85, kFrameHeight});
    frame->setAnchorPoint({0.5f, 1});
    frame->setPosition(size.width / 2, frameTop);
    contentView->addChild(frame);
    leftMoneyNode = addPath(readObject(card, "left"), kLeftPath, size.width / 2 - kColumnOffset, frameTop, false);
    rightMoneyNode = addPath(readObject(card, "right"), kRightPath, size.width / 2 + kColumnOffset, frameTop, true);
}

// Builds one path's column downwards from frameTop: the description at 40, the button with its
// title on top at 170, and the price at 310, within the frame's 388. Returns the price node, the
// one part of a path that refreshData rewrites.
std::shared_ptr<MoneyNode> PzUpgradeCtrl::addPath(const Json& path, int tag, float x, float frameTop, bool right)
{
    const GameSys& sys = gameSys();
    const PathRow& row = kPaths[right ? 1 : 0];
    auto description = display::newOutlinedLabel(readString(path, "info"), 30, sys.darkColor, 0);
    description->setName(std::string(row.key) + "Info");
    description->setPosition(x, frameTop - 40);
    contentView->addChild(description, 1);

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create(row.pressed, kPathButton);
    // The tag is captured by value and becomes the request's up_type, 1 for left and 2 for right.
    auto button = UIButton::newButton(row.normal, [this, tag](UIButton&) { upgrade(tag); }, options, kPathButton);
    button->setTag(tag);
    button->setName(std::string(row.key) + "Button");
    button->setPosition(x, frameTop - 70 - kPathButton.height / 2);
    contentView->addChild(button, 1);

    auto title = display::newOutlinedLabel(Json(display::nameText(field(path, "title"))), 35, sys.whiteColor, 3, sys.fontBold);
    title->setLetterSpacing(-3);
    title->setName(std::string(row.key) + "Title");
    title->setPosition(x, frameTop - 70 - kPathButton.height / 2);
    contentView->addChild(title, 2);

    const Json& money = readObject(path, "money");
    auto price = display::newMoney1Node(display::valueText(field(money, "num")), 1, 28, readInt(money, "type", 1),
                                        right ? sys.purpleColor : sys.whiteColor, 1);
    price->setName(std::string(row.key) + "MoneyNode");
    // Half the measured width is taken off x to centre a node placed by its left edge, so the
    // price text must be set first.
    price->setPosition(x - price->getContentSize().width / 2, frameTop - 80 - kPathButton.height - 30);
    contentView->addChild(price, 1);
    return price;
}

void PzUpgradeCtrl::upgrade(int upType)
{
    // Keyed by the card_info of the first reply, which a raise does not replace, so repeated
    // raises name the card the same way.
    Json params = GrowthScreenParts::keyOf(m_cardInfo);
    params["up_type"] = upType;
    sendRequest("do_card_upapt", &PzUpgradeCtrl::onRaised, params);
}

void PzUpgradeCtrl::onRaised(const Json& data)
{
    if (isFreed())
        return;
    refreshData(readObject(data, "card_info"));
    // Set on the reply, not on the tap: a raise that never gets an answer here causes no refresh
    // events.
    m_changed = true;
}

// Updates the stored nodes without building any. The loop runs over the labels made at first, so
// extra pairs in the reply are ignored, and `base` must keep its first order or values land beside
// the wrong titles.
void PzUpgradeCtrl::refreshData(const Json& card)
{
    // The stored nodes are null until initPzUpgrade has run, hence the checks.
    if (pzLabel)
        pzLabel->setString(qualityText(card));
    const Json& pairs = readArray(card, "base");
    for (size_t i = 0; i < m_valueLabels.size(); ++i)
        m_valueLabels[i]->setString(display::nameText(field(element(pairs, i), "content")));
    if (leftMoneyNode)
        leftMoneyNode->setString(display::valueText(field(readObject(readObject(card, "left"), "money"), "num")));
    if (rightMoneyNode)
        rightMoneyNode->setString(display::valueText(field(readObject(readObject(card, "right"), "money"), "num")));
}
