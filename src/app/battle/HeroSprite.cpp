/*
 * Assembles the picture of a combatant around the size of an invisible slot base: face, name
 * plate, aura and hp bar, each placed in that base's coordinates. The parts are built once in init
 * from the model and do not follow later changes to it. Afterwards the plate is reached through
 * extInfo, while the hp bar is driven by the progress and fade methods. The plate carries name,
 * stars and level badge as its children, so one fade on it takes them all along.
 */
#include "app/battle/HeroSprite.h"

#include "app/widgets/face/DisplayBigFaces.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/progress/ProgressTo.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kFaceY = -20;
constexpr float kPlateHeight = 50;
constexpr float kPlateGap = 40;               // the plate's top above the face's half height
constexpr float kNameSize = 20;
constexpr float kStarGap = 6;
constexpr float kStarScale = 0.4f;
constexpr float kBadgeScale = 1.1f;
constexpr float kBadgeRise = 5;               // the badge's bottom above the hp bar's centre line
constexpr int kLevelCellWidth = 15, kLevelCellHeight = 19;
constexpr float kLevelScale = 0.8f, kLevelScaleFrom100 = 0.6f;
constexpr float kBloodY = 12;
constexpr float kAuraY = 20, kAuraScale = 1.5f, kAuraFrame = 0.1f;

}  // namespace

// The content size must be set before the add methods, which all read it, and the face must come
// before the name plate, whose height depends on it.
void HeroSprite::init()
{
    auto base = engine::Sprite::create(kSlotBase);
    const engine::Size size = base->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    // The base is there for its measurements only and is not drawn.
    base->setVisible(false);
    base->setPosition(size.width / 2, size.height / 2);
    addChild(base);
    setCascadeOpacityEnabled(true);
    addFace();
    addNamePlate();
    addSuperAura();
    addBloodBar();
}

void HeroSprite::addFace()
{
    const engine::Size size = getContentSize();
    const Json record = {{"type", 1}, {"ico", m_hero->getIco()}, {"skin", m_hero->getSkin()}};
    m_face = display::createBigFace(record, true);
    // Opacity passes down only through nodes that cascade it, so the flag is set on the face's
    // parts too; otherwise a fade would stop at the face's own node.
    m_face->forEachInDrawOrder([](engine::Node& node) { node.setCascadeOpacityEnabled(true); });
    m_face->setName("face");
    m_face->setAnchorPoint({0.5f, 0});
    m_face->setPosition(size.width / 2, kFaceY);
    // An fx of 1 mirrors the face through a negative x scale, -0.725 instead of 0.725.
    const float scaleX = m_hero->getFX() == 1 ? -kFaceScale : kFaceScale;
    m_face->setScale(scaleX, kFaceScale);
    addChild(m_face, 0);

    // Breathing: the height only, in plain seconds.
    auto* face = m_face.get();
    // After 1.3 seconds the height swings between 0.725 and 0.7105, half a second each way.
    // ScaleTo sets both axes, so the signed scaleX is passed along; a plain kFaceScale would turn
    // a mirrored face round. The raw pointer holds because the face itself runs the action. The
    // loop is started from a Call so that the delay is not repeated with it.
    m_face->runAction(engine::Sequence::create(
        {engine::Delay::create(kBreathDelay), engine::Call::create([face, scaleX] {
             face->runAction(engine::RepeatForever::create(engine::Sequence::create(
                 {engine::ScaleTo::create(kBreathHalf, scaleX, kFaceScale * kBreathHeight),
                  engine::ScaleTo::create(kBreathHalf, scaleX, kFaceScale)})));
         })}));
}

void HeroSprite::addNamePlate()
{
    const engine::Size size = getContentSize();
    const float middle = size.width / 2;
    // A face 400 high gives 400 * 0.725 / 2 + 40 = 185, and the plate hangs down from there to
    // 135.
    const float plateTop = m_face->getContentSize().height * kFaceScale / 2 + kPlateGap;
    m_extInfo = engine::Node::create<engine::Node>();
    m_extInfo->setName("extInfo");
    m_extInfo->setContentSize({size.width, kPlateHeight});
    m_extInfo->setAnchorPoint({0.5f, 1});
    m_extInfo->setPosition(middle, plateTop);
    m_extInfo->setCascadeOpacityEnabled(true);
    addChild(m_extInfo, 100);

    auto background = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    auto name = display::newNickNameLabel(Json(m_hero->getNickName()), kNameSize);
    background->setAnchorPoint({0.5f, 1});
    background->setPosition(middle, kPlateHeight);
    const float backgroundWidth = background->getContentSize().width;
    // The background is stretched to the width of the name. A picture without width keeps its
    // scale, as the division would have no usable result.
    if (backgroundWidth > 0)
        background->setScaleX(name->getContentSize().width / backgroundWidth);
    m_extInfo->addChild(background);

    name->setAnchorPoint({0.5f, 0.5f});
    name->setPosition(middle, 40);
    name->setColor(display::nickNameColor(Json(m_hero->getSort())));
    m_extInfo->addChild(name);

    // Without stars m_stars stays null, so users of stars() have to check it.
    if (m_hero->getStar() > 0) {
        m_stars = display::createStar(std::min(m_hero->getStar(), kMaxPlateStars), kStarGap);
        m_stars->setAnchorPoint({0.5f, 1});
        m_stars->setPosition(middle, 30);
        m_stars->setScale(kStarScale);
        m_extInfo->addChild(m_stars);
    }

    // The badge stands on the right end of the hp bar, in the plate so that it fades with it.
    const float bloodWidth = engine::Sprite::create("fight/blood_0.png")->getContentSize().width;
    const float plateBottom = plateTop - kPlateHeight;
    m_levelBadge = engine::Sprite::create("fight/level_sbg.png");
    m_levelBadge->setName("levelBadge");
    m_levelBadge->setAnchorPoint({0.5f, 0});
    m_levelBadge->setScale(kBadgeScale);
    // The badge is placed in the plate's coordinates, which start at the plate's bottom. With the
    // bottom at 135 the y is 12 + 5 - 135 = -118, which is 17 in the sprite, just above the bar's
    // centre line. The x needs no such shift, because the plate is as wide as the sprite and
    // centred on it. Moving the bar means changing kBloodY, which both places use.
    m_levelBadge->setPosition(middle + bloodWidth / 2, kBloodY + kBadgeRise - plateBottom);
    m_levelBadge->setCascadeOpacityEnabled(true);
    m_extInfo->addChild(m_levelBadge);

    const int level = m_hero->getLevel();
    // The character map begins at '0', so the picture's cells are taken as the digits in order.
    m_levelLabel = engine::CharMapLabel::create(std::to_string(level), "uiIcon/numlevel_1.png", kLevelCellWidth,
                                                kLevelCellHeight, U'0');
    m_levelLabel->setAnchorPoint({0.5f, 0.5f});
    // Three digits are drawn smaller to fit the badge: at 0.6 three cells of 15 take 27 units,
    // where 0.8 would take 36; two digits at 0.8 take 24.
    m_levelLabel->setScale(level >= 100 ? kLevelScaleFrom100 : kLevelScale);
    const engine::Size badge = m_levelBadge->getContentSize();
    m_levelLabel->setPosition(badge.width / 2, badge.height / 2);
    m_levelBadge->addChild(m_levelLabel);
}

void HeroSprite::addSuperAura()
{
    // Only a super value of exactly 1 has the aura; for others m_superAura stays null. It is added
    // at z -1, behind the face.
    if (m_hero->getSuperValue() != 1)
        return;
    const engine::Size size = getContentSize();
    m_superAura = engine::Sprite::create();
    m_superAura->setName("superAura");
    m_superAura->setPosition(size.width / 2, kAuraY);
    m_superAura->setScale(kAuraScale);
    m_superAura->runAction(
        engine::RepeatForever::create(display::newAnimation("animation/ani_chaojib.plist", kAuraFrame)));
    addChild(m_superAura, -1);
}

// Background and bar share one centre, and the higher z keeps the bar on top, though still below
// the plate at 100. The bar starts full whatever the model says.
void HeroSprite::addBloodBar()
{
    const engine::Size size = getContentSize();
    m_bloodBackground = engine::Sprite::create("fight/blood_0.png");
    m_bloodBackground->setName("bloodBg");
    m_bloodBackground->setPosition(size.width / 2, kBloodY);
    addChild(m_bloodBackground, 0);

    m_bloodBar = engine::ProgressTimer::create(
        engine::Sprite::create(m_hero->isEnemy() ? "fight/blood_2.png" : "fight/blood_1.png"));
    m_bloodBar->setName("bloodBar");
    m_bloodBar->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint x 0 and change rate {1, 0} let the bar change in width only, with its left end
    // fixed.
    m_bloodBar->setMidpoint({0, 0});
    m_bloodBar->setBarChangeRate({1, 0});
    m_bloodBar->setPercentage(100);
    m_bloodBar->setPosition(size.width / 2, kBloodY);
    addChild(m_bloodBar, 10);

    // A hidden bar is still built, so the progress and fade methods always have a node to act on.
    if (m_hero->bloodIsHidden()) {
        m_bloodBackground->setVisible(false);
        m_bloodBar->setVisible(false);
    }
}

// The bar is the target whichever node runs the action. The percentage is on a scale of 0 to 100,
// with 100 a full bar.
std::shared_ptr<engine::FiniteTimeAction> HeroSprite::bloodProgressAction(float t, float percent) const
{
    return engine::ActOn::create(m_bloodBar, engine::ProgressTo::create(t, percent));
}

// Fades the bar alone; its background gets no action here.
void HeroSprite::fadeOutBlood(float t)
{
    m_bloodBar->runAction(engine::FadeOut::create(t));
}

void HeroSprite::fadeInBlood(float t)
{
    m_bloodBar->runAction(engine::FadeIn::create(t));
}
