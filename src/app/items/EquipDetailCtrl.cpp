/*
 * Shows one piece of equipment and strengthens it, one step or automatically. init() builds the
 * fixed frame, description, money rows and buttons, then asks for the record; the reply fills
 * m_record and builds the upper part. A strengthening reply replaces m_record too, but writes into
 * the labels already there and plays an effect instead of rebuilding. For that, the card, level
 * and value labels are kept in members that must belong to the current upper part. m_changed
 * remembers that something was strengthened, so that closing can tell the other screens.
 */
#include "app/items/EquipDetailCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/face/BigCard.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 127};
constexpr const char* kPlate = "uiHome/team_sub_title_bug.png";
constexpr const char* kDivider = "uiHome/cardmessage_line.png";
constexpr const char* kEffect = "animation/qianghua_ani.plist";
constexpr float kDescInsetX = 84;
constexpr float kDescHeight = 100;
// Both tops are measured down from the middle of the content. The text begins 125 - 110 = 15 below
// the box's upper edge, which leaves it 100 - 2 * 15 = 70 of height.
constexpr float kDescTop = 110, kDescLabelTop = 125, kDescLabelLeft = 60;
constexpr float kMoneyRowDrop = 235;
constexpr float kGoldCaptionX = 80, kCostCaptionGap = 50;
constexpr float kMoneyGap = 10;
constexpr float kButtonRaise = 100, kButtonSpread = 146;
constexpr float kUpperHeight = 360, kUpperDrop = 54;
constexpr engine::Vec2 kBigCardCorner{40, 290};
constexpr engine::Size kPanel{330, 394};
constexpr float kPanelRight = 40, kPanelBelowCard = 10;
constexpr float kPlateDrop = 20, kPlateScale = 1.3f, kNameDrop = 14;
constexpr float kStripInset = 40, kStripHeight = 40, kStripLeft = 10, kStripDrop = 62;
// Here y is a drop from the panel's top, as the labels are anchored at their upper left: 394 - 62
// = 332 for the aptitude and 394 - 116 = 278 for the level. kBlockCorner is measured from the
// panel's foot instead.
constexpr engine::Vec2 kAptCorner{20, 62}, kLevelCorner{22, 116};   // the aptitude on its strip
constexpr float kDividerInset = 30, kDividerHeight = 4, kDividerDrop = 152;
constexpr float kBlockInset = 40, kBlockHeight = 140;
constexpr engine::Vec2 kBlockCorner{20, 20};
constexpr float kFirstLineRaise = 25, kLineStep = 36, kValueGap = 20;
constexpr float kEffectScale = 2, kEffectLeft = 2;

// Makes a label whose position is its upper left corner, so text grows right and down from there.
// An outline of 0 gives a plain label, which has to be coloured afterwards; an outlined one takes
// its colour when it is created.
std::shared_ptr<engine::Label> cornerLabel(const std::string& text, float size, engine::Color3B color, int outline)
{
    auto label = outline > 0 ? display::newOutlinedLabel(Json(text), size, color, outline)
                             : display::newLabel(Json(text), size);
    if (outline == 0)
        label->setColor(color);
    label->setAnchorPoint({0, 1});
    return label;
}

}  // namespace

EquipDetailCtrl::EquipDetailCtrl(Json cardKey) : m_cardKey(std::move(cardKey)) {}

// The lower of the player's own cap and the card's: a player cap of 40 and a card cap of 60 give
// 40. The player's data is read on each call, so a raised cap shows the next time the line is
// written.
int EquipDetailCtrl::levelCap(const Json& record)
{
    return std::min(readInt(USER_DATA(), "level_max"), readInt(record, "level_max"));
}

// Gives "LV 12/40" for level 12 under a cap of 40. The first build and the later updates both use
// it, which keeps the two texts alike.
std::string EquipDetailCtrl::levelLine(const Json& record)
{
    return "LV " + std::to_string(readInt(record, "level")) + "/" + std::to_string(levelCap(record));
}

void EquipDetailCtrl::init()
{
    BaseCtrl::init();
    const engine::Size screen = display::size();
    setContentSize(screen);
    setTouchOneByOne();
    addChild(Node::create<engine::ColorLayer>(kDim, screen), -1);

    m_contentSize = {screen.width, kContentHeight};
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("content");
    m_content->setContentSize(m_contentSize);
    m_content->setPosition(0, (screen.height - kContentHeight) / 2);
    addChild(m_content);
    const float w = m_contentSize.width;
    const float m = kContentHeight / 2;
    display::scale9MsgBg(m_content.get(), m_contentSize, Json(langCN("langCN1001065")), {w / 2, kContentHeight},
                         [this](engine::MenuItem&) { closePanel(); });

    const GameSys& sys = gameSys();
    auto descBox = display::scale9ListBg3({w - kDescInsetX, kDescHeight});
    descBox->setPosition(kDescInsetX / 2, m - kDescTop - kDescHeight);
    m_content->addChild(descBox, 1);
    m_desc = cornerLabel("", 30, sys.WhiteColor, 0);
    m_desc->setName("descLabel");
    // As far inside the box at its foot as at its head, so that the text stays on the box.
    m_desc->setDimensions({w - 2 * kDescLabelLeft, kDescHeight - 2 * (kDescLabelTop - kDescTop)});
    m_desc->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_desc->setPosition(kDescLabelLeft, m - kDescLabelTop);
    m_content->addChild(m_desc, 2);

    // Adds a caption and, after its measured width, an amount on the same middle line: a caption
    // 100 wide at 80 puts the amount at 80 + 100 + 10 = 190. The amount is empty until showMoney()
    // runs, and `node` is a reference to the member through which it is filled.
    auto moneyRow = [&](const char* caption, float x, std::shared_ptr<MoneyNode>& node, const char* name) {
        auto label = display::newLabel(Json(langCN(caption)), 30);
        label->setColor(sys.yellowColor);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(x, m - kMoneyRowDrop);
        m_content->addChild(label, 2);
        node = display::newMoney1Node(Json(""), 5, 28, 1, sys.WhiteColor);
        node->setName(name);
        node->setAnchorPoint({0, 0.5f});
        node->setPosition(x + label->getContentSize().width + kMoneyGap, m - kMoneyRowDrop);
        m_content->addChild(node, 2);
    };
    moneyRow("langCN1001044", kGoldCaptionX, m_gold, "goldNode");
    moneyRow("langCN1001045", w / 2 + kCostCaptionGap, m_cost, "costNode");

    // The handler captures `automatic` by value because it runs long after this call has returned,
    // when a reference to the parameter would dangle.
    auto button = [&](const char* caption, bool automatic, float x) {
        CaptionOptions label;
        label.label = langCN(caption);
        auto made = display::createLabelButton(sys.btnBigLongYellow, label,
                                               [this, automatic](UIButton&) { strengthen(automatic); });
        made->setPosition(x, kButtonRaise);
        m_content->addChild(made, 2);
        return made;
    };
    // The two buttons stand 146 to either side of the middle, at 174 and 466 when the content is
    // 640 wide.
    m_autoButton = button("langCN1001344", true, w / 2 - kButtonSpread);
    m_autoButton->setName("autoButton");
    m_oneButton = button("langCN1001305", false, w / 2 + kButtonSpread);
    m_oneButton->setName("oneButton");

    // Sent once everything onInfo() writes to, such as m_desc and the money nodes, has been
    // created.
    sendRequest("cardUpEquipInfo", &EquipDetailCtrl::onInfo, m_cardKey);
}

void EquipDetailCtrl::onInfo(const Json& payload)
{
    if (isFreed())
        return;
    // The record has to be replaced before the calls below, as showMoney() and buildUpperPart()
    // both read it.
    m_record = readObject(payload, "card_info");
    m_desc->setString(readString(m_record, "upinfo"));
    showMoney();
    buildUpperPart();
}

// Takes the gold from the player's data and the price from the current record. Both replies call
// it after storing m_record, so the price shown belongs to the level just received.
void EquipDetailCtrl::showMoney()
{
    m_gold->setString(toText(field(USER_DATA(), "v_money1")));
    m_cost->setString(toText(field(m_record, "need_money1")));
}

void EquipDetailCtrl::buildUpperPart()
{
    if (m_upper)
        m_upper->removeFromParent();
    // These labels belong to the panel just removed. Left in the list, they would take the updates
    // in onStrengthened() in place of the new ones, whose indexes would be shifted.
    m_values.clear();
    const GameSys& sys = gameSys();
    const float w = m_contentSize.width;
    m_upper = engine::Node::create<engine::Node>();
    m_upper->setName("upperPart");
    m_upper->setContentSize({w, kUpperHeight});
    // Leaves 54 between the upper part and the top of the content.
    m_upper->setPosition(0, kContentHeight - kUpperDrop - kUpperHeight);
    m_content->addChild(m_upper, 3);

    m_bigCard = display::createBigCard(m_record);
    m_bigCard->setAnchorPoint({0, 1});
    m_bigCard->setPosition(kBigCardCorner.x, kBigCardCorner.y);
    m_upper->addChild(m_bigCard);

    auto panel = display::scale9ListBg3(kPanel);
    panel->setName("infoPanel");
    // Worked out for the panel's lower left corner: with a width of 640 it is at x 640 - 40 - 330
    // = 270 and y 290 - 10 - 394 = -114, so the panel reaches below the upper part's own origin.
    panel->setPosition(w - kPanelRight - kPanel.width, kBigCardCorner.y - kPanelBelowCard - kPanel.height);
    m_upper->addChild(panel, 1);
    const float top = kPanel.height;

    auto plate = engine::Sprite::create(kPlate);
    plate->setScaleX(kPlateScale);
    plate->setAnchorPoint({0.5f, 1});
    plate->setPosition(kPanel.width / 2, top - kPlateDrop);
    panel->addChild(plate);
    // A record without `sort` is coloured as sort 1.
    m_name = display::newOutlinedLabel(Json(display::nameText(field(m_record, "name"))), 30,
                                       display::nickNameColor(has(m_record, "sort") ? field(m_record, "sort") : Json(1)));
    m_name->setName("nameLabel");
    m_name->setPosition(kPanel.width / 2, top - kPlateDrop - kNameDrop);
    panel->addChild(m_name, 1);

    auto strip = display::scale9DarkBg({kPanel.width - kStripInset, kStripHeight});
    strip->setPosition(kStripLeft, top - kStripDrop - kStripHeight);
    panel->addChild(strip);
    auto apt = cornerLabel(langCN("langCN1001042") + toText(field(m_record, "apt")), 30, sys.blueColor, 2);
    apt->setName("aptLabel");
    apt->setPosition(kAptCorner.x, top - kAptCorner.y);
    panel->addChild(apt, 1);
    m_level = cornerLabel(levelLine(m_record), 30, sys.yellowColor, 2);
    m_level->setName("levelLabel");
    m_level->setPosition(kLevelCorner.x, top - kLevelCorner.y);
    panel->addChild(m_level, 1);

    // Of the 600 wide picture the middle 580 stretches and the 10 at each end keep their shape.
    // The result is 330 - 30 = 300 wide, and half the inset on the left centres it in the panel.
    auto divider = display::scale9Sprite(kDivider, {0, 0, 600, 2}, {10, 0, 580, 2},
                                         {kPanel.width - kDividerInset, kDividerHeight});
    divider->setPosition(kDividerInset / 2, top - kDividerDrop);
    panel->addChild(divider);

    auto block = engine::Node::create<engine::Node>();
    block->setName("attributeBlock");
    block->setContentSize({kPanel.width - kBlockInset, kBlockHeight});
    block->setPosition(kBlockCorner.x, kBlockCorner.y);
    panel->addChild(block, 1);
    const Json& base = readArray(m_record, "base");
    for (size_t i = 0; i < base.size(); ++i) {
        // Heights are within the block: 140 + 25 = 165 for the first line, then 129 and 93. The
        // first line stands above the block's nominal height but, at 20 + 165 = 185 in the panel,
        // still under the divider at 242.
        const float y = kBlockHeight + kFirstLineRaise - kLineStep * float(i);
        auto title = display::newLabel(Json(display::nameText(field(element(base, i), "title"))), 30);
        title->setColor(sys.red1Color);
        title->setAnchorPoint({0, 0});
        title->setPosition(0, y);
        block->addChild(title);
        auto value = display::newLabel(Json(display::nameText(field(element(base, i), "content"))), 30);
        value->setName("value" + std::to_string(i));
        value->setColor(sys.blackColor);
        value->setAnchorPoint({0, 0});
        value->setPosition(title->getContentSize().width + kValueGap, y);
        block->addChild(value);
        // Kept in the order of `base`, so that index i here and entry i of a later reply are the
        // same attribute. Titles are not kept, as strengthening rewrites the values alone.
        m_values.push_back(value);
    }
}

void EquipDetailCtrl::strengthen(bool automatic)
{
    if (m_record.is_null())
        return;                                   // nothing until the first reply
    // The identity comes from the last record received, not from the key the popup was opened
    // with.
    Json body{{"type", field(m_record, "type")}, {"bid", field(m_record, "bid")}};
    // The key is present for the automatic button and left out altogether for a single step.
    if (automatic)
        body["auto"] = 1;
    sendRequest("cardDoUpequip", &EquipDetailCtrl::onStrengthened, body);
}

void EquipDetailCtrl::onStrengthened(const Json& payload)
{
    if (isFreed())
        return;
    // Set on the first strengthening and not cleared here afterwards, so closePanel() reports it
    // however many more follow.
    m_changed = true;
    m_record = readObject(payload, "card_info");
    m_desc->setString(readString(m_record, "upinfo"));
    showMoney();
    if (m_level)
        m_level->setString(levelLine(m_record));
    const Json& base = readArray(m_record, "base");
    // Stops at the shorter of the two lists. With three labels and two entries in the reply, the
    // third label keeps its old text; entries beyond the labels are not shown.
    for (size_t i = 0; i < m_values.size() && i < base.size(); ++i)
        m_values[i]->setString(display::nameText(field(element(base, i), "content")));
    // The big card may come without a level label, so both pointers are checked.
    if (m_bigCard && m_bigCard->levelLabel)
        m_bigCard->levelLabel->setString(toText(field(m_record, "level")));
    playEffect();
}

void EquipDetailCtrl::playEffect()
{
    if (!m_bigCard)
        return;
    // The card and the effect are both children of m_upper, so the box can be used for the
    // effect's position without conversion.
    const engine::Rect box = m_bigCard->getBoundingBox();
    auto effect = engine::Sprite::create();
    effect->setName("strengthenEffect");
    effect->setScale(kEffectScale);
    effect->setPosition(box.midX() - kEffectLeft, box.midY());
    // The sprite starts empty and gets its pictures from the animation. Removing itself as the
    // last step keeps repeated strengthening from piling up finished effects.
    effect->runAction(engine::Sequence::create({display::newAnimation(kEffect, 0.1f), engine::RemoveSelf::create()}));
    m_upper->addChild(effect, 10);
    display::Sound(display::SOUND_PATH_LIANHUA);
}

// Closes the popup, first telling the detail and equipment list screens to refresh if anything was
// strengthened. The request finish and the dismissal happen in either case, and also when there is
// no runtime to send events through.
void EquipDetailCtrl::closePanel()
{
    if (m_changed) {
        if (auto* runtime = engine::Runtime::instance()) {
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail);
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList,
                                                              std::string("2"));
        }
    }
    AppContext::get().frame().netDataRequestFinish("closeedoequipdetail");
    AppContext::get().frame().dismissModelViewCtrl();
}
