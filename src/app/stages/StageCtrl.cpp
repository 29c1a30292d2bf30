/*
 * Runs the map of one chapter, from the reply that fills it to the changes a finished fight leaves
 * behind. init builds the fixed parts and must come first; initStageCtrlWithData then stores the
 * reply in m_data, and updateData draws the faces, boxes and labels from it. On each enter
 * updateDataFromFightFinish reads NEED_UPDATE_STAGE, patches m_data and the views in place, plays
 * a waiting story and ends in afterStory, which clears that record. Face positions and box indexes
 * count from 1, the lists behind them from 0.
 */
#include "app/stages/StageCtrl.h"
#include "app/stages/StageDetailCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/KeptFightAlert.h"
#include "app/core/NextFrame.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/story/StoryView.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/stages/ChapterMapReply.h"
#include "app/stages/FBAwardCtrl.h"
#include "app/stages/StageRecord.h"
#include "app/stages/StarAwardEntry.h"
#include "app/widgets/box/StageArt.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Animation.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchCatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {
constexpr float kRowExtra = 20;
constexpr float kTitleLeft = 20;
constexpr float kTitleDrop = 30;
constexpr float kTitleNarrower = 160;
constexpr float kBackMargin = 50;
constexpr float kBackTouchExtra = 40;
constexpr float kBarHeight = 110;
constexpr float kBoxSpacing = 145;
constexpr float kNeedDrop = 2;                // the stars a box needs, from its top
constexpr float kBoxStripLeft = 340;          // the first box, from the right edge
constexpr float kFrameDelay = 0.1f;
constexpr int kDefaultApMax = 120;
constexpr float kArrowAbove = 110;
constexpr float kBossArrowLeft = 180;
constexpr float kPlateDrop = 100;
constexpr float kNoticeTime = 2;
constexpr float kNoticeFade = 0.3f;
constexpr unsigned char kNoticeAlpha = 140;
constexpr float kNextTurn = 120;
constexpr float kNextTurnTime = 2;
constexpr int kBoxTagBase = 0;
constexpr const char* kGlowAtlas = "animation/new_light_animation.plist";

std::shared_ptr<engine::Label> bold(const std::string& text, float size, engine::Color3B color)
{
    return StageArt::boldLabel(text, size, color);
}

std::string starText(const Json& star, const Json& total)
{
    return toText(star, "0") + "/" + toText(total, "0");
}
}  // namespace

void StageCtrl::Face::setPlateVisible(bool visible) const
{
    if (plate)
        plate->setVisible(visible);
}

StageCtrl::StageCtrl(Json header) : m_header(std::move(header)) {}

std::shared_ptr<StageCtrl> StageCtrl::create(const Json& header)
{
    return BaseCtrl::create<StageCtrl>(header);
}

// Builds the parts that do not wait for the chapter's reply. Later methods use m_title,
// m_starLabel, m_grid and m_slots without checking them, so no reply may be handed over before
// this has run.
void StageCtrl::init()
{
    BaseCtrl::init();
    MSG_NEW_POSITION() = Json();                  // a map starts without pending fight results
    NEED_UPDATE_STAGE() = Json();
    const engine::Size screen = display::size();
    setContentSize(screen);
    setName("StageCtrl");

    auto background = engine::Sprite::create(
        "fight/stage_bg_" + std::to_string(readInt(m_header, "bg", 1)) + ".png", {750, 1334});
    // The check avoids a division by zero for a picture without width. The added term draws the
    // background about kRowExtra wider than the screen: with both at 750 the scale is 1 + 20/750,
    // which gives 770.
    if (const float w = background->getContentSize().width; w > 0)
        background->setScale(screen.width / w + kRowExtra / screen.width);
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background, -1);

    UIButtonOptions back;
    back.swallowTouches = true;
    auto backPicture = engine::Sprite::create("uiStage/button_ico_back_0.png", {80, 80});
    const engine::Size backSize = backPicture->getContentSize();
    auto backButton = UIButton::create({{0, 0}, {backSize.width + kBackTouchExtra, backSize.height + kBackTouchExtra}},
                                       [](UIButton&) { AppContext::get().frame().popCtrl(); }, back);
    backPicture->setPosition((backSize.width + kBackTouchExtra) / 2, (backSize.height + kBackTouchExtra) / 2);
    backButton->addChild(backPicture);
    backButton->setAnchorPoint({0.5f, 0.5f});
    // The touch area (120 high) stays on the screen: its centre is at least half its height down.
    backButton->setPosition(screen.width - kBackMargin - 20,
                            screen.height - std::max(kBackMargin, backButton->getContentSize().height / 2));
    addChild(backButton, 5);
    m_backButton = backButton;

    m_title = bold("", 32, gameSys().yellowColor);
    m_title->setDimensions({screen.width - kTitleNarrower, 0});
    m_title->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_title->setAnchorPoint({0, 1});
    m_title->setPosition(kTitleLeft, screen.height - kTitleDrop);
    addChild(m_title, 5);

    // This sprite is made just to read the frame's height and is then dropped; a height of 159
    // gives rows of 179. m_slots turns slots into points with it, so it must be filled before
    // createStageNode uses it.
    const float rowHeight = engine::Sprite::create("uiStage/stage_frame_13.png", {224, 159})->getContentSize().height +
                            kRowExtra;
    m_slots.emplace(screen.width, rowHeight);
    m_grid = Node::create<engine::Node>();
    m_grid->setName("stageGrid");
    m_grid->setAnchorPoint({0.5f, 0.5f});
    m_grid->setPosition(screen.width / 2, screen.height / 2);
    addChild(m_grid, 1);

    auto bar = display::scale9Sprite("uiStage/stage_box_bg.png", {0, 0, 100, 60}, {30, 20, 40, 20},
                                     {screen.width, kBarHeight});
    addChild(bar, 2);
    auto apBox = display::scale9DarkBg({195, 52});
    apBox->setPosition(10, 56);
    bar->addChild(apBox);
    auto apCaption = bold(langCN("langCN1001052"), 22, gameSys().yellowColor);
    apCaption->setAnchorPoint({0, 0.5f});
    apCaption->setPosition(8, 38);
    apBox->addChild(apCaption);
    auto apBar = display::creaeProgress("uiHome/loading_ap_0.png", "uiHome/loading_ap_1.png");
    apBar->setScale(0.6f);
    apBar->setPosition(140, 38);
    apBox->addChild(apBar);
    m_apBar = apBar;
    m_apLabel = bold("", 20, gameSys().whiteColor);
    m_apLabel->setPosition(140, 14);
    apBox->addChild(m_apLabel);
    auto starBox = display::scale9DarkBg({140, 52});
    starBox->setPosition(10, 2);
    bar->addChild(starBox);
    auto starIcon = engine::Sprite::create("uiHome/ico_star.png", {30, 30});
    starIcon->setPosition(24, 26);
    starBox->addChild(starIcon);
    m_starLabel = bold("0/0", 24, gameSys().whiteColor);
    m_starLabel->setPosition(86, 26);
    starBox->addChild(m_starLabel);

    setOnEnterHandler([this] { onEnterEvent(); });
    // Action points that change in USER_DATA show up within about a second without any notice to
    // this screen. The first tick comes only after the delay, so the bar is also drawn once
    // directly below.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::Delay::create(1), engine::Call::create([this] { redrawActionPoints(); })})));
    redrawActionPoints();
    display::Music(display::MUSIC_PATH_FIGHT_MENU);
}

// The story is ended before the base class tears the map down. The isFreed check keeps a dialogue
// that has already been freed from being freed a second time.
void StageCtrl::freeCustomData()
{
    display::Music(display::MUSIC_PATH_ZHUYE);
    // A dialogue still open goes with the map: its typing sound and timer stop.
    if (auto* story = dynamic_cast<StoryView*>(storyView()); story && !story->isFreed()) {
        story->stopLoginAction();
        story->freeCustomData();
    }
    static constexpr const char* kOpened[] = {"StageDetailCtrl", "FBAwardCtrl", "StoryView"};
    gameState().modules().replace(kOpened);
    BaseCtrl::freeCustomData();
}

// The label shows the raw numbers while the bar is held between 0 and 100 percent: 60 of 120 fills
// half, and 150 of 120 reads "150/120" over a full bar. Without a maximum in the data, 120 is
// used.
void StageCtrl::redrawActionPoints()
{
    const Json& ap = readObject(USER_DATA(), "ap1");
    const int value = readInt(ap, "value");
    const int max = readInt(ap, "max", kDefaultApMax);
    m_apLabel->setString(std::to_string(value) + "/" + std::to_string(max));
    // A maximum of 0 or less draws an empty bar.
    const float percent = max > 0 ? std::clamp(static_cast<float>(value) * 100.0f / static_cast<float>(max), 0.0f, 100.0f)
                                  : 0.0f;
    if (m_apBar && m_apBar->progress)
        m_apBar->progress->setPercentage(percent);
}

// Brings the reply into a fixed shape before anything reads it: what is not an object becomes an
// empty one, and a "list" that is missing or no array becomes an empty array. updateSingleStage
// relies on this when it writes into the list.
void StageCtrl::initStageCtrlWithData(const Json& reply)
{
    m_data = reply.is_object() ? reply : Json::object();
    if (!field(m_data, "list").is_array())
        m_data["list"] = Json::array();
    updateData();
}

void StageCtrl::updateData()
{
    m_title->setString(ChapterMapReply::name(m_data));
    createStageNode(ChapterMapReply::list(m_data));
    createBottomMenu();
    const Json& stage = ChapterMapReply::stage(m_data);
    m_starLabel->setString(starText(field(stage, "star"), field(stage, "t_star")));
    redrawActionPoints();
}

// Rebuilds the whole grid from the list. StageGrid decides how many faces and rows the list's size
// calls for, and the loop runs over that number, not over the list's own size.
void StageCtrl::createStageNode(const Json& list)
{
    const int n = StageGrid::facesFor(static_cast<int>(list.size()));
    m_rows = StageGrid::rowsFor(n);
    const engine::Size screen = display::size();
    // The arrow and the glow hang below the grid and go with its children. m_faces and m_glow are
    // emptied along with them, so later calls do not work on buttons that are no longer on the
    // screen.
    m_grid->removeAllChildren();
    m_faces.clear();
    m_glow.reset();
    m_grid->setContentSize({screen.width, static_cast<float>(m_rows) * m_slots->rowHeight()});
    for (int i = 1; i <= n; ++i) {
        const Json& record = element(list, static_cast<size_t>(i - 1));
        const StageRecord stage = StageRecord::from(record);
        // After the loop this is the highest position shown, which addNextButton uses to choose
        // its place.
        if (stage.show)
            m_stageShowNumber = i;
        Face face = createStageSubNode(record, i);
        placeFace(face, i, stage.boss, m_rows);
        m_faces.push_back(face);
        // If several stages are marked light, each shows its name plate, but the last one ends up
        // with the glow, because putGlow takes the earlier one away.
        if (stage.light) {
            face.setPlateVisible(true);
            putGlow(face);
            addWeakGuide(&m_faces.back(), false);
        }
    }
    // On a short screen the grid is drawn smaller; the tutorial's holes assume the same.
    m_grid->setScale(screen.height / screen.width <= 1.34f ? StageGrid::kShortScreenScale : 1.0f);
}

// StageGrid picks the slot and scale from the position, the boss flag and the row count, and
// m_slots turns the slot into a point. The row count must belong to the list being drawn.
void StageCtrl::placeFace(Face& face, int position, bool boss, int rows)
{
    const StageGrid::Place place = StageGrid::placeFor(position, boss, rows);
    face.button->setPosition(m_slots->slotCentre(place.slot));
    face.button->setScale(place.scale);
    m_grid->addChild(face.button, 1);
}

// Builds a face but leaves placing it and adding it to the grid to the caller. Without a position
// the float delay is that of index 3 and the tap carries 0, which faceAt rejects, so the caller
// has to set guankaIndex and the callback itself.
StageCtrl::Face StageCtrl::createStageSubNode(const Json& record, std::optional<int> position)
{
    Face face;
    face.stageData = record;
    face.guankaIndex = position.value_or(3);
    auto medallion = display::stageFace(record, StageGrid::floatDelay(face.guankaIndex));
    UIButtonOptions options;
    options.scaleAble = 0;
    const int index = position.value_or(0);
    // The tap carries the position, not a pointer to the face: m_faces can move its entries while
    // it grows, and updateSingleStage replaces them, so the face is looked up at the time of the
    // tap.
    face.button = UIButton::newButtonWithNode(medallion, [this, index](UIButton&) { tapFace(index); }, options);
    face.button->setVisible(StageRecord::from(record).show);

    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png", {300, 50});
    const engine::Size size = face.button->getContentSize();
    plate->setScale(0.6f);
    plate->setPosition(size.width / 2, size.height / 2 - kPlateDrop);
    auto name = display::newNickNameLabel(Json(readString(record, "stage_name")), 19, gameSys().fontBold);
    name->setColor(gameSys().yellowColor);
    // Undoes the plate's own scale of 0.6, so the name is drawn at its real size: 0.6 times 1/0.6
    // is 1.
    name->setScale(1 / 0.6f);
    const engine::Size plateSize = plate->getContentSize();
    name->setPosition(plateSize.width / 2, plateSize.height / 2);
    plate->addChild(name);
    plate->setVisible(false);
    face.button->addChild(plate, 2);
    face.plate = plate;
    return face;
}

// Positions count from 1; with ten faces, 0 and 11 both give null. The pointer leads into m_faces
// and is good only until createStageNode fills it again.
StageCtrl::Face* StageCtrl::faceAt(int position)
{
    if (position < 1 || position > static_cast<int>(m_faces.size()))
        return nullptr;
    return &m_faces[static_cast<size_t>(position - 1)];
}

// Moves the glow to this face, removing the one that m_glow still knows. As a child of the button
// it shares the button's place, scale and visibility, and depth -1 puts it behind the medallion.
void StageCtrl::putGlow(const Face& face)
{
    if (auto old = m_glow.lock())
        old->removeFromParent();
    auto glow = engine::Sprite::create();
    const engine::Size size = face.button->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    glow->runAction(engine::RepeatForever::create(display::newAnimation(kGlowAtlas, kFrameDelay)));
    face.button->addChild(glow, -1);
    m_glow = glow;
}

// Swaps one face for a new one with the given stars and leaves the rest of the grid alone. The new
// button takes over the old one's position and scale, and the entry in m_faces is overwritten in
// place, so the other positions stay valid. An unknown position changes nothing.
void StageCtrl::updateSingleStage(int position, int stars)
{
    Face* old = faceAt(position);
    if (!old)
        return;
    Json record = old->stageData;
    record["star"] = stars;
    Json list = ChapterMapReply::list(m_data);
    // The grid can hold more faces than the list has records; for such a face only its own
    // stageData gets the stars, and the list does not grow.
    if (position <= static_cast<int>(list.size()))
        list[static_cast<size_t>(position - 1)] = record;
    m_data["list"] = list;
    // Built without a position: it does not float out of step, and shows no plate.
    Face face = createStageSubNode(record, std::nullopt);
    face.guankaIndex = position;
    face.button->setCallback([this, position](UIButton&) { tapFace(position); });
    face.button->setPosition(old->button->getPosition());
    face.button->setScale(old->button->getScale());
    old->button->removeFromParent();
    m_grid->addChild(face.button, 1);
    *old = face;
    m_glow.reset();
}

engine::Node* StageCtrl::arrow() const
{
    return m_grid ? m_grid->getChildByTag(kArrowTag) : nullptr;
}

// Handles the tutorial step waiting in stage_clear first, then the newcomer arrow. A waiting step
// suppresses the arrow and removes one already drawn. With noArrow set by the caller, an arrow
// already on the grid is left as it is, and a null face draws none.
void StageCtrl::addWeakGuide(const Face* face, bool noArrow)
{
    Json& guide = GUIDE_DATA();
    const int stageClear = readInt(guide, "stage_clear");
    if (stageClear > 0) {
        noArrow = true;
        if (auto* old = arrow())
            old->removeFromParent();
        // Steps 3 and 4 are just marked as done here, without showGuide. Other positive steps
        // start on the next frame and are cleared only then.
        if (stageClear == 3 || stageClear == 4) {
            guide["stage_clear"] = 0;
        } else {
            NextFrame::run(*this, [stageClear] {
                MUST_GUIDE_STATE() = true;
                AppContext::get().frame().showGuide(stageClear);
                GUIDE_DATA()["stage_clear"] = 0;
            });
        }
    }
    KeptFightAlert::showOnNextFrame(*this);
    if (noArrow)
        return;
    if (auto* old = arrow())
        old->removeFromParent();
    // The arrow is for a newcomer outside a forced guide. The old one has been removed by now, so
    // when a condition fails no arrow remains.
    if (MUST_GUIDE_STATE() || readInt(guide, "newbie") != 1 || !face)
        return;
    const bool boss = StageRecord::from(face->stageData).boss;
    auto pointer = display::createArrow(boss ? 4 : 1);
    const engine::Vec2 at = face->button->getPosition();
    // The boss gets its arrow from the left, the others from above: for a face at (375, 500) that
    // is (195, 500) for the boss and (375, 610) otherwise.
    pointer->setPosition(boss ? engine::Vec2{at.x - kBossArrowLeft, at.y} : engine::Vec2{at.x, at.y + kArrowAbove});
    m_grid->addChild(pointer, 5, kArrowTag);
}

// Opens the stage modal with the face's current stageData, so stars set by updateSingleStage are
// included. The arrow is only hidden meanwhile, because closing without a fight has to bring it
// back. The modal's tag is what closeStageModal later finds it by.
void StageCtrl::tapFace(int position)
{
    Face* face = faceAt(position);
    if (!face)
        return;
    if (auto* pointer = arrow())
        pointer->setVisible(false);
    // The modal belongs to the frame and not to this map, so its callback holds the map weakly and
    // does nothing once the map is gone.
    auto modal = StageDetailCtrl::create(face->stageData, engine::weakly(this, [](StageCtrl& map, bool fight) {
        // A fight removes the newcomer arrow; a close shows it again.
        auto* pointer = map.arrow();
        if (pointer && fight)
            pointer->removeFromParent();
        else if (pointer)
            pointer->setVisible(true);
    }));
    modal->setTag(kStageModalTag);
    AppContext::get().frame().presenModelViewCtrl(modal);
    AppContext::get().frame().netDataRequestFinish("guanka" + std::to_string(position));
}

// Throws the old row away and builds it again from star_award, so it can be called after each
// change of the boxes. A box's tag is its index from 1, the same number that tapBox and boxItem
// take.
void StageCtrl::createBottomMenu()
{
    if (m_buttonMenu)
        m_buttonMenu->removeFromParent();
    m_buttonMenu = Node::create<engine::Node>();
    m_buttonMenu->setName("boxRow");
    addChild(m_buttonMenu, 3);
    const Json& boxes = ChapterMapReply::starAward(m_data);
    const float width = display::size().width;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const StarAwardEntry box = StarAwardEntry::from(boxes[i]);
        if (!box.drawn())
            continue;                             // its place stays empty
        auto item = createMenuItem(static_cast<int>(i) + 1, box.tStar, box.status);
        // The place follows from the index in the list, so a skipped box leaves a gap: on a screen
        // 750 wide the first three stand at 410, 555 and 700.
        item->setPosition(width - kBoxStripLeft + kBoxSpacing * static_cast<float>(i), kBoxY);
        m_buttonMenu->addChild(item, 0, kBoxTagBase + static_cast<int>(i) + 1);
    }
}

// Status 3 selects the second picture and the other caption, and status 2 adds the claimable
// light. Box 2 with status 3 thus uses box_2_2.png, and with any other status box_2_1.png.
std::shared_ptr<engine::Node> StageCtrl::createMenuItem(int index, int tStar, int status)
{
    const std::string picture =
        "uiStage/box_" + std::to_string(index) + "_" + std::to_string(status == 3 ? 2 : 1) + ".png";
    UIButtonOptions options;
    options.swallowTouches = true;
    auto item = UIButton::newButton(picture, [this, index](UIButton&) { tapBox(index); }, options, {90, 80});
    const engine::Size size = item->getContentSize();
    auto caption = bold(langCN(status == 3 ? "langCN1001057" : "langCN1001174"), 25, gameSys().yellowColor);
    caption->setPosition(size.width / 2, 12);
    item->addChild(caption, 3);
    auto need = bold(std::to_string(tStar), 27, gameSys().yellowColor);
    need->setAnchorPoint({1, 0.5f});
    // Just over the box's top, under the bar's upper edge, so that the number stays on the bar.
    need->setPosition(size.width / 2 + 4, size.height - kNeedDrop);
    item->addChild(need, 3);
    auto star = engine::Sprite::create("uiHome/ico_star.png", {30, 30});
    star->setPosition(size.width / 2 + 22, size.height - kNeedDrop);
    item->addChild(star, 3);
    if (status == 2)
        StageArt::addClaimableLight(*item);
    return item;
}

engine::Node* StageCtrl::boxItem(int index) const
{
    return m_buttonMenu ? m_buttonMenu->getChildByTag(kBoxTagBase + index) : nullptr;
}

// The box is read from m_data at the time of the tap, so the dialog gets the present status and
// not the one the button was drawn with. After a claim the answer replaces the whole star_award
// list and the row is rebuilt from it.
void StageCtrl::tapBox(int index)
{
    const Json& boxes = ChapterMapReply::starAward(m_data);
    if (index < 1 || static_cast<size_t>(index) > boxes.size())
        return;
    AppContext::get().frame().netDataRequestFinish("lingquAction");
    const StarAwardEntry box = StarAwardEntry::from(boxes[static_cast<size_t>(index - 1)]);
    const Json params{{"id", ChapterMapReply::chapterId(m_data)}, {"aid", box.aid}};
    // The claim may answer after the map is gone: the map is held weakly.
    auto onClaimed = engine::weakly(this, [](StageCtrl& self, const Json& starAward) {
        if (self.isFreed())
            return;
        self.m_data["star_award"] = starAward.is_array() ? starAward : Json::array();
        self.createBottomMenu();
    });
    auto dialog = FBAwardCtrl::create(params, std::move(onClaimed), box.status);
    dialog->setIgnoreAnchorPointForPosition(false);
    dialog->setAnchorPoint({0.5f, 0.5f});
    dialog->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(dialog, 10);
}

// Hides the stage modal at once but dismisses it on the next frame. One pass after a fight can ask
// for this more than once, through the close flag and again in afterStory; m_closingModal makes
// the later calls return while the same modal is still waiting.
void StageCtrl::closeStageModal()
{
    auto main = AppContext::get().frame().liveMainScene();
    if (!main)
        return;
    engine::Node* child = main->getChildByTag(kStageModalTag);
    if (!child)
        return;
    auto view = child->shared_from_this();
    if (m_closingModal.lock() == view)
        return;                                   // already on its way out
    view->setVisible(false);
    m_closingModal = view;
    NextFrame::run(*this, engine::weakly(view.get(), [](engine::Node& modal) {
        // By identity: a view shown above it (a fight's reward) stays.
        AppContext::get().frame().dismissModelViewCtrl(modal.shared_from_this());
    }));
}

void StageCtrl::onEnterEvent()
{
    if (gameSys().Music_ON)
        display::ResumeMusic();
    AppContext::get().frame().netDataRequestFinish("chuangguanselected");
    updateDataFromFightFinish();
}

// Applies the fight's record in a fixed order: modal, action points, stars, the replayed stage,
// the boxes. A waiting story then delays the rest, so the new stage, the guide and the next
// chapter come only after the dialogue.
void StageCtrl::updateDataFromFightFinish()
{
    const StageProgressRecord record = StageProgressRecord::from(NEED_UPDATE_STAGE());
    if (record.close)
        closeStageModal();
    redrawActionPoints();
    if (record.set) {
        if (record.starTotal)
            m_starLabel->setString(starText(*record.starTotal, field(ChapterMapReply::stage(m_data), "t_star")));
        // The record counts stages from 0 and the faces count from 1, so an index of 4 updates the
        // fifth face.
        if (record.star)
            updateSingleStage(record.star->first + 1, record.star->second);
        if (record.starAward) {
            Json boxes = ChapterMapReply::starAward(m_data);
            // With no boxes known yet the record's list is taken as it is. Otherwise only the
            // status is copied to boxes with the same aid, compared as text; other fields such as
            // the needed stars stay, and entries without a match are not added.
            if (boxes.empty()) {
                boxes = *record.starAward;
            } else {
                for (const Json& entry : *record.starAward)
                    for (Json& mine : boxes)
                        if (asText(field(mine, "aid")) == asText(field(entry, "aid")))
                            mine["status"] = field(entry, "status");
            }
            m_data["star_award"] = boxes;
        }
        createBottomMenu();
    }

    // This is a copy on purpose: the entry in USER_DATA is emptied below, before the script goes
    // to the story view. Emptying it keeps the same story from playing again on the next enter.
    const Json script = field(USER_DATA(), "script2");
    if (StoryView::hasLines(script)) {
        USER_DATA()["script2"] = Json();
        // The callback keeps its own copy of the record, because this method has returned long
        // before the story ends. The map is held weakly, so a story that outlives it does nothing
        // here.
        auto story = BaseCtrl::create<StoryView>(script, engine::weakly(this, [record](StageCtrl& self, bool) {
            if (auto view = self.m_storyView.lock())
                view->removeFromParent();
            self.afterStory(record);
        }));
        addChild(story, kStoryDepth, kStoryTag);
        m_storyView = story;
        return;
    }
    afterStory(record);
}

// Finishes what the fight record asks for, either directly or once the story is over. The first
// guide call only handles a waiting tutorial step; the arrow has to wait until the newly opened
// face is visible below.
void StageCtrl::afterStory(const StageProgressRecord& record)
{
    AppContext::get().frame().netDataRequestFinish("fightFinish");
    addWeakGuide(nullptr, true);
    if (record.newNo) {
        const int position = *record.newNo + 1;
        // A record that names a face outside the grid is skipped. Setting "show" in stageData as
        // well as on the button matters because updateSingleStage builds its replacement from that
        // data and would otherwise hide the face again.
        if (Face* face = faceAt(position)) {
            face->stageData["show"] = 1;
            face->button->setVisible(true);
            m_stageShowNumber = position;
            putGlow(*face);
            face->setPlateVisible(true);
            closeStageModal();
            addWeakGuide(face, false);
        }
    }
    // "next" wins over "nextStage": when both are set, the modal closes and neither the notice nor
    // the button appears.
    if (record.next) {
        closeStageModal();
    } else if (record.nextStage) {
        nextStageMessageTips(*record.nextStage);
        if (!MUST_GUIDE_STATE())
            addNextButton();
    }
    // The record is applied once: a later enter without a new fight changes nothing.
    NEED_UPDATE_STAGE() = Json();
}

// Shows a single button to the next chapter, replacing one left from before. The tap only
// dispatches NEXT_STAGE_CHAPTER, and this class leaves the change of chapter to whoever listens.
void StageCtrl::addNextButton()
{
    if (auto old = m_nextButton.lock())
        old->removeFromParent();
    const engine::Size screen = display::size();
    auto button = UIButton::newButton("uiHome/clicknext.png", [](UIButton&) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().dispatchCustomEvent(NEXT_STAGE_CHAPTER);
    }, {},
                                      {150, 150});
    // Only the picture turns, 120 degrees in 2 seconds or a full turn in 6. The arrow and the
    // caption are children of the button itself and stay upright.
    if (auto* picture = button->bgSprite.get())
        picture->runAction(engine::RepeatForever::create(engine::RotateBy::create(kNextTurnTime, kNextTurn)));
    const engine::Size size = button->getContentSize();
    auto pointer = display::createArrow(1);
    pointer->setPosition(size.width / 2, size.height + 50);
    button->addChild(pointer, 2);
    auto caption = bold(langCN("langCN1001172"), 30, gameSys().yellowColor);
    caption->setPosition(size.width / 2, -20);
    button->addChild(caption, 2);
    // From the tenth shown stage on, the button moves to the right and a little lower. On a screen
    // of 750 by 1334 it stands at (605, 1067) instead of (385, 1157).
    const engine::Vec2 offset = m_stageShowNumber >= 10 ? engine::Vec2{230, 400} : engine::Vec2{10, 490};
    button->setPosition(screen.width / 2 + offset.x, screen.height / 2 + offset.y);
    addChild(button, 6);
    m_nextButton = button;
}

// Covers the map with a dark layer naming the next chapter. It needs no closing: it waits 2
// seconds, fades for 0.3 and removes itself, after which the weak m_notice yields null.
void StageCtrl::nextStageMessageTips(const std::string& name)
{
    const engine::Size screen = display::size();
    auto layer = Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kNoticeAlpha}, screen);
    layer->setName("nextStageNotice");
    auto* raw = layer.get();
    engine::TouchCatcher::attach(*raw);   // nothing under the notice takes a touch
    auto plate = engine::Sprite::create("uiStage/stage_titlebg.png", {300, 56});
    plate->setPosition(screen.width / 2, screen.height / 2);
    plate->setScale(2);
    layer->addChild(plate);
    auto heading = bold(langCN("langCN1001173"), 36, engine::Color3B{255, 0, 255});
    heading->setPosition(screen.width / 2, screen.height / 2 + 40);
    layer->addChild(heading);
    auto chapter = bold(name, 34, gameSys().yellowColor);
    chapter->setPosition(screen.width / 2, screen.height / 2 - 40);
    layer->addChild(chapter);
    // The fade runs on the layer alone; without cascading, the plate and both texts would stay
    // fully visible until the layer is removed.
    layer->setCascadeOpacityEnabled(true);
    raw->runAction(engine::Sequence::create({engine::Delay::create(kNoticeTime), engine::FadeOut::create(kNoticeFade),
                                              engine::RemoveSelf::create()}));
    addChild(layer, 20);
    m_notice = layer;
}
