/*
 * Draws one ladder row from a JSON record. init() builds what stays for the cell's life: the row's
 * touch area, an empty content node and, beside that node, the name and power labels. setData()
 * empties the content node and fills it anew, so a reused cell shows nothing of its former row's
 * art, digits, plate or badges. setRightButton() puts its button into the same node, so the owner
 * has to call it after each setData(), not before.
 */
#include "app/arena/ArenaCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/rank/RankTier.h"
#include "data/JsonRead.h"
#include "engine/clip/StencilClip.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr engine::Size kEmptySlot{160, 160};
constexpr engine::Size kGuildPlate{300, 50};
constexpr float kArtLeft = 100;
constexpr float kTextLeft = 200;                  // the digits, name and level, right of the art
constexpr float kNameY = 78;
constexpr float kGuildDrop = 23;                  // the name's drop under a guild plate
constexpr float kPowerRight = 190;
constexpr float kPowerY = 40;
constexpr float kLevelY = 30;
constexpr float kDigitsKerning = -5;
constexpr float kGuildFontSize = 22;
constexpr float kLabelFontSize = 28;

}  // namespace

ArenaCell::ArenaCell(engine::Size size, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_ableBox(std::move(ableBox))
{
}

int ArenaCell::tierOf(const Json& bg)
{
    return RankTier::tierOf(bg);
}

std::shared_ptr<engine::CharMapLabel> ArenaCell::createArtNumLabel(int tier)
{
    return RankTier::createArtNumLabel(tier);
}

std::shared_ptr<engine::Sprite> ArenaCell::CreateBgSprite(int tier)
{
    return RankTier::CreateBgSprite(tier);
}

void ArenaCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    UIButtonOptions options;
    options.scaleAble = 0;
    // A weak pointer, so a cell does not keep alive the node it was given.
    options.ableBox = m_ableBox;
    // The area stops kButtonZone short of the right edge, so a tap on that part does not select
    // the row: a row 710 wide gets an area 540 wide.
    auto touch = UIButton::create(engine::Rect{0, 0, m_size.width - kButtonZone, m_size.height},
                                  [this](UIButton&) {
                                      // Looked up at the tap, not here, so the owner may set the
                                      // callback after creating the cell; while it is empty, taps
                                      // do nothing.
                                      if (cellSelectedCallback)
                                          cellSelectedCallback(*this);
                                  },
                                  options);
    touch->setName("rowTouch");
    addChild(touch, -1);
    m_content = Node::create<engine::Node>();
    m_content->setName("rowContent");
    m_content->setContentSize(m_size);
    addChild(m_content);

    // Both labels are children of the cell, not of m_content, so they outlive the clearing in
    // setData(), which only changes their text, colour and place.
    m_name = display::newOutlinedLabel(Json(""), kLabelFontSize, gameSys().whiteColor, 2);
    m_name->setName("rowName");
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kTextLeft, kNameY);
    addChild(m_name, 5);
    m_power = display::newOutlinedLabel(Json(""), kLabelFontSize, gameSys().yellowColor, 2);
    m_power->setName("rowPower");
    m_power->setAnchorPoint({1, 0.5f});
    m_power->setPosition(m_size.width - kPowerRight, kPowerY);
    addChild(m_power, 5);
}

void ArenaCell::setData(Json* row)
{
    // The former row's button goes with the other children; without the reset below, rightButton()
    // would still hand out the detached one.
    m_content->removeAllChildren();
    m_button.reset();
    if (!row || !row->is_object())
        return;                                   // the name and power keep their text
    // Comes before the copy because it writes into the record: m_row, which row() hands out, then
    // carries `type` and `ico` too.
    setLeftFace(*row);
    m_row = *row;

    // Read once for both the background and the digits, so the two cannot show different tiers.
    const int tier = tierOf(field(*row, "bg"));
    auto background = CreateBgSprite(tier);
    background->setTag(tier);
    background->setPosition(m_size.width / 2, 0);
    m_content->addChild(background, -1);

    auto digits = createArtNumLabel(tier);
    digits->setString(toText(field(*row, "no"), "0"));
    digits->setLetterSpacing(kDigitsKerning);
    digits->setAnchorPoint({0, 1});
    digits->setPosition(kTextLeft, m_size.height - 12);
    m_content->addChild(digits, 3);

    m_name->setString(display::slotText(readString(*row, "nickname"), display::kNameChars));
    m_name->setColor(display::nickNameColor(field(*row, "sort")));
    display::setWarKingLabel(*row, m_name.get());
    // Without a power the caption is left out as well, rather than standing there with no number.
    const std::string power = readString(*row, "t_atk");
    m_power->setString(power.empty() ? "" : langCN("langCN10046") + power);

    drawGuild(*row);
    drawLevel(*row);
    // The number picks the picture, so a `vip` of 3 loads uiIcon/ico_vip3.png; at 0 or below there
    // is no badge.
    if (const int vip = readInt(*row, "vip"); vip > 0) {
        auto badge = engine::Sprite::create("uiIcon/ico_vip" + std::to_string(vip) + ".png", {60, 30});
        badge->setName("rowVip");
        badge->setAnchorPoint({0, 1});
        badge->setPosition(0, m_size.height);
        m_content->addChild(badge, 4);
    }
    if (const int star = readInt(*row, "star"); star > 0) {
        auto stars = display::createStar(star, 3);
        stars->setName("rowStars");
        stars->setPosition(20, 15);
        m_content->addChild(stars, 4);
    }
}

// Puts the big art, or the empty-slot picture, into a clipping node so that it cannot spill over
// the row's neighbours or the text far to the right.
void ArenaCell::setLeftFace(Json& row)
{
    if (!has(row, "type"))
        row["type"] = 1;
    row["ico"] = field(row, "face");
    const float bottom = 10;
    // Leaves 10 free below and 8 above: in a row 185 high the window runs from y 10 to y 177, and
    // from x -10 to x 390.
    const float height = m_size.height - 18;
    const std::vector<engine::Vec2> window{{-10, bottom}, {kArtWindowWidth - 10, bottom},
                                           {kArtWindowWidth - 10, bottom + height}, {-10, bottom + height}};
    auto clip = display::drawMask(window);
    clip->setName("artClip");
    m_content->addChild(clip, 1);
    std::shared_ptr<engine::Node> art;
    // A missing face, or one that reads as 0, means an empty place in the ladder.
    if (has(row, "face") && toInt(field(row, "face")) != 0) {
        art = display::createBigFace(row);
        art->setScale(kArtScale);
        art->setName("rowArt");
    } else {
        art = engine::Sprite::create("uiHome/jjc_kw.png", kEmptySlot);
        art->setName("rowEmptySlot");
    }
    art->setPosition(kArtLeft, m_size.height / 2);
    clip->addChild(art);
}

// Shows the guild on a plate above the player's name, which moves down from y 78 to y 55 to make
// room.
void ArenaCell::drawGuild(const Json& row)
{
    const std::string guild = display::nameText(field(row, "gname"));
    if (guild.empty()) {
        // Needed for reused cells: the former row may have had a guild and left the name lowered.
        m_name->setPosition(kTextLeft, kNameY);
        return;
    }
    auto name = display::newNickNameLabel(Json(guild), kGuildFontSize);
    name->setColor(gameSys().redColor);
    name->setName("rowGuildName");
    // The plate starts 20 left of the text and ends 20 right of it. A text 110 wide needs a plate
    // of 150, so a sprite measuring 300 is scaled to 0.5; one without a width keeps scale 1, which
    // avoids dividing by zero.
    const float plateWidth = name->getContentSize().width + 40;
    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", kGuildPlate);
    plate->setName("rowGuildPlate");
    plate->setScaleX(plate->getContentSize().width > 0 ? plateWidth / plate->getContentSize().width : 1);
    plate->setAnchorPoint({0, 0.5f});
    plate->setPosition(kTextLeft - 10, kNameY + 10);
    m_content->addChild(plate, 2);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kTextLeft + 10, kNameY + 10);
    m_content->addChild(name, 3);
    m_name->setPosition(kTextLeft, kNameY - kGuildDrop);
}

void ArenaCell::drawLevel(const Json& row)
{
    // Without a level the icon is hidden and the digits stay empty, so the row shows no level at
    // all.
    const bool known = has(row, "v_level");
    auto icon = engine::Sprite::create("uiHome/home_ico_lv.png", {40, 30});
    icon->setName("rowLevelIcon");
    icon->setAnchorPoint({0, 0.5f});
    icon->setPosition(kTextLeft, kLevelY);
    icon->setVisible(known);
    m_content->addChild(icon, 3);
    auto digits = engine::CharMapLabel::create(known ? toText(field(row, "v_level")) : "", "uiIcon/numeric_3.png",
                                               25, 32, U'0');
    digits->setName("rowLevel");
    digits->setAnchorPoint({0, 0.5f});
    digits->setPosition(kTextLeft + 45, kLevelY);
    m_content->addChild(digits, 3);
}

// Leaves a button in place for any `btn`, so rightButton() is not null afterwards. A second call
// without a setData() between would add another button on top of the first. The tap hands back the
// tag given here, by which the owner finds its row.
void ArenaCell::setRightButton(const Json& btn, int tag, ButtonTap onTap)
{
    const int kind = toInt(btn);
    auto tapped = [onTap = std::move(onTap)](UIButton& button) {
        if (onTap)
            onTap(button.tagIndex);
    };
    std::shared_ptr<UIButton> button;
    if (kind == 1 || kind == 2) {
        CaptionOptions caption;
        caption.label = langCN(kind == 1 ? "langCN1001351" : "langCN1001352");
        UIButtonOptions options;
        options.swallowTouches = true;
        options.ableBox = m_ableBox;
        button = display::createLabelButton(gameSys().btnMidYellow, caption, tapped, options);
    } else {
        // Takes no touches and is not seen; it only stands in for the challenge button in rows
        // that cannot be challenged.
        button = UIButton::create(engine::Rect{0, 0, 142, 78}, tapped);
        button->setAnchorPoint({0.5f, 0.5f});
        button->setVisible(false);
        button->setTouchEnabled(false);
    }
    button->setName("rightButton");
    button->tagIndex = tag;
    button->setTag(tag);
    button->setPosition(m_size.width - kButtonFromRight, m_size.height / 2);
    m_content->addChild(button, 6);
    m_button = button;
}
