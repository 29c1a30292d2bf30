/*
 * Builds the rows of the lineup popup's table. setData picks the two list entries of a row and has
 * creareCardInfo lay out a panel for each, which in turn gets its eight slots from slotButton. The
 * row holds its popup weakly; a tap handler locks that pointer at the moment of the tap and hands
 * the popup the tapped button with the data to show. Nothing here changes the list or the cards.
 */
#include "app/battle/lineup/EnemyInfoCell.h"

#include "app/battle/lineup/EnemyFormationCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "data/JsonRead.h"
#include "engine/animation/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <array>
#include <optional>
#include <string>

namespace {

constexpr int kEmptyKind = 100;                   // the placeholder faces of empty slots
constexpr int kEmptyStone = 5;
// The columns stand 80 apart. The array counts from 0 while the slot keys count from 1, hence the
// `column - 1` where it is read.
constexpr std::array kSlotColumns{49.5f, 129.5f, 209.5f, 289.5f};
constexpr float kEquipY = 130;
constexpr float kStoneY = 54;

// One stat of a card: `caption` is a langCN key, `key` is both the card's field and the name given
// to the value label, and `y` is measured from the panel's bottom.
struct StatLine {
    const char* caption;
    const char* key;
    float y;
    // When set, a card without the field shows 0; otherwise the absent value goes to the label as
    // it is.
    bool zeroWhenAbsent;
};

constexpr std::array kStatLines{
    StatLine{"langCN1001216", "level", 260, false}, StatLine{"langCN1001217", "blood", 240, false},
    StatLine{"langCN1001218", "patk", 220, false},  StatLine{"langCN1001219", "matk", 200, true},
    StatLine{"langCN1001183", "def", 180, true},
};

}  // namespace

// The panels live under a node of their own, so that setData can clear them all without touching
// anything else the cell holds.
EnemyInfoCell::EnemyInfoCell(engine::Size size, std::weak_ptr<EnemyFormationCtrl> popup) : m_popup(std::move(popup))
{
    setContentSize(size);
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("rowContent");
    addChild(m_content);
}

// For rowIndex 2 the entries are 4 and 5; with a list of five, index 5 is out of range and the row
// keeps a single panel. A list that is no array leaves the row empty.
void EnemyInfoCell::setData(const Json& list, size_t rowIndex)
{
    // The cell can be filled again for another row, and without this the new panels would pile up
    // on the old ones.
    m_content->removeAllChildren();
    for (size_t k = 0; k < 2; ++k) {
        const size_t index = 2 * rowIndex + k;
        if (!list.is_array() || index >= list.size())
            break;
        // The corners are x = 10 and x = 360; a panel is 340 wide, so 10 stay free between the
        // two.
        const engine::Vec2 corner{10 + kPanelPitch * static_cast<float>(k), 0};
        auto background = display::scale9Sprite("uiHome/list_item_sbg.png", {0, 0, 340, 126}, {50, 50, 240, 26},
                                                kPanelSize);
        background->setPosition(corner);
        m_content->addChild(background);
        auto panel = creareCardInfo(list[index]);
        panel->setPosition(corner);
        m_content->addChild(panel);
    }
}

// Lays out one card in the panel's own coordinates, from the bottom left corner of a 340 x 345
// area. The caller sets the position and adds the result to the row.
std::shared_ptr<engine::Node> EnemyInfoCell::creareCardInfo(const Json& card)
{
    const GameSys& sys = gameSys();
    auto panel = engine::Node::create<engine::Node>();
    panel->setName("cardPanel");
    panel->setContentSize(kPanelSize);

    auto face = display::createBigFaceAndInfo(card, true);
    face->setName("bigFace");
    face->setScale(0.75f);
    face->setAnchorPoint({0, 0});
    face->setPosition(0, 120);
    panel->addChild(face);
    // The aura is a child of the face with order -1, so it is drawn behind it and shrinks with it:
    // 2.8 x 0.75 gives 2.1 on the panel. Its x therefore uses the face's unscaled width. Without
    // the animation the sprite stays, but nothing runs on it.
    if (readInt(card, "super") == 1) {
        auto aura = engine::Sprite::create();
        aura->setName("superAura");
        aura->setScale(2.8f);
        aura->setPosition(face->getContentSize().width / 2, 85);
        if (auto frames = display::newAnimation("animation/ani_chaojib.plist", 0.1f))
            aura->runAction(engine::RepeatForever::create(frames));
        face->addChild(aura, -1);
    }

    // The handler keeps a weak pointer, because the popup owns the table, the table its cells and
    // the cells these buttons; a strong one would close that ring and keep the popup alive. The
    // card is captured by value, so the tip does not depend on the list still being there.
    std::weak_ptr<EnemyFormationCtrl> popup = m_popup;
    auto faceButton = UIButton::create(
        {10, 180, 150, 160},
        [popup, card](UIButton& button) {
            auto owner = popup.lock();
            if (owner && !readArray(card, "skill").empty())
                owner->showFightTips(button, card);
        },
        UIButtonOptions{.scaleAble = 0, .swallowTouches = false, .ableBox = ableBox(), .selectdSprite = {}});
    faceButton->setName("cardFaceButton");
    panel->addChild(faceButton, 1);

    auto stats = display::scale9ListBg3({150, 160});
    stats->setPosition(170, 170);
    panel->addChild(stats);

    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", {300, 50});
    plate->setScaleX(0.6f);
    plate->setAnchorPoint({0.5f, 0});
    plate->setPosition(245, 292);
    panel->addChild(plate);
    auto name = display::newOutlinedLabel(Json(display::nameText(field(card, "name"))), 22,
                                          display::nickNameColor(field(card, "sort")), 2);
    name->setName("cardName");
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(245, 290);
    panel->addChild(name);

    for (const StatLine& line : kStatLines) {
        auto caption = display::newOutlinedLabel(Json(langCN(line.caption)), 19, sys.red1Color, 0);
        caption->setAnchorPoint({0, 0});
        caption->setPosition(180, line.y);
        panel->addChild(caption);
        const Json& value = field(card, line.key);
        auto shown = display::newOutlinedLabel(isAbsent(value) && line.zeroWhenAbsent ? Json(0) : value, 19,
                                               sys.darkColor, 0);
        shown->setName(line.key);
        shown->setAnchorPoint({0, 0});
        // The value starts 2 after the measured end of its caption, so captions of different
        // length need no table of positions: a caption 40 wide puts the value at 222.
        shown->setPosition(180 + caption->getContentSize().width + 2, line.y);
        panel->addChild(shown);
    }

    auto quality = display::newOutlinedLabel(Json(langCN("langCN1003")), 20, sys.blueColor, 2);
    quality->setLetterSpacing(-5);
    // The right edge is fixed at 165 and the text grows to the left. The number below is centred
    // under it by half the measured width, so this label has to be built first.
    quality->setAnchorPoint({1, 0});
    quality->setPosition(165, 190);
    panel->addChild(quality);
    const Json& apt = field(card, "apt");
    auto aptLabel = display::newOutlinedLabel(isAbsent(apt) ? Json(120) : apt, 20, sys.blueColor, 2);
    aptLabel->setName("apt");
    aptLabel->setLetterSpacing(-2);
    aptLabel->setAnchorPoint({0.5f, 0});
    aptLabel->setPosition(165 - quality->getContentSize().width / 2, 170);
    panel->addChild(aptLabel);

    // An empty equipment slot gets a placeholder that depends on its column, an empty stone slot
    // the same one in all four columns.
    for (int column = 1; column <= 4; ++column) {
        auto equip = slotButton(field(card, "equip"), column, column, false);
        equip->setName("equip" + std::to_string(column));
        equip->setPosition(kSlotColumns[column - 1], kEquipY);
        panel->addChild(equip, 1);
        auto stone = slotButton(field(card, "stone"), column, kEmptyStone, true);
        stone->setName("stone" + std::to_string(column));
        stone->setPosition(kSlotColumns[column - 1], kStoneY);
        panel->addChild(stone, 1);
    }
    return panel;
}

// Slots are an object keyed by the column as text, "1" to "4". An entry without `ico` counts as
// empty for a stone but still as filled for equipment.
std::optional<Json> EnemyInfoCell::slotEntry(const Json& slots, int column, bool needsIco)
{
    const Json& entry = readObject(slots, std::to_string(column));
    if (entry.empty() || (needsIco && !has(entry, "ico")))
        return std::nullopt;
    return entry;
}

std::weak_ptr<engine::Node> EnemyInfoCell::ableBox() const
{
    auto popup = m_popup.lock();
    return popup ? popup->tableNode() : std::weak_ptr<engine::Node>();
}

// An empty slot and an entry without `base` both leave onTap unset, yet the button is built either
// way, so the row keeps its eight faces.
std::shared_ptr<engine::Node> EnemyInfoCell::slotButton(const Json& slots, int column, int emptyIco, bool needsIco)
{
    const std::optional<Json> entry = slotEntry(slots, column, needsIco);
    UIButton::Callback onTap;
    if (entry && has(*entry, "base")) {
        Json tip = *entry;
        tip["tips"] = (*entry)["base"];           // the tip board shows `tips` first
        onTap = [popup = m_popup, tip](UIButton& button) {
            if (auto owner = popup.lock())
                owner->showItemTip(button, tip);
        };
    }
    // For example, an empty equipment slot in column 3 becomes type 100 with ico 3, and an empty
    // stone slot type 100 with ico 5.
    const Json record = entry ? *entry : Json{{"type", kEmptyKind}, {"ico", emptyIco}};
    auto button = display::FaceButton(record, std::move(onTap),
                                      UIButtonOptions{.scaleAble = 0, .swallowTouches = false, .ableBox = ableBox(),
                                                      .selectdSprite = {}});
    button->setScale(kSlotScale);
    return button;
}
