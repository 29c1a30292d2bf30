/*
 * Runs the fight screen: it builds the field, titles and buttons from a parsed record, plays an
 * opening and then hands over to the playback object. init loads the art and lays out the slots,
 * then places both sides at once or, when a story script is waiting, after that story ends. The
 * opening runs as actions on m_fieldNode, and its last call starts processAction. Fighters are
 * shared through heroSprites_, keyed by slot name, which the lookups, the opening and the teardown
 * all read. endStage puts up the result board, and freeCustomData stops the running actions before
 * it drops the playback and the art.
 */
#include "app/battle/FightCtrl.h"

#include "app/battle/EFAction.h"
#include "app/battle/FightArt.h"
#include "app/battle/FightEventLog.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/HeroSprite.h"
#include "app/battle/SkillSource.h"
#include "app/battle/result/FightResultView.h"
#include "app/chat/BarrageCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/story/StoryView.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Runtime.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr const char* kTipBackground = "uiHome/tip_fight_bg.png";
constexpr const char* kStartEffect = "animation/ani_buff_jiacheng.plist";
constexpr float kTipsWidth = 375;
constexpr float kTipsMargin = 24;
constexpr float kRowPitch = 65;
constexpr float kCellHeight = 60;
constexpr engine::Size kBannerSize{750, 200};

using ActionPtr = std::shared_ptr<engine::FiniteTimeAction>;

std::shared_ptr<engine::NineSliceSprite> tipBackground(engine::Size size)
{
    auto back = engine::NineSliceSprite::create(kTipBackground, {0, 0, 76, 76}, {35, 35, 6, 6});
    back->setAnchorPoint({0, 0});   // it fills its holder from the holder's corner
    back->setContentSize(size);
    return back;
}

std::shared_ptr<engine::Label> outlined(const std::string& text, float size, engine::Color3B color, float spacing,
                                        const std::string& font = {})
{
    auto label = display::newOutlinedLabel(text, size, color, 2, font);
    label->setLetterSpacing(spacing);
    return label;
}

// The chat type of a stage kind's battle channel; none for the others.
std::optional<int> stageChatType(std::optional<int> stage)
{
    // A record without a stage counts as 0 here and so falls through to no channel.
    switch (stage.value_or(0)) {
    case 1: return 4;
    case 2: return 5;
    case 3: return 3;
    default: return std::nullopt;
    }
}

}  // namespace

// Anything but an object is replaced by an empty object, so the lookup of "fight" below starts
// from an object whatever arrived.
FightCtrl::FightCtrl(Json reply) : fightData(reply.is_object() ? std::move(reply) : Json::object())
{
    m_record = FightRecordParser().parse(field(fightData, "fight"));
}

FightCtrl::~FightCtrl() = default;

std::shared_ptr<engine::Scene> FightCtrl::scene(const Json& reply)
{
    return createScene(BaseCtrl::create<FightCtrl>(reply));
}

void FightCtrl::init()
{
    BaseCtrl::init();
    setName("FightCtrl");
    const float w = display::width();
    const float h = display::height();
    setContentSize({w, h});

    m_hiddenL = m_record.info.hidden_l;
    m_hiddenR = m_record.info.hidden_r;
    isJumped = false;
    m_playback = FightPlayback::create(*this, m_record);
    // Every picture and atlas the fight's beats and its board will show, read now rather than mid-fight.
    std::set<std::string> art = FightArt::ofRecord(m_record, SkillSource::shared());
    // ofRecord looks only at skills and effects, so the flourish of startEffectsAction and the art
    // of the result board are added by hand. A new picture drawn by this class during the fight
    // needs the same.
    art.insert(kStartEffect);
    for (std::string& path : FightResultView::assets())
        art.insert(std::move(path));
    m_art.load(art);

    setBackgroundImage("fight/stage_bg_" + std::to_string(m_record.info.bg) + ".png", true, -1);
    // Widens the background by a margin: for a picture as wide as the screen, 20 / w more scale is
    // 20 more units of width, about 0.027 at a width of 750. The test of w keeps the division away
    // from zero.
    if (backgroundView_ && w > 0)
        backgroundView_->setScale(backgroundView_->getScaleX() + 20 / w);

    m_fieldNode = engine::Node::create<engine::Node>();
    m_fieldNode->setContentSize({kFieldWidth, kFieldHeight});
    m_fieldNode->setAnchorPoint({0.5f, 0.5f});
    // 68 below the middle; on a short screen the field rises so that the lowest slot's
    // fighter (as tall as its slot base) stays on the screen, its hp bar and level badge
    // above the line of the skip counter (centred 30 above the bottom).
    constexpr float kAboveBottomLine = 20;
    const float halfBase = engine::Sprite::create(HeroSprite::kSlotBase)->getContentSize().height / 2;
    // Starts at 0, the field's own bottom edge, so it can only stay there or go below it when a
    // slot base hangs out of the field.
    float lowest = 0;
    for (const auto& [no, point] : walkSlots())
        lowest = std::min(lowest, point.y - halfBase);
    // The field is anchored at its middle, so a point y inside it lies at centre - kFieldHeight /
    // 2 + y on the screen. Asking that the lowest edge be at least kAboveBottomLine up gives the
    // second value: with lowest at -30 the centre must be at least kFieldHeight / 2 + 50. The
    // larger of the two wins.
    m_fieldNode->setPosition(w / 2, std::max(h / 2 - 68, kFieldHeight / 2 - lowest + kAboveBottomLine));
    addChild(m_fieldNode);
    m_field = engine::Node::create<engine::Node>();
    m_field->setName("field");
    m_field->setContentSize({kFieldWidth, kFieldHeight});
    m_fieldNode->addChild(m_field);
    // Has the size, anchor and position of m_fieldNode, so that a fighter's position on m_field
    // can be used here unchanged, as startEffectsAction does. It is a sibling and not a child:
    // moving m_fieldNode later would leave it behind.
    m_aniLayer = engine::Node::create<engine::Node>();
    m_aniLayer->setName("animationLayer");
    m_aniLayer->setContentSize({kFieldWidth, kFieldHeight});
    m_aniLayer->setAnchorPoint({0.5f, 0.5f});
    m_aniLayer->setPosition(m_fieldNode->getPosition());
    addChild(m_aniLayer);

    // Both calls must come before any fighter is placed or the opening is built: placeSide looks
    // up m_slots, which initCardPositions fills, and firstTurnAction measures the titles that
    // initExtInfo makes.
    initCardPositions();
    initExtInfo(m_record.info);

    if (m_record.info.stage_id) {
        m_barrage = BaseCtrl::create<BarrageCtrl>([](const Json&) {}, kBarrageKind);
        addChild(m_barrage, kBarrageZ);
        m_barrage->setFightInfo(Json{{"stage_id", *m_record.info.stage_id}, {"stage", m_record.info.stage.value_or(0)}});
    }

    // A copy and not a reference, because the entry is erased from USER_DATA below while the story
    // still needs the lines.
    const Json script = field(USER_DATA(), "script1");
    if (StoryView::hasLines(script)) {
        // Erased before the story is built, so that the next fight does not play the same script
        // again.
        USER_DATA().erase("script1");
        display::UnMusic();
        // The field stays empty while the story plays; the sides, the opening, the music and the
        // chat request all wait for this callback. The branch without a story does the same work
        // at once, so a new step of the start belongs in both places.
        m_story = BaseCtrl::create<StoryView>(script, [this](bool) {
            if (m_story)
                m_story->removeFromParent();   // kept until the exit: this callback is the story's own
            placeSide(m_record.team_l, false, m_hiddenL);
            placeSide(m_record.team_r, true, m_hiddenR);
            initHeroViews(m_record);
            playMusicByIndex(m_record.info.boss);
            requestDanmu();
        });
        addChild(m_story, kStoryZ);
    } else {
        if (!script.is_null())
            USER_DATA().erase("script1");   // an empty story plays nothing, once
        placeSide(m_record.team_l, false, m_hiddenL);
        placeSide(m_record.team_r, true, m_hiddenR);
        initHeroViews(m_record);
        requestDanmu();
        playMusicByIndex(m_record.info.boss);
    }

    // The handle is kept because freeCustomData has to unschedule this test by it, apart from what
    // is scheduled for this object.
    m_contactTest = m_playback->scheduleContactTest(*this);

    UIButtonOptions options;
    options.scaleAble = 0;
    // The button covers the whole screen at z -1 and does not swallow touches, so a tap anywhere
    // can close the tips panel and still reach other controls.
    options.swallowTouches = false;
    auto tapAway = UIButton::create({{0, 0}, {w, h}}, [this](UIButton&) { removeFightTips(); }, options);
    tapAway->setName("tapAway");
    m_tapAway = tapAway;
    addChild(tapAway, -1);
}

// Gives the middle of each slot in field coordinates. The odd numbers form the inner column, 217
// from the side, and the even ones the outer column, 80 from the side; within a column each slot
// is 180 below the one before. The right side mirrors the left in x: "r1" stands at kFieldWidth -
// 217, at the height of "l1".
std::map<std::string, engine::Vec2> FightCtrl::walkSlots()
{
    std::map<std::string, engine::Vec2> slots;
    float x = 217;
    float y = kFieldHeight - 179;
    constexpr int order[]{1, 3, 5, 7, 2, 4, 6, 8};
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(order[i]);
        slots["l" + n] = {x, y};
        slots["r" + n] = {kFieldWidth - x, y};
        // After the fourth slot the walk jumps to the top of the outer column, which starts 91
        // higher than the inner one. The lowest slot is therefore 7, at kFieldHeight - 719, and
        // not 8, at kFieldHeight - 628.
        if (i == 3) {
            x = 80;
            y = kFieldHeight - 88;
        } else {
            y -= 180;
        }
    }
    return slots;
}

// Lifts a scaled enemy so that its feet stay near the slot: scaling about the middle pushes the
// lower edge down by half the growth. For a height of 200 and a scale of 1.2 that is (240 - 200) /
// 2 = 20, less 4.5 * 1.2 = 5.4, so the point rises by 14.6. Fighters of the left side, and a scale
// of 0 or less, keep the plain slot point.
engine::Vec2 FightCtrl::restPoint(const Hero& hero, engine::Vec2 slot, float height)
{
    const double s = hero.getScale();
    if (!hero.isEnemy() || s <= 0)
        return slot;
    return {slot.x, slot.y + static_cast<float>((height * s - height) / 2 - 4.5 * s)};
}

float FightCtrl::tipsHeight(std::size_t skills)
{
    // Two skills share a row and an odd one takes a row of its own: 3 skills give (3 + 1) / 2 = 2
    // rows, none gives 0.
    const auto rows = static_cast<float>((skills + 1) / 2);
    // From the top: margin, face, gap and dividing line, then the rows and the lower margin. Three
    // skills need 99 + 2 * 65 + 24 = 253. The 66 stands for the scaled face, while createFightTips
    // places the line by the measured face height, so a face of another size needs a new number
    // here.
    return 24 + 66 + 5 + 4 + (rows * kRowPitch + 24);
}

void FightCtrl::initCardPositions()
{
    m_slots = walkSlots();
    for (const auto& [no, point] : m_slots) {
        auto base = engine::Sprite::create("fight/bg_bz_0.png");
        base->setPosition(point);
        // Slot bases at -10 lie under the marker at -5, and both lie under m_field, so fighters
        // cover them.
        m_fieldNode->addChild(base, -10);
    }
    m_marker = engine::Sprite::create("fight/bg_bz_1.png");
    m_marker->setName("actorMarker");
    m_marker->setVisible(false);
    m_fieldNode->addChild(m_marker, -5);
}

// Makes the texts and controls around the field once. What belongs to the running fight starts
// hidden; showControls reveals the skip and speed controls after the opening, and setInfoText
// shows the bar when there is a message.
void FightCtrl::initExtInfo(const FightInfo& info)
{
    const float w = display::width();
    const float h = display::height();
    const engine::Color3B yellow = gameSys().yellowColor;

    m_leftTitle = outlined(info.name_l, 28, {0, 168, 255}, -3, gameSys().fontBold);
    m_leftTitle->setAnchorPoint({0, 1});
    m_leftTitle->setPosition(10, h - 10);
    addChild(m_leftTitle);
    m_rightTitle = outlined(info.name_r, 28, {210, 58, 33}, -3, gameSys().fontBold);
    m_rightTitle->setHorizontalAlignment(engine::TextHAlign::Right);
    m_rightTitle->setAnchorPoint({1, 1});
    m_rightTitle->setPosition(w - 10, h - 10);
    addChild(m_rightTitle);

    m_roundLabel = outlined("回合数 1/" + std::to_string(info.round_max), 25, yellow, -4);
    m_roundLabel->setHorizontalAlignment(engine::TextHAlign::Right);
    m_roundLabel->setAnchorPoint({1, 1});
    m_roundLabel->setPosition(w - 10, h - 54);
    addChild(m_roundLabel);

    m_skipCounter = outlined("跳过卷轴 x" + std::to_string(info.skip_num), 24, yellow, -3);
    m_skipCounter->setHorizontalAlignment(engine::TextHAlign::Right);
    m_skipCounter->setAnchorPoint({1, 0.5f});
    m_skipCounter->setPosition(w - 160, 30);
    m_skipCounter->setVisible(false);
    addChild(m_skipCounter);

    m_infoBar = engine::Node::create<engine::Node>();
    m_infoBar->setName("infoBar");
    m_infoBar->setContentSize({w - 240, 76});
    m_infoBar->setAnchorPoint({0.5f, 0});
    m_infoBar->setPosition(w / 2, 55);
    // Lets the opacity set on the bar reach its background and its label.
    m_infoBar->setCascadeOpacityEnabled(true);
    m_infoBar->addChild(tipBackground(m_infoBar->getContentSize()));
    m_infoLabel = outlined("", 24, {255, 255, 255}, -2);
    m_infoLabel->setPosition((w - 240) / 2, 38);
    m_infoBar->addChild(m_infoLabel);
    m_infoBar->setVisible(false);
    addChild(m_infoBar, 2);

    m_skipButton = display::createControButton("chImage/fight_pass.png");
    m_skipButton->setName("skipButton");
    m_skipButton->setPosition(w - 80, 40);
    m_skipButton->setVisible(false);
    m_skipButton->addTouchUpInsideHandler([this](engine::PictureButton&) { skipFight(); });
    addChild(m_skipButton);

    m_speedHint = engine::Node::create<engine::Node>();
    m_speedHint->setName("speedHint");
    m_speedHint->setPosition(40, 40);
    auto light = engine::Sprite::create("uiHome/boxlight.png");
    light->setScale(0.7f);
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 120)));
    m_speedHint->addChild(light);
    auto arrow = engine::Sprite::create("uiHome/icon_uplevel_1.png");
    arrow->setPosition(50, 0);
    // Up 8 and down 8 cancel out, so the arrow bobs for as long as it lives without drifting.
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(1, {0, 8}), engine::MoveBy::create(1, {0, -8})})));
    m_speedHint->addChild(arrow);
    m_speedHint->setVisible(false);
    addChild(m_speedHint);

    const auto stored = AppContext::get().store().getInteger(kSpeedKey, 0);
    // A missing or zero entry leaves the speed that gameSys already holds.
    if (stored > 0)
        gameSys().fightSpeed = static_cast<int>(stored);
    // Makes the first speed button, so it has to come after m_infoBar, m_infoLabel and
    // m_speedHint, which it may touch. A stored speed above this fight's limit is lowered to 1
    // here, and the message for it is shown.
    changeSpeed(false);
    // changeSpeed has just made a visible button and may have shown the hint; both are hidden
    // again until showControls.
    m_speedButton->setVisible(false);
    m_speedHint->setVisible(false);
}

// The picture itself names the speed, so each change replaces the button. m_buttonSpeed remembers
// what the button shows and is where the next tap counts from.
void FightCtrl::makeSpeedButton(int speed)
{
    if (m_speedButton)
        m_speedButton->removeFromParent();
    m_buttonSpeed = speed;
    m_speedButton = display::createControButton("fight/speed_" + std::to_string(speed) + ".png");
    m_speedButton->setName("speedButton");
    m_speedButton->setPosition(40, 40);
    m_speedButton->addTouchUpInsideHandler([this](engine::PictureButton&) { changeSpeed(true); });
    addChild(m_speedButton);
}

void FightCtrl::changeSpeed(bool tapped)
{
    const FightInfo& info = m_record.info;
    // A tap goes 1, 2, 3 and back to 1; without a tap the current speed is applied again. With a
    // limit of 2, a tap at 2 asks for 3, which is over the limit, so the speed returns to 1 and
    // speed_info tells the player why.
    int speed = tapped ? m_buttonSpeed % 3 + 1 : gameSys().fightSpeed;
    if (speed > info.speed_limit) {
        speed = 1;
        setInfoText(info.speed_info);
    }
    gameSys().fightSpeed = speed;
    auto& store = AppContext::get().store();
    store.setInteger(kSpeedKey, speed);
    store.flush();
    makeSpeedButton(speed);
    // The hint stays up while the chosen speed differs from the limit, since a tap can then still
    // bring a faster one.
    m_speedHint->setVisible(speed != info.speed_limit);
}

void FightCtrl::setInfoText(const std::string& text)
{
    if (text.empty()) {
        m_infoBar->setVisible(false);
        return;
    }
    m_infoLabel->setString(text);
    // Stops the countdown of an earlier message, which would otherwise hide the new text too soon.
    m_infoBar->stopAllActions();
    m_infoBar->setVisible(true);
    m_infoBar->setOpacity(255);
    m_infoBar->runAction(engine::Sequence::create({engine::Delay::create(kInfoSeconds), engine::Hide::create(),
                                                   engine::Call::create([this] { m_infoLabel->setString(""); })}));
}

void FightCtrl::skipFight()
{
    // Once the last step has played the board is up: a skip then would spend a ticket for nothing.
    if (isJumped || !m_playback || m_playback->ended())
        return;
    const FightInfo& info = m_record.info;
    // A fight that may not be skipped only shows its reason; isJumped stays false, no request goes
    // out, and the button can be tapped again.
    if (info.skip_enable <= 0) {
        setInfoText(info.skip_info);
        return;
    }
    // Set before the request and the jump, and tested on entry, so a second tap cannot spend
    // another ticket.
    isJumped = true;
    // The request goes out without the waiting indicator, and the old setting is put back right
    // after, so later requests keep their own behaviour.
    const bool indicator = showIndicator;
    showIndicator = false;
    sendRequest("use_skip_fight", [](const Json&) {});
    showIndicator = indicator;
    // A count of tickets held never goes below nothing.
    const int left = std::max(0, info.skip_num - 1);
    m_skipCounter->setString("跳过卷轴 x" + std::to_string(left));
    USER_DATA()["skip_fight"] = left;
    const auto playback = m_playback;   // the jump may end the scene, and this member with it
    playback->jumpFight(m_record.result.team);
}

void FightCtrl::placeSide(const std::vector<HeroRecord>& side, bool isEnemy, bool hidden)
{
    for (const HeroRecord& record : side) {
        const std::string no = record.no.value_or("");
        const auto slot = m_slots.find(no);
        // A record without a slot name looks up "" and ends here too, because every key of m_slots
        // is a side letter and a digit.
        if (slot == m_slots.end()) {
            platform::cclog("fight: no slot %s, not placed", no.c_str());
            continue;
        }
        if (heroSprites_.count(no)) {
            platform::cclog("fight: slot %s taken, second record skipped", no.c_str());
            continue;
        }
        auto hero = std::make_shared<Hero>(record, isEnemy, hidden);
        // A tap on a fighter opens its tips; a call with no button, or with one that has no hero,
        // closes the panel instead.
        auto view = engine::Node::create<HeroShadowView>(hero, [this](HeroButton* button) {
            if (button && button->hero)
                createFightTips(*button->hero);
            else
                removeFightTips();
        });
        // The name was found in m_slots, so it has exactly two characters and the digit is there:
        // "l7" gives 7. Higher slot numbers are drawn in front of lower ones.
        const int z = no[1] - '0';
        view->setRest(restPoint(*hero, slot->second, view->getContentSize().height), z);
        view->superAniNode = m_aniLayer;
        m_field->addChild(view, z);
        heroSprites_[no] = view;
    }
}

// Makes both banner pictures at once but hidden, the backdrop just past the right edge and the
// word at scale 0, so nothing shows until the sequence gets to them. The action is meant to run on
// another node, which is why each part names its picture through ActOn. Both pictures remove
// themselves at the end.
ActionPtr FightCtrl::bannerAction()
{
    const float w = display::width();
    const float h = display::height();
    auto back = engine::Sprite::create("fight/fightbegin_bg.png", kBannerSize);
    back->setName("fightBeginBg");
    back->setPosition(w + back->getContentSize().width / 2, h / 2);
    back->setVisible(false);
    addChild(back, 1);
    auto word = engine::Sprite::create("chImage/fightbegin.png");
    word->setName("fightBegin");
    word->setPosition(w / 2, h / 2 + 15);
    word->setScale(0);
    word->setVisible(false);
    addChild(word, 1);
    return engine::Sequence::create({
        engine::Delay::create(0.4f),
        engine::ActOn::create(back, engine::Sequence::create({engine::Show::create(),
                                                              engine::MoveTo::create(0.2f, {w / 2, h / 2})})),
        engine::ActOn::create(word, engine::Sequence::create({engine::Show::create(),
                                                              engine::EaseAction::create(
                                                                  engine::Ease::BackOut,
                                                                  engine::ScaleTo::create(0.3f, 1))})),
        engine::Delay::create(0.5f),
        engine::Spawn::create({engine::ActOn::create(back, engine::FadeOut::create(0.2f)),
                               engine::ActOn::create(word, engine::FadeOut::create(0.2f))}),
        engine::ActOn::create(back, engine::RemoveSelf::create()),
        engine::ActOn::create(word, engine::RemoveSelf::create()),
        engine::Delay::create(0.4f),
    });
}

// Places the icon beside the title of the side that acts first, 40 past the measured width of its
// text, so the titles must already hold their names. The icon joins the screen only when the
// sequence reaches the call, which also plays the sound; it then swells to 1.5 and settles at 1.
ActionPtr FightCtrl::firstTurnAction()
{
    const float w = display::width();
    const float h = display::height();
    m_firstIcon = engine::Sprite::create("chImage/icon_first.png");
    m_firstIcon->setName("firstIcon");
    if (m_record.info.firstLeft)
        m_firstIcon->setPosition(m_leftTitle->getContentSize().width + 40, h - 30);
    else
        m_firstIcon->setPosition(w - m_rightTitle->getContentSize().width - 40, h - 30);
    m_firstIcon->setScale(0.01f);
    auto icon = m_firstIcon;
    return engine::Sequence::create({
        engine::Call::create([this, icon] {
            // The lambda holds its own pointer to the icon, so the node lives until this point
            // although it has no parent yet.
            addChild(icon);
            display::Sound(display::SOUND_PATH_ZYZT);
        }),
        engine::ActOn::create(icon, engine::Sequence::create({engine::ScaleTo::create(0.15f, 1.5f),
                                                              engine::ScaleTo::create(0.05f, 1)})),
    });
}

void FightCtrl::showControls()
{
    const FightInfo& info = m_record.info;
    if (info.skip_show == 1) {
        m_skipButton->setVisible(true);
        m_skipCounter->setVisible(true);
    } else if (info.skip_show == 2) {
        display::darkNode(m_skipButton.get());
    }
    if (info.speed_show == 1) {
        m_speedButton->setVisible(true);
        m_speedHint->setVisible(info.speed_limit != gameSys().fightSpeed);
    }
}

// Builds one action that plays all start effects together, each with a flourish over its fighter.
// Entries whose fighter is not on the field are left out. The nodes are made as the action is
// built, from the fighters' positions at that moment, so this has to be called when the effects
// are due and not earlier.
ActionPtr FightCtrl::startEffectsAction()
{
    engine::Spawn::Parts all;
    for (const FightTarget& entry : m_record.start) {
        const auto target = combatant(entry.no);
        if (!target)
            continue;
        auto flourish = engine::Sprite::create();
        // The fighter's position is used on m_aniLayer directly because that layer lies exactly
        // over the field.
        flourish->setPosition(target->getPosition() + engine::Vec2{0, 35});
        flourish->setVisible(false);
        m_aniLayer->addChild(flourish, 100);
        all.push_back(engine::Spawn::create({
            EFAction::efAction(&entry.ef, *target, *m_aniLayer),
            engine::ActOn::create(flourish, engine::Sequence::create({
                                                engine::Show::create(),
                                                display::newAnimation(kStartEffect, 0.08f),
                                                engine::RemoveSelf::create(),
                                            })),
        }));
    }
    // Null tells initHeroViews to leave the part out, so a fight without start effects does not
    // wait the 0.25 seconds either.
    if (all.empty())
        return nullptr;
    return engine::Sequence::create({engine::Delay::create(0.25f), engine::Spawn::create(std::move(all))});
}

ActionPtr FightCtrl::namePlatesAction()
{
    engine::Spawn::Parts all;
    for (const auto& [no, view] : heroSprites_)
        all.push_back(view->fadeOutExtInfoAction(0.2f));
    // With nobody on the field a pause as long as the fade takes its place, so the opening keeps
    // its timing and the sequence gets a valid part.
    if (all.empty())
        return engine::Delay::create(0.2f);
    return engine::Spawn::create(std::move(all));
}

void FightCtrl::initHeroViews(const FightRecord&)
{
    // The start effects and the plates are built when their turn comes, on the
    // combatants as they stand then.
    auto rest = engine::Call::create([this] {
        engine::Sequence::Parts tail;
        if (auto effects = startEffectsAction())
            tail.push_back(effects);
        tail.push_back(engine::Delay::create(0.3f));
        tail.push_back(namePlatesAction());
        tail.push_back(engine::Delay::create(0.3f));
        // The end of the opening and the only place in this code that starts the beats. The test
        // covers a playback already dropped by freeCustomData.
        tail.push_back(engine::Call::create([this] {
            m_openingDone = true;
            if (m_playback)
                m_playback->processAction();
        }));
        m_fieldNode->runAction(engine::Sequence::create(std::move(tail)));
    });
    // bannerAction and firstTurnAction are called right here, in this order, and their nodes then
    // wait unseen. showControls and rest run only when the sequence reaches them; rest comes last,
    // so the second sequence it starts does not overlap this one.
    m_fieldNode->runAction(engine::Sequence::create(
        {bannerAction(), firstTurnAction(), engine::Call::create([this] { showControls(); }), rest}));
}

// Finds the panel by its tag, as no member points to it; without a panel this does nothing.
void FightCtrl::removeFightTips()
{
    if (auto* panel = getChildByTag(kTipsTag))
        panel->removeFromParent();
}

// Lays out a fighter's panel from the top down, mirrored for an enemy so that the face is on the
// right and the texts run towards the left. The old panel goes first, so there is at most one and
// the tag stays unambiguous.
void FightCtrl::createFightTips(const Hero& hero)
{
    removeFightTips();
    const float w = display::width();
    const float h = display::height();
    const Json& skills = hero.getSkill();
    // Skills that are not a list count as none, and the panel then has just its head and line.
    const std::size_t count = skills.is_array() ? skills.size() : 0;
    const float height = tipsHeight(count);
    auto panel = engine::Node::create<engine::Node>();
    panel->setTag(kTipsTag);
    panel->setName("fightTips");
    panel->setContentSize({kTipsWidth, height});
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(w / 2, h - 40);
    panel->addChild(tipBackground({kTipsWidth, height}));

    const bool right = hero.isEnemy();
    auto face = display::createFace(hero.getTableObj());
    face->setScale(0.5f);
    face->setAnchorPoint({0, 1});
    // The content size ignores the scale, so the halved size is worked out here for everything
    // placed next to or below the face.
    const float faceWidth = face->getContentSize().width * 0.5f;
    const float faceHeight = face->getContentSize().height * 0.5f;
    face->setPosition(right ? kTipsWidth - kTipsMargin - faceWidth : kTipsMargin, height - kTipsMargin);
    panel->addChild(face);

    const float nameX = right ? kTipsWidth - kTipsMargin - faceWidth - 2 : kTipsMargin + faceWidth + 2;
    auto name = display::newNickNameLabel(hero.getNickName(), 24);
    name->setColor(display::nickNameColor(hero.getSort()));
    name->setAnchorPoint({right ? 1.0f : 0.0f, 1});
    name->setPosition(nameX, height - 29);
    panel->addChild(name);

    auto level = engine::CharMapLabel::create(std::to_string(hero.getLevel()), "uiIcon/numeric_1.png", 18, 26);
    auto lv = engine::Sprite::create("uiHome/home_ico_lv.png");
    // For an enemy the level digits end at nameX and the badge goes left of them, so its place
    // depends on the measured width of the digits. On the other side the badge comes first and the
    // digits follow at a fixed 40.
    if (right) {
        level->setAnchorPoint({1, 1});
        level->setPosition(nameX, height - 62);
        lv->setAnchorPoint({0, 1});
        lv->setPosition(nameX - 40 - level->getContentSize().width, height - 62);
    } else {
        lv->setAnchorPoint({0, 1});
        lv->setPosition(nameX, height - 62);
        level->setAnchorPoint({0, 1});
        level->setPosition(nameX + 40, height - 62);
    }
    panel->addChild(lv);
    panel->addChild(level);

    const float lineTop = height - kTipsMargin - faceHeight - 5;
    auto line = engine::NineSliceSprite::create("uiHome/tip_fight_line.png", {0, 0, 4, 4}, {1.5f, 1.5f, 1, 1});
    line->setContentSize({kTipsWidth - 2 * kTipsMargin, 4});
    line->setAnchorPoint({0.5f, 1});
    line->setPosition(kTipsWidth / 2, lineTop);
    panel->addChild(line);

    const float cellWidth = (kTipsWidth - 2 * kTipsMargin) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const Json& skill = skills[i];
        auto cell = engine::Node::create<engine::Node>();
        cell->setName("skillCell");
        cell->setContentSize({cellWidth, kCellHeight});
        cell->setAnchorPoint({0, 1});
        // Even indexes go left and odd ones right, and i / 2 is the row: skill 3 lands in the
        // right column of the second row, 65 below the first. A cell is (375 - 48) / 2 = 163.5
        // wide, so the left one ends at 187.5, just where the right one begins.
        cell->setPosition(i % 2 == 0 ? kTipsMargin : kTipsWidth / 2,
                          lineTop - 4 - 5 - static_cast<float>(i / 2) * kRowPitch);
        auto skillFace = display::createFace(skill);
        skillFace->setScale(0.5f);
        skillFace->setAnchorPoint({0, 0.5f});
        skillFace->setPosition(0, 30);
        cell->addChild(skillFace);
        auto skillName = display::newNickNameLabel(field(skill, "name"), 17);
        skillName->setColor(display::nickNameColor(field(skill, "sort")));
        skillName->setDimensions({cellWidth - 60, kCellHeight});
        skillName->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Centre);
        skillName->setAnchorPoint({0, 0.5f});
        skillName->setPosition(60, 30);
        cell->addChild(skillName);
        panel->addChild(cell);
    }
    addChild(panel, 0);
}

// Offers the stage's own channel first, when its kind has one, and the world channel in any case.
void FightCtrl::setDanmuData()
{
    Json channels = Json::array();
    if (const auto chatType = stageChatType(m_record.info.stage))
        channels.push_back({{"chat_type", *chatType}, {"title", "关卡"}, {"priority", 1}});
    channels.push_back({{"chat_type", 1}, {"title", "世界"}});
    BarrageCtrl::setLeftListData(channels);
}

void FightCtrl::requestDanmu()
{
    // Without a stage id init makes no barrage either, so there would be nothing to show the
    // answer on.
    if (!m_record.info.stage_id)
        return;
    const bool indicator = showIndicator;
    showIndicator = false;
    sendRequest("fightget_danmu", &FightCtrl::onDanmu,
                Json{{"stage_id", *m_record.info.stage_id}, {"type", m_record.info.stage.value_or(0)}});
    showIndicator = indicator;
}

void FightCtrl::onDanmu(const Json& data)
{
    // The answer comes later, when freeCustomData may have dropped the barrage or the player may
    // have it switched off.
    if (!m_barrage || m_barrage->danmuIsclose(kFightDanmuSwitch))
        return;
    const Json& danmu = field(data, "danmu");
    if (danmu.is_array())
        m_barrage->showMsgArray(danmu);
}

void FightCtrl::playMusicByIndex(int boss)
{
    display::Music(boss == 0 ? display::MUSIC_PATH_PK2 : display::MUSIC_PATH_PK1);
}

// A view that has been taken off the field can still be in heroSprites_; it counts as absent, so
// callers get null for it just as for an unknown name.
std::shared_ptr<HeroShadowView> FightCtrl::combatant(const std::string& no)
{
    const auto found = heroSprites_.find(no);
    if (found == heroSprites_.end() || !found->second->getParent())
        return nullptr;
    return found->second;
}

// Lists the fighters from back to front. The sort is stable, so fighters with the same z keep the
// order in which the field holds them; this matters for those of placeCombatant, which all have z
// 0.
std::vector<std::shared_ptr<HeroShadowView>> FightCtrl::combatantsInDrawingOrder()
{
    std::vector<std::shared_ptr<HeroShadowView>> order;
    for (const auto& child : m_field->getChildren())
        if (auto view = std::dynamic_pointer_cast<HeroShadowView>(child))
            order.push_back(view);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    return order;
}

// Gives the plain slot point, without the lift that restPoint adds for a scaled enemy.
std::optional<engine::Vec2> FightCtrl::slotPoint(const std::string& no)
{
    const auto found = m_slots.find(no);
    if (found == m_slots.end())
        return std::nullopt;
    return found->second;
}

void FightCtrl::setRoundLabel(const std::string& text)
{
    m_roundLabel->setString(text);
}

void FightCtrl::endStage()
{
    ToolkitAudio::engine().stopAllEffects();
    auto board = BaseCtrl::create<FightResultView>(m_record, true);
    if (!isRunning())
        return;                                   // the board closed the scene as it was built (the tutorial)
    // freeCustomData finds the board by this name, since no member holds it.
    board->setName(kResultName);
    addChild(board, 0);
}

// Takes all fighters off the field and forgets them, which frees their names for placeCombatant.
// The panel goes first, as it describes one of them.
void FightCtrl::clearCombatants()
{
    removeFightTips();
    for (const auto& [no, view] : heroSprites_)
        view->removeFromParent();
    heroSprites_.clear();
}

// Puts a fighter at a free point instead of a slot: the name only has to be non-empty and unused,
// and need not be in m_slots. The tips callback is empty, so these fighters open no panel. A name
// already taken is ignored, so clear the field first to replace a fighter.
void FightCtrl::placeCombatant(const HeroRecord& record, bool isEnemy, engine::Vec2 at, bool bloodHidden)
{
    const std::string no = record.no.value_or("");
    if (no.empty() || heroSprites_.count(no))
        return;
    auto view = engine::Node::create<HeroShadowView>(std::make_shared<Hero>(record, isEnemy, bloodHidden),
                                                     HeroShadowView::TipsCallback{});
    view->setRest(at, 0);
    view->superAniNode = m_aniLayer;
    m_field->addChild(view, 0);
    heroSprites_[no] = view;
}

void FightCtrl::onExit()
{
    BaseCtrl::onExit();
    // Leaving the screen frees everything unless that was done before by a direct call.
    if (!m_freedOnce)
        freeCustomData();
}

// The order counts: the flag goes up first so that onExit does not repeat the work, then timers
// and actions are stopped, because their callbacks use this object and the playback. Only after
// that are the playback, the barrage, the story and the art let go.
void FightCtrl::freeCustomData()
{
    m_freedOnce = true;
    // The runtime may already be gone when the program closes; the timers are then left alone and
    // the rest still runs.
    if (auto* runtime = engine::Runtime::instance()) {
        runtime->getScheduler().unscheduleAllFor(this);
        if (m_contactTest)
            runtime->getScheduler().unschedule(m_contactTest);
    }
    m_contactTest = 0;
    for (auto* node : {static_cast<engine::Node*>(this), m_fieldNode.get(), m_aniLayer.get(), m_field.get()})
        if (node)
            node->stopAllActions();
    // Drops flourishes and floating nodes whose actions were cut short and can no longer remove
    // them.
    if (m_aniLayer)
        m_aniLayer->removeAllChildren();
    // Stopping m_field does not stop its children, so each fighter is stopped by itself.
    for (const auto& [no, view] : heroSprites_)
        view->stopAllActions();
    m_playback.reset();
    if (m_barrage) {
        m_barrage->freeCustomData();
        m_barrage.reset();
    }
    if (auto* board = dynamic_cast<FightResultView*>(getChildByName(kResultName)))
        board->freeCustomData();
    m_story.reset();
    m_art.release();                              // the base's clean-up then drops what nothing else shows
    BaseCtrl::freeCustomData();
}
