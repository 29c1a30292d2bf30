/*
 * Draws one row of the stage list and can redraw it in place for another record. setData empties a
 * content node and rebuilds the row in it: button and title first, then stars or times, then the
 * state, which may grey what was just drawn. The ring, the description label and the guide arrow
 * hang on the cell itself, outside that node, so they need their own resetting. Taps leave through
 * one callback, and updateCopyBox can replace a copy's box without redrawing the rest. init must
 * run before setData.
 */
#include "app/stages/FBListCell.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/box/StageArt.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Animation.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <iterator>
#include <string>

namespace {
constexpr engine::Color3B kGreyText{200, 200, 200};
constexpr float kTitleSize = 32;
constexpr float kSubtitleSize = 28;
constexpr float kNumberSize = 28;
constexpr float kTitleLeft = 30;
constexpr float kTitleDrop = 42;
constexpr float kPlateExtra = 50;
constexpr float kNumbersRight = 260;         // the star or times plate's centre, from the right
constexpr float kNumbersY = 42;
constexpr float kBoxRight = 55;              // the box's centre, from the right
constexpr float kBoxY = 60;
constexpr float kStateRight = 60;
constexpr float kStateDrop = 50;
constexpr float kTipFaceScale = 0.63f;
constexpr float kCopyArtScale = 0.5f;
constexpr float kCopyArtX = 300;           // between the title and the times left
constexpr float kFrameDelay = 0.1f;
constexpr float kRingPause = 0.4f;
// Used only when STAGEDATA carries no copy_times_limit.
constexpr int kDefaultTimesLimit = 2;
constexpr const char* kRing = "animation/gquan_animation.plist";

std::shared_ptr<engine::Label> boldLabel(const std::string& text, float size, engine::Color3B color)
{
    auto label = StageArt::boldLabel(text, size, color);
    label->enableOutline(2, engine::Label::kBlack);
    return label;
}

// The enum's numeric value is part of the picture name, so renumbering ChapterRowState changes
// which icon each state loads.
std::string stateIconPath(ChapterRowState state)
{
    return "chImage/ico_tg_state" + std::to_string(static_cast<int>(state)) + ".png";
}
}  // namespace

FBListCell::FBListCell(engine::Size size, Callback callback, std::weak_ptr<engine::Node> ableBox)
    : m_size(size), m_callback(std::move(callback)), m_ableBox(std::move(ableBox))
{
}

// The ring and the description are added to the cell, not to m_content. They therefore survive the
// removeAllChildren in setData and stay outside the node that drakState darkens.
void FBListCell::init()
{
    TableViewCell::init();
    setContentSize(m_size);
    m_content = Node::create<engine::Node>();
    m_content->setContentSize(m_size);
    addChild(m_content);
    m_ring = engine::Sprite::create();
    m_ring->setVisible(false);
    m_ring->setPosition(m_size.width - kStateRight, m_size.height - kStateDrop);
    addChild(m_ring, 2);
    m_description = display::newLabel(Json(""), kNumberSize);
    m_description->setPosition(m_size.width / 2, kNumbersY);
    addChild(m_description, 2);
}

// Null while the ring is hidden, although the sprite exists from init on; a non-null result means
// the row is drawn as the current one.
engine::Node* FBListCell::ringSprite() const
{
    return m_ring && m_ring->isVisible() ? m_ring.get() : nullptr;
}

// Found by the name setData gives the picture; null before the first setData.
engine::Node* FBListCell::rowPicture() const
{
    return m_rowButton ? m_rowButton->getChildByName("rowPicture") : nullptr;
}

engine::Node* FBListCell::arrow() const
{
    return getChildByTag(kArrowTag);
}

float FBListCell::greyWeight() const
{
    return m_content && m_content->isGrey() ? m_content->getDisplayedGreyStrength() : 0;
}

// All taps pass through here, so a cell built with an empty callback just ignores them.
void FBListCell::call(Tap tap, engine::Node* node)
{
    if (m_callback)
        m_callback(*this, tap, node);
}

// Mode 1 draws stars; any other value takes the copy branch, which ignores `stars`. The cell may
// have shown a different kind of row before, so everything left from that drawing is cleared
// first.
void FBListCell::setData(const ChapterRecord& row, int stars, ChapterRowState state, int mode, size_t position)
{
    m_row = row;
    m_position = position;
    m_content->removeAllChildren();
    // The grey belongs to the content node, not to its children. Without this reset an open row
    // drawn in a cell that last showed a locked one would stay dark.
    m_content->setGrey(false);
    // A chapter row never calls updateCopyBox, so an old copy's box and its state would otherwise
    // still be reported by boxNode and boxState.
    m_box.reset();
    m_boxState = -1;
    // The arrow is a child of the cell, so clearing the content does not remove it.
    if (auto* old = arrow())
        old->removeFromParent();
    m_description->setString("");

    UIButtonOptions whole;
    whole.scaleAble = 0;
    whole.ableBox = m_ableBox;
    // The handler holds the cell as a plain pointer, so the button must not outlive the cell.
    auto button = UIButton::create({{0, 0}, m_size}, [this](UIButton&) { call(Tap::Row, nullptr); }, whole);
    auto picture = engine::Sprite::create("uiStage/list_map_" + std::to_string(row.map) + ".png", m_size);
    picture->setName("rowPicture");
    picture->setPosition(m_size.width / 2, m_size.height / 2);
    button->addChild(picture, -1);
    m_content->addChild(button);
    m_rowButton = button;

    m_title = boldLabel(row.name, kTitleSize, gameSys().yellowColor);
    m_title->setAnchorPoint({0, 0.5f});
    auto plate = engine::Sprite::create("uiStage/stage_titlebg.png", {300, 56});
    // The plate is stretched to the title plus 25 on each side. A title 150 wide needs a plate of
    // 200; with a picture 300 wide the scale is 2/3, and the plate runs from x 5 to 205 around
    // text from 30 to 180. A picture without width is left unscaled, which avoids a division by
    // zero.
    const float plateWidth = m_title->getContentSize().width + kPlateExtra;
    if (plate->getContentSize().width > 0)
        plate->setScaleX(plateWidth / plate->getContentSize().width);
    plate->setAnchorPoint({0, 0.5f});
    plate->setPosition(kTitleLeft - kPlateExtra / 2, m_size.height - kTitleDrop);
    m_content->addChild(plate);
    m_title->setPosition(kTitleLeft, m_size.height - kTitleDrop);
    m_content->addChild(m_title);
    m_subtitle = boldLabel(row.sname, kSubtitleSize, gameSys().yellowColor);
    m_subtitle->setAnchorPoint({0, 0.5f});
    m_subtitle->setPosition(kTitleLeft, m_size.height - kTitleDrop - 44);
    m_content->addChild(m_subtitle);

    // The numbers come before the state because drakState recolours m_number and m_total; in the
    // other order it would reach the labels of the previous drawing.
    if (mode == 1)
        drawChapterStars(stars, row);
    else
        drawCopyTimes(row);
    drawState(state, row);

    // The pointer marks the current chapter only, for a newbie, and only while MUST_GUIDE_STATE is
    // not set. It stands right of the title plate: with a plate 200 wide its x is 30 + 200 + 40 =
    // 270.
    if (mode == 1 && state == ChapterRowState::Current && readInt(GUIDE_DATA(), "newbie") == 1 &&
        !MUST_GUIDE_STATE()) {
        auto pointer = display::createArrow(2);
        pointer->setPosition(kTitleLeft + plateWidth + 40, m_size.height - kTitleDrop);
        addChild(pointer, 3, kArrowTag);
    }
}

// Lays out "earned, star, /total, star" around one x. In a row 740 wide x is 480: the earned
// number ends at 430 and grows leftwards, the first star is centred at 450, and the total starts
// at 468 and grows rightwards. The second star follows the measured total, so a total 60 wide puts
// it at 570.
void FBListCell::drawChapterStars(int stars, const ChapterRecord& row)
{
    const float x = m_size.width - kNumbersRight;
    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", {300, 50});
    plate->setPosition(x, kNumbersY);
    m_content->addChild(plate);
    m_number = boldLabel(std::to_string(stars), kNumberSize, gameSys().whiteColor);
    m_number->setAnchorPoint({1, 0.5f});
    m_number->setPosition(x - 50, kNumbersY);
    m_content->addChild(m_number);
    auto star = engine::Sprite::create("uiHome/ico_star.png", {30, 30});
    star->setPosition(x - 30, kNumbersY);
    m_content->addChild(star);
    m_total = boldLabel("/" + std::to_string(row.tStar), kNumberSize, gameSys().whiteColor);
    m_total->setAnchorPoint({0, 0.5f});
    m_total->setPosition(x - 12, kNumbersY);
    m_content->addChild(m_total);
    auto second = engine::Sprite::create("uiHome/ico_star.png", {30, 30});
    second->setPosition(x + 12 + m_total->getContentSize().width + 18, kNumbersY);
    m_content->addChild(second);
}

void FBListCell::drawCopyTimes(const ChapterRecord& row)
{
    const Json& data = STAGEDATA();
    const int limit = readInt(data, "copy_times_limit", kDefaultTimesLimit);
    const int used = readInt(readObject(data, "copy_times"), row.idText());
    // The label takes the times left, not the times used: a limit of 2 with 1 used passes 1 and 2.
    m_number = boldLabel(timesLeftText(langCN("langCN1001224"), limit - used, limit), kNumberSize,
                         gameSys().greenColor);
    m_number->setPosition(m_size.width - kNumbersRight, kNumbersY);
    m_content->addChild(m_number);
    // Copies have no total. Dropping the label of an earlier chapter row lets drakState skip it.
    m_total.reset();

    auto art = display::createBigFace(Json{{"type", 1}, {"ico", row.ico}}, true);
    art->setScale(kCopyArtScale);
    art->setPosition(kCopyArtX, m_size.height / 2);
    m_content->addChild(art);                     // over the row picture; it takes no touch

    // updateCopyBox would still draw a box for 3, so the change to the tip face has to be made
    // here, on a full redraw.
    int box = readInt(readObject(data, "copy_award_once"), row.idText());
    if (box == 3)
        box = 0;   // a claimed box shows the tip face again
    updateCopyBox(row, box);
}

// Replaces the first two "%d" and turns "%%" into "%". With 1 left of 2, "%d/%d" becomes "1/2". A
// third "%d" is copied as written, since both values are spent, and so is a lone "%" at the end,
// where there is no next character to read.
std::string FBListCell::timesLeftText(const std::string& format, int left, int limit)
{
    // The format comes from the text table, which a download may replace: only "%d"
    // and "%%" are read, in order; anything else stays as written.
    const int values[] = {left, limit};
    size_t next = 0;
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd' && next < std::size(values)) {
            text += std::to_string(values[next++]);
            // Steps over the second character of the pair. The "%%" branch does the same, so "%%d"
            // gives the text "%d" and its second "%" does not start a new placeholder.
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            text += '%';
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

// Draws the icon for every state, but shows the ring in its place for the current row. The ring
// outlives redraws, so both its visibility and its actions are set anew each time.
void FBListCell::drawState(ChapterRowState state, const ChapterRecord& row)
{
    m_cellState = state;
    auto icon = engine::Sprite::create(stateIconPath(state), {90, 90});
    icon->setPosition(m_size.width - kStateRight, m_size.height - kStateDrop);
    m_content->addChild(icon);
    m_stateIcon = icon;
    // Without this, a cell drawn again as current would run a second endless animation beside the
    // first.
    m_ring->stopAllActions();
    m_ring->setVisible(state == ChapterRowState::Current);
    if (state == ChapterRowState::Current) {
        // The icon is hidden rather than left out, so stateIcon still returns a node for the
        // current row.
        icon->setVisible(false);
        m_ring->runAction(engine::RepeatForever::create(
            engine::Sequence::create({display::newAnimation(kRing, kFrameDelay), engine::Delay::create(kRingPause)})));
    }
    if (state == ChapterRowState::Locked)
        drakState(row.sort);
}

// Kind 2 gets the lighter weight, every other kind the stronger one. The labels are also
// recoloured one by one, because the yellow, white or green they were built with is a colour of
// their own.
void FBListCell::drakState(int kind)
{
    display::darkNode(m_content.get(), kind == 2 ? kGreyWeightSort2 : kGreyWeight);
    // m_total is null on a copy row.
    for (auto* label : {m_title.get(), m_subtitle.get(), m_number.get(), m_total.get()})
        if (label)
            label->setColor(kGreyText);
}

// Removes the old box or face and builds the new one, so it can run alone after a claim or as part
// of a full draw. A state outside 0 to 3 leaves the row without either.
void FBListCell::updateCopyBox(const ChapterRecord& row, int boxState)
{
    // Resetting the pointer alone would leave the old node in the content, drawn together with the
    // new one.
    if (m_box)
        m_box->removeFromParent();
    m_box.reset();
    m_boxState = boxState;
    UIButtonOptions options;
    // The box lies over the row button; swallowing the touch keeps one tap from reaching both.
    options.swallowTouches = true;
    options.ableBox = m_ableBox;
    const engine::Vec2 place{m_size.width - kBoxRight, kBoxY};
    if (boxState >= 1 && boxState <= 3) {
        // The name holds the row's sort and then 2 for state 3, else 1: sort 2 gives box_2_1 in
        // states 1 and 2, and box_2_2 in state 3.
        const std::string picture = "uiStage/box_" + std::to_string(row.sort) + "_" +
                                    std::to_string(boxState == 3 ? 2 : 1) + ".png";
        auto box = UIButton::newButton(
            picture,
            [this](UIButton&) {
                // During a tutorial that disables boxes, the box is part of the row.
                if (MUST_GUIDE_STATE() && BOXDISABLE())
                    call(Tap::Row, nullptr);
                else
                    call(Tap::Box, nullptr);
            },
            options, {90, 80});
        // States 1 and 2 share a picture, so the light is what tells them apart.
        if (boxState == 2)
            StageArt::addClaimableLight(*box);
        box->setName("copyBox");
        m_box = box;
    } else if (boxState == 0) {
        // partSort follows the "2" directly: 5 gives card_99_25_face.png.
        auto face = engine::Sprite::create("cardOther/card_99_2" + std::to_string(row.partSort) + "_face.png",
                                           {118, 118});
        // The tapped button is passed on here, unlike for the other taps, which send null.
        auto button = UIButton::newButtonWithNode(
            face, [this](UIButton& tapped) { call(Tap::TipFace, &tapped); }, options);
        button->setScale(kTipFaceScale);
        button->setName("tipFace");
        m_box = button;
    } else {
        // m_box is null here, so the placement below must not be reached.
        return;
    }
    m_box->setPosition(place);
    m_content->addChild(m_box, 1);
}
