/*
 * Shows how a fight ended and then leads out of it. init builds either the lose board or the win
 * board; on a win the stars, the title and the bar follow one another, and the end of the bar
 * starts a level-up if one is waiting. A tap goes through goOnStep, which puts the waiting
 * level-up first, then the award request, then the way out. The record in lelveUp steers this:
 * successUI takes it from LEVEL_UP() and createLevelUpUI empties it. The steps are chained by
 * actions on contentNode, progressSprite and the view itself.
 */
#include "app/battle/result/FightResultView.h"

#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/progress/ProgressTo.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

#include <utility>

namespace {

constexpr const char* kBoard = "fight/board.png";
constexpr const char* kWin = "chImage/t_win.png";
constexpr const char* kLose = "chImage/t_lose.png";
constexpr const char* kGoOn = "chImage/goontext.png";
constexpr const char* kMoneyPanel = "fight/fboard_bg.png";
constexpr const char* kBarBack = "uiHome/up_load_0.png";
constexpr const char* kBarFront = "uiHome/up_load_1.png";
constexpr const char* kLight = "fight/fight_result_light.png";
constexpr const char* kTitlePlate = "uiStage/stage_titlebg.png";
constexpr const char* kStar = "fight/board_star_1.png";
constexpr const char* kLevelUpText = "chImage/txt_sj.png";
constexpr const char* kLevelUpAtlas = "animation/shenji_ani.plist";
constexpr const char* kLevelUpBoard = "chImage/board_up.png";
constexpr const char* kArrowUp = "fight/fight_arrow_up.png";

// Sizes the code places the board's pictures at when they are missing.
constexpr engine::Size kBoardSize{680, 760};
constexpr engine::Size kMoneyPanelSize{520, 300};
constexpr float kStarPitch = 85;
constexpr float kStarRowShift = 50;               // the row's centre lies left of the board's middle
constexpr float kButtonWidth = 630;
constexpr float kButtonHeight = 90;
// With buttons 90 high this leaves 10 between neighbours.
constexpr float kButtonPitch = 100;
constexpr float kLevelRowPitch = 70;

std::shared_ptr<engine::Label> boldLabel(const Json& text, float size, engine::Color3B color)
{
    return display::newOutlinedLabel(text, size, color, 2, gameSys().fontBold);
}

// BackOut overshoots the full size a little before it settles at 1. The node has to be set to
// scale 0 beforehand, or there is nothing to grow from.
std::shared_ptr<engine::FiniteTimeAction> popIn()
{
    return engine::EaseAction::create(engine::Ease::BackOut, engine::ScaleTo::create(0.3f, 1));
}

}  // namespace

// Lists the fourteen paths of the constants above by hand, so a constant added there has to be
// added here as well.
std::vector<std::string> FightResultView::assets()
{
    return {kBoard,      kWin,  kLose,       kGoOn,        kMoneyPanel,   kBarBack,      kBarFront,
            kLight,      kTitlePlate, kStar, kLevelUpText, kLevelUpAtlas, kLevelUpBoard, kArrowUp};
}

// Members are initialised in the order of their declaration, not of this list, so fightData has to
// be declared before fightResult, which is read from it.
FightResultView::FightResultView(FightRecord record, bool animate)
    : fightData(std::move(record)), fightResult(fightData.result), m_animate(animate)
{
}

// Puts the result on a node of the caller without the entrance: the board stands at full size at
// once and the light does not turn. The stars still follow the record's own star_anim.
std::shared_ptr<FightResultView> FightResultView::show(engine::Node& parent, const FightRecord& record)
{
    auto view = BaseCtrl::create<FightResultView>(record, false);
    parent.addChild(view);
    return view;
}

void FightResultView::init()
{
    BaseCtrl::init();
    m_levelUpSound = true;
    m_levelUpSound1 = true;
    m_viewSize = {display::width(), display::height()};
    setContentSize(m_viewSize);
    auto shade = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 127}, m_viewSize);
    shade->setName("shade");
    addChild(shade, -1);
    // The ways out that pop the scene start a music again before they call leave(); a new one has
    // to do the same.
    display::UnMusic();
    // The tutorial's fight gets no board: the scene is left from within init, before contentNode
    // and the members that successUI sets exist.
    if (stage() == kTutorialStage) {
        showGuideFightResult();
        return;
    }

    auto board = engine::Sprite::create(kBoard, kBoardSize);
    // The layout below is measured from the picture's real size; kBoardSize counts only when the
    // picture is missing.
    m_boardSize = board->getContentSize();
    const float w = m_boardSize.width;
    const float h = m_boardSize.height;
    contentNode = engine::Node::create<engine::Node>();
    contentNode->setName("contentNode");
    contentNode->setContentSize(m_boardSize);
    // Anchored in the middle, so that the pop-in grows the board from its centre.
    contentNode->setAnchorPoint({0.5f, 0.5f});
    contentNode->setPosition(m_viewSize.width / 2, m_viewSize.height / 2);
    addChild(contentNode, 1);
    board->setPosition(w / 2, h / 2);
    contentNode->addChild(board);

    const bool win = fightResult.win;
    auto banner = engine::Sprite::create(win ? kWin : kLose, {400, 120});
    banner->setPosition(w / 2, h - 30);
    contentNode->addChild(banner);
    if (win && stage() == 6) {
        auto caption = boldLabel(langCN("langCN1001225"), 35, gameSys().yellowColor);
        caption->setPosition(w / 2, h - 330);
        contentNode->addChild(caption, 10);
    }

    // The lose path returns before goOnButton is made, so that pointer stays null there and has to
    // be tested wherever it is used.
    if (!win) {
        fightFailedUI(m_animate, [this] { goOnStep(); });
        if (!m_buttons.empty())
            setTouchOneByOne();   // only the suggestion buttons answer
        return;
    }
    // Has to come before the animation below, whose callback uses the lightSprite1 made here.
    successUI(fightResult, m_boardSize);
    if (m_animate) {
        contentNode->setScale(0);
        // The light begins to turn only when the board has reached its full size, at 270 degrees
        // every 2 seconds.
        contentNode->runAction(engine::Sequence::create({popIn(), engine::Call::create([this] {
            lightSprite1->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 270)));
        })}));
    }
    display::Sound(display::SOUND_PATH_FIGHTWIN);
    auto hint = engine::Sprite::create(kGoOn, {220, 40});
    hint->setName("goOnText");
    hint->setPosition(m_viewSize.width / 2, 50);
    // Starts invisible because the loop opens with a fade in; one blink takes 2 seconds.
    hint->setOpacity(0);
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(1), engine::FadeOut::create(1)})));
    addChild(hint);
    goOnButton = UIButton::create({0, 0, m_viewSize.width, m_viewSize.height}, [this](UIButton&) { goOnStep(); },
                                  UIButtonOptions{.scaleAble = 0, .swallowTouches = true, .ableBox = {}, .selectdSprite = {}});
    goOnButton->setName("goOnButton");
    // Shares the order -1 with the shade but is added after it, so it lies above the shade and
    // below the board.
    addChild(goOnButton, -1);
    // Under the go-on button, the shade takes what it leaves: while the level-up runs the
    // button is disabled, and the fight's controls below must still get nothing.
    engine::TouchCatcher::attach(*shade);
}

// Fills contentNode with the title, the money, the level and the bar, then starts either the star
// row or the bar. It needs contentNode and m_viewSize to be set, and it resets the state that
// later taps read.
void FightResultView::successUI(const FightResult& result, engine::Size boardSize)
{
    const float w = boardSize.width;
    const float h = boardSize.height;
    startRequest = false;
    // The record is taken over and the global emptied, so that the next result does not show the
    // same level-up again.
    lelveUp = LEVEL_UP();
    LEVEL_UP() = Json();
    m_boardSize = boardSize;
    m_levelUpSound = true;
    m_levelUpSound1 = true;

    titleLabel = boldLabel(result.title, 28, gameSys().yellowColor);
    titleLabel->setName("titleLabel");
    titleLabel->enableShadow(engine::Color4B{86, 49, 13, 255}, {0, -2});
    titleLabel->setLetterSpacing(-2);
    titleLabel->setPosition(w / 2, h - 210);
    // Hidden until the stars have landed; each branch that shows it does so itself.
    titleLabel->setVisible(false);
    contentNode->addChild(titleLabel);

    auto panel = engine::Sprite::create(kMoneyPanel, kMoneyPanelSize);
    panel->setName("moneyPanel");
    panel->setPosition(w / 2, (h - 80) / 2);
    contentNode->addChild(panel);
    const engine::Size panelSize = panel->getContentSize();
    m_moneyRows.clear();
    const size_t n = result.money.size();
    if (n > 0) {
        // The money rows share the panel's height less a margin of 20 at top and bottom. At height
        // 300 with four entries the pitch is 65 and the centres lie at 52.5, 117.5, 182.5 and
        // 247.5. The test for n above also keeps this division from a zero.
        const float pitch = (panelSize.height - 40) / static_cast<float>(n);
        for (size_t k = 0; k < n; ++k) {
            // y grows upwards and the rows are placed from the bottom, so the list is read
            // backwards to appear in its own order from top to bottom.
            const Json& entry = result.money[n - 1 - k];
            const float y = 20 + pitch / 2 + pitch * static_cast<float>(k);
            auto row = engine::Node::create<engine::Node>();
            row->setName("moneyRow");
            auto name = display::newLabel(Json(display::nameText(field(entry, "name"))), 28);
            name->setTextColor(engine::Color4B(gameSys().red1Color, 255));
            name->setAnchorPoint({0, 0.5f});
            name->setPosition(panelSize.width / 2 - 180, y);
            row->addChild(name);
            auto amount = display::createMoneyNode(entry, 5, gameSys().darkColor, 28, {}, 0);
            amount->setAnchorPoint({0, 0.5f});
            amount->setPosition(panelSize.width / 2, y);
            row->addChild(amount);
            panel->addChild(row);
            m_moneyRows.push_back(row);
        }
    }

    auto level = boldLabel(result.level, 28, gameSys().yellowColor);
    level->setLetterSpacing(-2);
    level->setPosition(134, 114);
    contentNode->addChild(level);
    auto bar = display::creaeProgress(kBarBack, kBarFront);
    bar->setName("expBar");
    bar->setAnchorPoint({0, 0});
    bar->setPosition(100, 80);
    // Without a level the bar is only hidden, not left out: its run still has to happen, as its
    // end is what starts the level-up.
    bar->setVisible(!result.level.empty());
    contentNode->addChild(bar);
    progressSprite = bar->progress;
    progressSprite->setPercentage(static_cast<float>(result.exp_begin));

    if (result.star >= 1 && result.star <= 3) {
        if (result.t_star)
            starRow(result);
    } else {
        // With no star row the title moves up by 30, shows at once, and the bar starts without
        // waiting.
        titleLabel->setPosition(w / 2, h - 180);
        titleLabel->setVisible(true);
        runBar();
    }

    // A child of the view rather than of contentNode, so it neither scales with the board nor goes
    // when createLevelUpUI clears the board. Order 0 keeps it behind the board, which has order 1.
    lightSprite1 = engine::Sprite::create(kLight, {700, 700});
    lightSprite1->setName("resultLight");
    lightSprite1->setPosition(m_viewSize.width / 2, m_viewSize.height / 2 + h / 2 - 40);
    addChild(lightSprite1, 0);
}

// Either shows the earned stars at once and starts the bar, or lays out dark stars and lets the
// earned ones fly in. Both ways end in showing the title and calling runBar, on which the level-up
// depends.
void FightResultView::starRow(const FightResult& result)
{
    const float w = m_boardSize.width;
    const float y = m_boardSize.height - 150;
    auto plate = engine::Sprite::create(kTitlePlate, {360, 80});
    plate->setPosition(w / 2, y);
    plate->setScaleX(1.2f);
    contentNode->addChild(plate);
    auto placeRow = [&](const std::shared_ptr<engine::Node>& row) {
        row->setName("starRow");
        row->setAnchorPoint({0.5f, 0.5f});
        row->setPosition(w / 2 - kStarRowShift, y);
        contentNode->addChild(row);
    };
    if (result.star_anim != 1) {
        placeRow(display::createFbResultStar(result.star, 3, 55));
        titleLabel->setVisible(true);
        runBar();
        return;
    }
    // The dark row stays in place underneath, so stars that were not earned remain visible as dark
    // ones.
    placeRow(display::createFbResultDarkStar(3, 55));
    m_flyingStars.clear();
    for (int i = 0; i < 3; ++i) {
        auto star = engine::Sprite::create(kStar, {60, 60});
        star->setName("flyingStar");
        // On a board 680 wide the three centres are x = 260, 345 and 430.
        star->setPosition(w / 2 - 80 + kStarPitch * static_cast<float>(i), y);
        star->setVisible(false);
        // Each star starts at three times its size and shrinks onto its dark one. All three are
        // made, but only the first `star` of them are ever shown.
        star->setScale(3);
        contentNode->addChild(star, 10);
        m_flyingStars.push_back(star);
    }
    // With two stars the order is: delay, first star, second star, a pause of one step, title,
    // delay, bar. ActOn lets the one sequence on contentNode drive the star sprites, so each star
    // waits for the one before.
    std::vector<std::shared_ptr<engine::FiniteTimeAction>> steps{engine::Delay::create(kStarDelay)};
    for (int i = 0; i < result.star; ++i)
        steps.push_back(engine::ActOn::create(
            m_flyingStars[static_cast<size_t>(i)],
            engine::Sequence::create({engine::Show::create(), engine::ScaleTo::create(kStarStep, 1)})));
    steps.push_back(engine::Delay::create(kStarStep));
    steps.push_back(engine::Call::create([this] { titleLabel->setVisible(true); }));
    steps.push_back(engine::Delay::create(kBarDelay));
    steps.push_back(engine::Call::create([this] { runBar(); }));
    // Runs beside the pop-in that init may start on the same node, so kStarDelay counts from the
    // building of the board and not from the end of the pop-in.
    contentNode->runAction(engine::Sequence::create(std::move(steps)));
}

// Moves the bar from exp_begin, set in successUI, to exp_end. The callback comes on each result;
// levelUpAnimation itself decides whether there is anything to show.
void FightResultView::runBar()
{
    progressSprite->runAction(engine::Sequence::create(
        {engine::ProgressTo::create(kBarSeconds, static_cast<float>(fightResult.exp_end)),
         engine::Call::create([this] { levelUpAnimation(); })}));
}

void FightResultView::levelUpAnimation()
{
    // This test has to stay ahead of the disabling below. A bar that ends after the level-up board
    // is already up finds the record empty and returns, so the button stays usable.
    if (lelveUp.is_null())
        return;
    // createLevelUpUI turns the button on again. The two belong together: without the second one
    // no tap could leave the result.
    if (goOnButton)
        goOnButton->setTouchEnabled(false);
    auto holder = engine::Node::create<engine::Node>();
    holder->setName("levelUpAnimation");
    holder->setPosition(m_viewSize.width / 2, m_viewSize.height / 2);
    holder->setVisible(false);
    auto sprite = engine::Sprite::create();
    holder->addChild(sprite);
    holder->addChild(engine::Sprite::create(kLevelUpText, {300, 90}));
    addChild(holder, 2);
    // The holder shows itself, plays the animation three times and then removes itself, so nobody
    // keeps a pointer to it.
    holder->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::Call::create(engine::weakly(this, [](FightResultView& self) {
             // The flag is cleared in the same step that tests it, so a second run of the
             // animation stays silent.
             if (std::exchange(self.m_levelUpSound, false))
                 display::Sound(display::SOUND_PATH_LEVELUP);
         })),
         engine::ActOn::create(sprite,
                               engine::Repeat::create(display::newAnimation(kLevelUpAtlas, 0.1f), 3)),
         engine::RemoveSelf::create()}));
    // Runs on the view and not on the holder, so the board arrives after its own delay even if the
    // holder has removed itself by then.
    runAction(engine::Sequence::create({engine::Delay::create(kLevelUpBoardDelay), engine::Call::create([this] {
                                            if (std::exchange(m_levelUpSound1, false))
                                                display::Sound(display::SOUND_PATH_LEVELUP1);
                                            createLevelUpUI(m_boardSize);
                                        })}));
}

void FightResultView::createLevelUpUI(engine::Size boardSize)
{
    // Two delayed calls can be under way, one from a tap and one from the bar. The first takes the
    // record, the second ends here.
    if (lelveUp.is_null())
        return;
    // From here on lelveUp is null, which is what lets the next tap pass goOnStep and reach the
    // reward.
    const Json record = std::exchange(lelveUp, Json());
    const float w = boardSize.width;
    const float h = boardSize.height;
    // progressSprite and the flying stars are also held by members, so actions that still refer to
    // them keep working on valid nodes after the board is emptied.
    contentNode->removeAllChildren();

    auto picture = engine::Sprite::create(kLevelUpBoard, {700, 640});
    picture->setName("levelUpBoard");
    picture->setPosition(m_viewSize.width / 2, m_viewSize.height / 2 + 10);
    picture->setScale(0);
    picture->runAction(popIn());
    addChild(picture, 10);
    m_levelUpBoard = picture;

    const Json& data = field(record, "data");
    const size_t n = data.is_array() ? data.size() : 0;
    auto rows = engine::Node::create<engine::Node>();
    rows->setName("levelUpRows");
    // Three entries give a height of 234 with row centres at 24, 94 and 164. Anything but an array
    // counts as no entries and leaves only the info text.
    rows->setContentSize({w, 24 + kLevelRowPitch * static_cast<float>(n)});
    rows->setAnchorPoint({0.5f, 0.5f});
    rows->setPosition(w / 2 + 40, (h - 170) / 2 + 102);
    picture->addChild(rows);
    for (size_t k = 0; k < n; ++k) {
        // Read backwards for the same reason as the money rows: the first entry ends up on top.
        const Json& entry = data[n - 1 - k];
        auto row = engine::Node::create<engine::Node>();
        row->setName("levelUpRow");
        row->setContentSize({300, 42});
        row->setAnchorPoint({0.5f, 0.5f});
        row->setPosition(160, 24 + kLevelRowPitch * static_cast<float>(k));
        // An anchorX of 1 puts the text's right edge at x, 0 its left edge. Title and old value
        // thus end at 200 and 330, and the new value begins at 414, behind the arrow centred at
        // 374.
        auto put = [&](const Json& text, engine::Color3B color, float x, float anchorX) {
            auto label = boldLabel(text, 30, color);
            label->setAnchorPoint({anchorX, 0.5f});
            label->setPosition(x, 21);
            row->addChild(label);
        };
        put(field(entry, "title"), gameSys().blueColor, 200, 1);
        put(field(entry, "old"), gameSys().yellowColor, 330, 1);
        // An entry without `new` shows its old value alone, with no arrow.
        if (!isAbsent(field(entry, "new"))) {
            auto arrow = engine::Sprite::create(kArrowUp, {40, 40});
            arrow->setName("levelUpArrow");
            arrow->setPosition(374, 21);
            row->addChild(arrow);
            put(field(entry, "new"), gameSys().yellowColor, 414, 0);
        }
        rows->addChild(row);
    }
    auto info = boldLabel(field(record, "info"), 30, gameSys().yellowColor);
    info->setPosition(w / 2, 100);
    picture->addChild(info);
    if (goOnButton)
        goOnButton->setTouchEnabled(true);
}

// Builds the lose board: the message above a column of suggestion buttons. `goOn` is what a button
// without its own target calls, and it is also handed on to executeAction.
void FightResultView::fightFailedUI(bool animate, const std::function<void()>& goOn)
{
    const float w = m_boardSize.width;
    const float h = m_boardSize.height;
    auto message = display::newLabel(fightResult.title, 30, gameSys().fontBold);
    message->setName("loseMessage");
    message->setDimensions({m_viewSize.width - 160, 240});
    message->setAlignment(engine::TextHAlign::Centre, engine::TextVAlign::Centre);
    message->enableOutline(2);
    message->setLetterSpacing(-2);
    contentNode->addChild(message);

    const size_t n = fightResult.button.size();
    // Three buttons give 320: their centres lie at 55, 155 and 255, with 10 free below the lowest
    // and 20 above the highest.
    const float columnHeight = kButtonPitch * static_cast<float>(n) + 20;
    auto column = engine::Node::create<engine::Node>();
    column->setName("suggestions");
    column->setContentSize({kButtonWidth, columnHeight});
    column->setAnchorPoint({0.5f, 0});
    column->setPosition(w / 2, 50);
    contentNode->addChild(column);
    m_buttons.clear();
    for (size_t k = 0; k < n; ++k) {
        // A copy, because the tap handler below keeps it beyond this loop.
        const Json entry = fightResult.button[n - 1 - k];
        auto button = UIButton::create(
            {0, 0, kButtonWidth, kButtonHeight},
            [this, entry, goOn](UIButton&) {
                // A suggestion needs both `action` and `url` to lead anywhere; with either one
                // absent it acts as a plain go-on.
                if (!isAbsent(field(entry, "action")) && !isAbsent(field(entry, "url")))
                    executeAction(entry, goOn);
                else
                    goOn();
            });
        button->setName("suggestionButton");
        button->scaleByValue = 1.04f;
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(kButtonWidth / 2, 55 + kButtonPitch * static_cast<float>(k));
        auto picture = engine::NineSliceSprite::create("uiHome/btn9.png", {0, 0, 142, 78}, {19, 19, 100, 38},
                                                       {kButtonWidth, kButtonHeight});
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(kButtonWidth / 2, kButtonHeight / 2);
        button->addChild(picture);
        auto caption =
            display::measuredRichText(RichTextItem::listFromJson(field(entry, "title")), kButtonWidth - 40, true);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(40, kButtonHeight / 2);
        button->addChild(caption);
        column->addChild(button);
        m_buttons.push_back(button);
    }
    message->setPosition(w / 2, ((h - 150) + (50 + columnHeight)) / 2);

    if (n == 0) {
        // Without a suggestion the board would hold every touch with no way out: a tap goes on.
        auto anywhere = UIButton::create({0, 0, m_viewSize.width, m_viewSize.height}, [goOn](UIButton&) { goOn(); },
                                         UIButtonOptions{.scaleAble = 0, .swallowTouches = true, .ableBox = {}, .selectdSprite = {}});
        anywhere->setName("goOnButton");
        addChild(anywhere, -1);
    }
    if (animate) {
        contentNode->setScale(0);
        contentNode->runAction(popIn());
    }
    display::darkNode(contentNode.get());
    display::Sound(display::SOUND_PATH_FIGHTLOSE);
}

// A tap during the bar cuts it short: a bar at 40 jumps to 100 and the level-up starts at once.
// Only when no level-up is waiting does a tap go on to the reward.
void FightResultView::goOnStep()
{
    if (!lelveUp.is_null()) {
        // The sound flags stay as they are: armed at build, each sound plays once.
        progressSprite->stopAllActions();
        // The actions were stopped first, since the running one would otherwise go on moving the
        // bar and call levelUpAnimation a second time at its end.
        progressSprite->setPercentage(100);
        levelUpAnimation();
        return;
    }
    getRewardView();
}

// Without an award the scene is simply left. With one, the request goes out once and the view
// stays until the reply, whose handlers both empty fightResult.award.
void FightResultView::getRewardView()
{
    if (isAbsent(fightResult.award)) {
        displayMusicByStageIndex();
        leave();
        return;
    }
    // Further taps while the reply is awaited end here, so the same award is not asked for twice.
    if (startRequest)
        return;
    startRequest = true;
    sendRequest("getawardfight", &FightResultView::onAward, Json{{"award", fightResult.award}},
                &FightResultView::onAwardFailed);
}

void FightResultView::onAward(const Json& data)
{
    fightResult.award = Json();
    // An `award` object is the envelope's own record, shown already by the pipeline.
    const Json& list = field(data, "award");
    if (list.is_array() && !list.empty()) {
        // The reveal replaces this scene, hence the return: a leave() after it would pop the
        // reveal instead. If there is no runtime or no reveal screen, the code falls through to
        // the ordinary way out.
        auto* runtime = engine::Runtime::instance();
        auto reveal = AppContext::get().screens().create(
            screen::AwardShowCtrl, {std::nullopt, Json{{"list", list},
                                                 {"replaceScene", true},
                                                 {"drawing", field(data, "award_draft")},
                                                 {"musicKind", stage()}}});
        if (runtime && reveal) {
            runtime->replaceScene(createScene(reveal));
            return;
        }
    }
    displayMusicByStageIndex();
    leave();
}

// A failed request still lets the player out, by the same steps as a reply without a list.
void FightResultView::onAwardFailed(const Json& /*reply*/)
{
    fightResult.award = Json();
    displayMusicByStageIndex();
    leave();
}

void FightResultView::displayMusicByStageIndex()
{
    display::Music(stage() == 1 ? display::MUSIC_PATH_FIGHT_MENU : display::MUSIC_PATH_ZHUYE);
}

void FightResultView::showGuideFightResult()
{
    display::Music(display::MUSIC_PATH_ZHUYE);
    leave();
}

// Action 1 stays on the result's own route: goOn leads back to goOnStep, so an award is still
// fetched. Any other action goes to the base class, after which the scene is popped and the award
// step is passed over.
void FightResultView::executeAction(const Json& record, const std::function<void()>& goOn)
{
    if (readInt(record, "action") == 1) {
        displayMusicByStageIndex();
        goOn();
        return;
    }
    display::Music(display::MUSIC_PATH_ZHUYE);
    BaseCtrl::executeAction(record);
    leave();
}

void FightResultView::leave()
{
    if (auto* runtime = engine::Runtime::instance())
        runtime->popScene();
}

// Drops the pointers to nodes and arms both sounds again; the base class comes last, when the
// members of this view are already released.
void FightResultView::freeCustomData()
{
    titleLabel.reset();
    progressSprite.reset();
    goOnButton.reset();
    lightSprite1.reset();
    m_flyingStars.clear();
    m_moneyRows.clear();
    m_buttons.clear();
    m_levelUpBoard.reset();
    m_levelUpSound = true;
    m_levelUpSound1 = true;
    BaseCtrl::freeCustomData();
}
