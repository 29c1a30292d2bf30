/*
 * Reveals a list of rewards step by step: small entries pop into a strip at the top, then big
 * cards grow in a row or grid below. init splits the entries and starts the animated reveal, and a
 * button over the whole screen sends taps to onTap. A tap during the animation rebuilds the same
 * content in its final state, and a tap after it closes the screen. m_number carries the strip's
 * row state to the card layout, and m_aniFinish tells onTap which of the two to do.
 */
#include "app/widgets/reward/AwardShowCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/reward/DrawingView.h"
#include "app/widgets/reward/RewardBackdrop.h"
#include "app/widgets/reward/RewardMusic.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kStripTop = 150;                  // below the top edge
constexpr float kStripHeight = 280;
constexpr float kStripMargin = 20;
constexpr float kFirstRowDrop = 60;
constexpr float kRowStep = 140;
// The name hangs in this room: kNameDrop puts its centre at 30, the middle of the 60.
constexpr float kNameRoom = 60;                   // a card node is this much taller than its card
constexpr float kNameDrop = 30;
constexpr float kNameFont = 36;
constexpr float kGridCellWidth = 171;
constexpr float kGridCellHeight = 288;
constexpr float kGridLead = 12.8f;
constexpr float kGridScale = 0.57f;
constexpr size_t kGridColumns = 4;
constexpr float kSquatScreen = 1.34f;             // height / width at or below which the content shrinks
constexpr float kSquatScale = 0.83f;

// The row layouts of one to three cards: each centre's share of the width, and the scale.
struct RowLayout {
    std::array<float, 3> xShares;
    float scale;
};
// Indexed by count - 1. The shares are the centres of equal parts of the width, so three cards sit
// in the middle of each third; unused places hold 0.
constexpr std::array kRowLayouts{
    RowLayout{{0.5f, 0, 0}, 1},
    RowLayout{{0.25f, 0.75f, 0}, 1},
    RowLayout{{1.f / 6, 3.f / 6, 5.f / 6}, 0.8f},
};

}  // namespace

// Entries that are not an array become an empty one, which shows no cards and finishes the reveal
// at once.
AwardShowCtrl::AwardShowCtrl(const Json& entries, bool replaceScene, const Json& drawing, int musicKind)
    : m_curAwardData(entries.is_array() ? entries : Json::array()), m_replaceScene(replaceScene),
      m_drawing(drawing), m_musicKind(musicKind)
{
}

// Types 9 and 11 go to the strip; an entry of another type becomes a big card.
bool AwardShowCtrl::isSmallEntry(const Json& entry)
{
    const int type = readInt(entry, "type");
    return type == 9 || type == 11;
}

// Returns the final centres and scales in entry order. One to three cards share a row at
// mid-height, more fill a grid of four columns. No cards falls through to the grid code, where
// zero rows yield an empty list.
std::vector<AwardCardSpot> AwardShowCtrl::bigCardLayout(size_t count, engine::Size screen, float offset)
{
    std::vector<AwardCardSpot> spots;
    const float midY = screen.height / 2 + offset;
    if (count >= 1 && count <= kRowLayouts.size()) {
        const RowLayout& row = kRowLayouts[count - 1];
        for (size_t i = 0; i < count; ++i)
            spots.push_back({{screen.width * row.xShares[i], midY}, row.scale});
        return spots;
    }
    // The list may be shorter than count, so callers must loop over the spots and not over the
    // entries.
    const size_t placed = std::min(count, kMaxBigCards);
    // Rounds up: 5 cards give (5 + 3) / 4 = 2 rows.
    const size_t rows = (placed + kGridColumns - 1) / kGridColumns;
    const float pitch = kGridCellWidth + kGridLead;
    const float left = screen.width / 2 - pitch * kGridColumns / 2;
    // Centres the rows 70 below the screen's middle. At height 1334 without offset, two rows give
    // 597 + 288 = 885 as the top, with row centres at 741 and 453.
    const float gridTop = (screen.height - 140) / 2 + offset + kGridCellHeight * static_cast<float>(rows) / 2;
    for (size_t i = 0; i < placed; ++i) {
        const auto column = static_cast<float>(i % kGridColumns);
        const auto row = static_cast<float>(i / kGridColumns);
        // At width 750 the pitch is 183.8 and left is 7.4, so the first column's centre is at 7.4
        // + 12.8 + 85.5 = 105.7.
        spots.push_back({{left + kGridLead + kGridCellWidth / 2 + pitch * column,
                          gridTop - kGridCellHeight * (row + 0.5f)},
                         kGridScale});
    }
    return spots;
}

void AwardShowCtrl::init()
{
    BaseCtrl::init();
    const float width = display::width();
    const float height = display::height();
    setContentSize({width, height});
    addLightsAndTitle();

    m_contentLayer = engine::Node::create<engine::Node>();
    m_contentLayer->setName("contentLayer");
    m_contentLayer->setContentSize({width, height});
    // The middle anchor makes the squat-screen scale shrink the strip and cards towards the
    // screen's centre.
    m_contentLayer->setAnchorPoint({0.5f, 0.5f});
    m_contentLayer->setPosition(width / 2, height / 2);
    // The width test guards the division. A 768 by 1024 screen has the ratio 1.333 and shrinks;
    // 750 by 1334 has 1.78 and does not.
    if (width > 0 && height / width <= kSquatScreen)
        m_contentLayer->setScale(kSquatScale);
    addChild(m_contentLayer);
    setTouchOneByOne();
    rewardBackdrop::addGoOnText(*this);

    // Order is kept within each group, and the reveal follows it.
    for (const Json& entry : m_curAwardData)
        (isSmallEntry(entry) ? m_smallEntries : m_bigEntries).push_back(entry);

    auto screenButton = UIButton::create({0, 0, width, height}, [this](UIButton&) { onTap(); });
    screenButton->setName("awardScreenButton");
    // The high order lays the button over the cards, so a tap on a card also reaches onTap.
    addChild(screenButton, 10);
    startReveal(true);
}

void AwardShowCtrl::addLightsAndTitle()
{
    rewardBackdrop::addBackground(*this);
    // Two copies of the light turn in opposite directions.
    for (const float turn : {20.f, -20.f}) {
        auto light = engine::Sprite::create("fight/get_bg_light.png", {400, 400});
        light->setName("rewardLight");
        light->setPosition(display::cx(), display::cy());
        light->setScale(2.5f);
        light->setOpacity(67);
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.6f, turn)));
        addChild(light);
    }
    auto title = engine::Sprite::create("register/register_title.png", {750, 120});
    title->setPosition(display::cx(), display::top() - 93);
    addChild(title);
    auto caption = display::newLabel(langCN("langCN1001025"), 50, gameSys().fontBold);
    caption->setName("awardCaption");
    caption->setLetterSpacing(-2);
    caption->setPosition(display::cx(), display::top() - 90);
    addChild(caption);
}

// Runs once animated from init and again without animation from skipToEnd. It resets the state and
// the node lists but removes no nodes, so the caller must have emptied the content layer.
void AwardShowCtrl::startReveal(bool animate)
{
    m_number = 1;
    m_aniFinish = false;
    m_smallFaces.clear();
    m_bigCards.clear();
    if (m_smallEntries.empty()) {
        showAward(m_bigEntries, animate);
        return;
    }
    // The strip comes before showAward, since it sets the m_number that showAward reads for its
    // offset.
    buildStrip(animate);
    if (!animate) {
        showAward(m_bigEntries, false);
        return;
    }
    // The wait ends just as the last small face settles: with 3 faces the last appears after 2
    // steps and shrinks during the third.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kStepSeconds * static_cast<float>(m_smallEntries.size())),
         engine::Call::create([this] { showAward(m_bigEntries, true); })}));
}

void AwardShowCtrl::buildStrip(bool animate)
{
    const float width = display::width();
    auto strip = engine::Node::create<engine::Node>();
    strip->setName("smallView");
    strip->setContentSize({width, kStripHeight});
    strip->setAnchorPoint({0.5f, 1});
    strip->setPosition(width / 2, display::height() - kStripTop);
    m_contentLayer->addChild(strip);

    const float cell = (width - 2 * kStripMargin) / static_cast<float>(kStripColumns);
    for (size_t i = 0; i < m_smallEntries.size(); ++i) {
        auto face = display::createNameFace(m_smallEntries[i]);
        // A face without a width is taken as 121 wide, which avoids dividing by zero in the scale.
        const float faceWidth = face->getContentSize().width > 0 ? face->getContentSize().width : 121;
        const float scale = cell / faceWidth;
        const auto column = static_cast<float>(i % kStripColumns);
        const auto row = static_cast<float>(i / kStripColumns);
        // Rows go down from the strip's top: the first is at 280 - 60 = 220, the second at 80.
        face->setPosition(kStripMargin + cell * (column + 0.5f), kStripHeight - kFirstRowDrop - kRowStep * row);
        // A full row switches to the shifted card layout; showAward then adds kLowerForTwoRows to
        // the cards' height.
        if ((i + 1) % kStripColumns == 0)
            m_number = 2;
        if (animate) {
            // Hidden until its turn, then shown 1.3 times too large and shrunk to fit its column.
            face->setVisible(false);
            face->setScale(scale * 1.3f);
            face->runAction(engine::Sequence::create({engine::Delay::create(kStepSeconds * static_cast<float>(i)),
                                                      engine::Show::create(),
                                                      engine::ScaleTo::create(kStepSeconds, scale)}));
        } else {
            face->setScale(scale);
        }
        strip->addChild(face);
        m_smallFaces.push_back(face);
    }
}

// Puts each card and its name in one holder, so both scale together about the holder's centre.
// Cards start one step apart, and m_aniFinish turns true when the last has grown, or at once when
// there is nothing to animate.
void AwardShowCtrl::showAward(const Json& bigEntries, bool animate)
{
    const Json entries = bigEntries.is_array() ? bigEntries : Json::array();
    const float offset = m_number == 2 ? kLowerForTwoRows : 0;
    const auto spots = bigCardLayout(entries.size(), {display::width(), display::height()}, offset);
    for (size_t i = 0; i < spots.size(); ++i) {
        const Json& entry = entries[i];
        auto card = display::createBigCard(entry);
        const engine::Size cardSize = card->getContentSize();
        auto holder = engine::Node::create<engine::Node>();
        holder->setName("bigCard");
        // For a card of 300 by 450 the holder is 300 by 510, with the card's bottom at 60 and the
        // name's centre at 30.
        holder->setContentSize({cardSize.width, cardSize.height + kNameRoom});
        holder->setAnchorPoint({0.5f, 0.5f});
        holder->setPosition(spots[i].centre);
        card->setAnchorPoint({0.5f, 0});
        card->setPosition(cardSize.width / 2, kNameRoom);
        holder->addChild(card);
        auto name = display::newNickNameLabel(field(entry, "name"), kNameFont);
        name->setName("bigCardName");
        name->setColor(display::nickNameColor(field(entry, "sort")));
        name->setPosition(cardSize.width / 2, kNameDrop);
        holder->addChild(name);
        if (animate) {
            holder->setScale(0);
            holder->runAction(engine::Sequence::create({engine::Delay::create(kStepSeconds * static_cast<float>(i)),
                                                        engine::ScaleTo::create(kStepSeconds, spots[i].scale)}));
        } else {
            holder->setScale(spots[i].scale);
        }
        m_contentLayer->addChild(holder);
        m_bigCards.push_back(holder);
    }
    // With no spots there is no animation to wait for, so the next tap can close the screen.
    if (!animate || spots.empty()) {
        m_aniFinish = true;
        return;
    }
    // Sounds once, as the first card reaches its full size.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kStepSeconds), engine::Call::create([] { display::Sound(display::SOUND_PATH_GETCARD); })}));
    // Card i starts after i steps and grows for one, so the last of 4 cards is done after 4 steps.
    runAction(engine::Sequence::create({engine::Delay::create(kStepSeconds * static_cast<float>(spots.size())),
                                        engine::Call::create([this] { m_aniFinish = true; })}));
}

void AwardShowCtrl::onTap()
{
    // Taps that arrive after closing has begun are dropped, so the scene change or dismissal runs
    // only once.
    if (m_closed)
        return;
    ++m_tapCount;
    freeCustomData();
    if (m_aniFinish || m_tapCount == 3)
        close();
    else
        skipToEnd();
}

void AwardShowCtrl::skipToEnd()
{
    // Must precede the rebuild: a pending strip end would call showAward again and add a second
    // set of cards.
    stopAllActions();                             // the pending strip end, card sound and finish
    // Strip and cards all hang in this layer, so they go together with their own actions;
    // background, title and button stay.
    m_contentLayer->removeAllChildren();
    startReveal(false);
}

// Leaves in one of three ways: dismisses the popup, replaces the scene with a new DrawingView when
// drawing data was given, or pops the scene.
void AwardShowCtrl::close()
{
    m_closed = true;
    const auto keep = shared_from_this();         // the scene change or dismissal may drop the last owner
    auto* runtime = engine::Runtime::instance();
    if (!m_replaceScene) {
        AppContext::get().frame().dismissModelViewCtrl();
        restoreRewardMusic(m_musicKind);
    } else if (m_drawing.is_object() && !m_drawing.empty()) {
        // The music is not restored on this path; its kind is handed to the DrawingView instead.
        if (runtime)
            runtime->replaceScene(createScene(BaseCtrl::create<DrawingView>(m_drawing, true, m_musicKind)));
    } else {
        // Without a runtime the pop is skipped, but the music is still restored.
        if (runtime)
            runtime->popScene();
        restoreRewardMusic(m_musicKind);
    }
}

void AwardShowCtrl::freeCustomData()
{
    engine::ResourceContext::current().removeUnused();
    // Loaded after the purge, which could otherwise drop these frames again while nothing uses
    // them.
    display::addSpriteFramesWithFile("uiHome/home_bg.plist");
    BaseCtrl::freeCustomData();
}
