/*
 * Builds a square face as layered sprites and labels from one server record, then lets callers
 * switch hint badges on and off. init looks up the rule row for the record's draw kind, and
 * addShadow settles cSize before the other layers are placed by it. Those layers are given no
 * depth, so their order in init is their stacking order. The hint setters make their badges on
 * first use, keep them in fields and place them by cSize, so init must have run first.
 */
#include "app/widgets/face/FaceCard.h"

#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/CardKind.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceFields.h"
#include "data/JsonRead.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/label/CharMapLabel.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>
#include <array>

namespace {

// One tag serves every hint, because each motion runs on its own node; untagged actions are left
// alone.
constexpr int kHintMotionTag = 7001;               // the endless motion of a hint badge
constexpr const char* kShadowPicture = "uiCardBg/card_face_shadow.png";
constexpr const char* kPlusPicture = "uiHome/home_plus.png";
constexpr float kPlusInset = 15;
constexpr float kMergedScale = 0.36f;
constexpr float kMergedSquare = 0.37f;             // side of the quarter faces' square, of the width
constexpr int kMergedDefaultSort = 3;

// The corner badges of `match`.
constexpr std::array<const char*, 2> kMatchBadges{"chImage/icon_tz.png", "chImage/icon_pp.png"};

// One looping glow per `light` value.
struct Glow {
    const char* plist;
    float delay;
    float dx, dy;
};
constexpr std::array<Glow, 2> kGlows{Glow{"animation/equiplight_ani.plist", 0.1f, 0, 0},
                                     Glow{"animation/equiplight2_ani.plist", 0.05f, -3, 1}};

// Joins the parts as they stand: prefix "uiCardBg/card_face_bg_", sort 3 and suffix "_0.png" give
// "uiCardBg/card_face_bg_3_0.png".
std::string qualityPath(const char* prefix, std::int64_t sort, const char* suffix)
{
    return prefix + std::to_string(sort) + suffix;
}

// Tags the outer RepeatForever, not the sequence inside, because that is the action the badge
// itself runs and stopHint looks for.
std::shared_ptr<engine::Action> forever(engine::Sequence::Parts parts)
{
    auto action = engine::RepeatForever::create(engine::Sequence::create(std::move(parts)));
    action->setTag(kHintMotionTag);
    return action;
}

std::shared_ptr<engine::Action> turning()
{
    auto action = engine::RepeatForever::create(engine::RotateBy::create(1, 120));
    action->setTag(kHintMotionTag);
    return action;
}

// Hides a shown hint and stops its motion; nothing when it was never made.
void stopHint(const std::shared_ptr<engine::Node>& hint)
{
    if (!hint)
        return;
    hint->stopAllActionsByTag(kHintMotionTag);
    hint->setVisible(false);
}

}  // namespace

FaceCard::FaceCard(Json record, Json options) : m_record(std::move(record)), m_options(std::move(options)) {}

void FaceCard::init()
{
    setAnchorPoint({0.5f, 0.5f});
    const int kind = FaceFields::drawKind(m_record);
    const CardKindRow& rules = CardKind::faceRules(kind);
    const bool noShadow = rules.noShadow || has(m_options, "shadow");
    const bool noBackground = rules.noBackground || readInt(m_record, "equipPaper") == 1;

    cSize = {kBareSide, kBareSide};
    if (rules.merged)
        addMerged();
    // Must come before setContentSize and the layers below: it fixes cSize at the shadow picture's
    // size, say 132, or at 118 without a shadow. The centre they use is then 66 or 59.
    addShadow(rules, noShadow);
    setContentSize(cSize);
    addQuality(rules, noBackground);
    addPicture(rules);
    addFrame(rules, noBackground);
    addBadges(rules);
    addNumbers(noShadow);
    addSkillTitle(kind);
    addGlow();
    if (has(m_record, "task_equip"))
        addLayer("chImage/tip_syrw.png", "task")->setPosition(cSize.width / 2, cSize.height - 24);
}

std::shared_ptr<engine::Node> FaceCard::addLayer(const std::string& file, const std::string& name)
{
    auto layer = engine::Sprite::create(file);
    layer->setName(name);
    addChild(layer);
    return layer;
}

void FaceCard::addMerged()
{
    auto merged = engine::Node::create<engine::Node>();
    merged->setName("merged");
    auto shadow = engine::Sprite::create(kShadowPicture, kShadowSize);
    const engine::Size size = shadow->getContentSize();
    merged->setContentSize(size);
    const float cx = size.width / 2, cy = size.height / 2;
    shadow->setPosition(cx, cy);
    merged->addChild(shadow);
    // This frame is drawn even without a usable sort, with 3 standing in; addQuality and addFrame
    // draw nothing in that case.
    const auto sort = FaceFields::id(m_record, "sort").value_or(kMergedDefaultSort);
    auto frame = engine::Sprite::create(qualityPath("uiCardBg/card_face_bg_", sort, "_0.png"), size);
    frame->setPosition(cx, cy);
    merged->addChild(frame);

    // Half the square's side: at a width of 132 it is 24.42, so the quarters centre at 41.58 and
    // 90.42. The corners run top left, top right, bottom left, bottom right, which fixes where
    // each merge_face entry lands.
    const float d = kMergedSquare * size.width / 2;
    const std::array<engine::Vec2, 4> corners{engine::Vec2{cx - d, cy + d}, engine::Vec2{cx + d, cy + d},
                                              engine::Vec2{cx - d, cy - d}, engine::Vec2{cx + d, cy - d}};
    const Json& entries = field(m_record, "merge_face");
    for (size_t i = 0; i < corners.size(); ++i) {
        const Json& entry = element(entries, i);
        // An entry that is not an object is replaced by an empty record, so four quarters are
        // always made; an empty record has no sort and no ids, hence no quality layers or picture.
        auto quarter = display::createFace(entry.is_object() ? entry : Json::object());
        quarter->setScale(kMergedScale);
        quarter->setPosition(corners[i]);
        merged->addChild(quarter);
    }
    cSize = size;
    addChild(merged);
}

void FaceCard::addShadow(const CardKindRow& rules, bool noShadow)
{
    if (noShadow) {
        cSize = {kBareSide, kBareSide};
        return;
    }
    auto shadow = engine::Sprite::create(rules.shadow, kShadowSize);
    shadow->setName("shadow");
    cSize = shadow->getContentSize();
    shadow->setPosition(cSize.width / 2, cSize.height / 2 + 1);
    addChild(shadow);
}

void FaceCard::addQuality(const CardKindRow& rules, bool noBackground)
{
    // Sort 0 does get a background, card_face_bg_0.png, while addFrame skips it; a missing or
    // malformed sort gets neither.
    const auto sort = FaceFields::id(m_record, "sort");
    if (!sort || noBackground)
        return;
    auto background = engine::Sprite::create(qualityPath("uiCardBg/card_face_bg_", *sort, ".png"), cSize);
    background->setName("background");
    background->setPosition(cSize.width / 2, cSize.height / 2);
    background->setScale(rules.backgroundScale);
    addChild(background);
}

void FaceCard::addPicture(const CardKindRow& rules)
{
    // Both tests are needed. picturePath falls back to id 0 for kinds with the skin rule, so
    // hasPicture first turns away records with neither ui_ico nor ico; picturePath then turns away
    // kinds that have no face picture.
    if (!FaceFields::hasPicture(m_record) || !FaceFields::picturePath(m_record))
        return;
    auto picture = display::createFaceIcoSprite(m_record, cSize);
    picture->setName("picture");
    picture->setScale(rules.pictureScale);
    picture->setPosition(cSize.width / 2 + rules.pictureOffsetX, cSize.height / 2 + rules.pictureOffsetY);
    addChild(picture);
}

void FaceCard::addFrame(const CardKindRow& rules, bool noBackground)
{
    const auto sort = FaceFields::id(m_record, "sort");
    if (!sort || *sort == 0 || noBackground)
        return;
    auto frame = engine::Sprite::create(qualityPath(rules.framePrefix, *sort, rules.frameSuffix), cSize);
    frame->setName("frame");
    frame->setPosition(cSize.width / 2, cSize.height / 2);
    addChild(frame);
}

void FaceCard::addBadges(const CardKindRow& rules)
{
    const float w = cSize.width, h = cSize.height;
    if (rules.fragmentBadge) {
        auto badge = addLayer(rules.fragmentBadge, "fragment");
        badge->setAnchorPoint({0, 1});
        badge->setPosition(10, h - 10);
    }
    if (readInt(m_record, "super") == 1)
        addLayer("uiCardBg/card_face_bg_pat.png", "super")->setPosition(w / 2, h / 2);
    const int match = readInt(m_record, "match");
    // Besides choosing the badge, this test keeps match - 1 inside the two entries of
    // kMatchBadges.
    if (match == 1 || match == 2) {
        auto badge = addLayer(kMatchBadges[match - 1], "match");
        badge->setAnchorPoint({0, 1});
        badge->setPosition(14, h - 14);
    }
    if (readInt(m_record, "support") == 1)
        addLayer("chImage/icon_yz.png", "support")->setPosition(35, h - 30);
    if (isTruthy(field(m_record, "plus")))
        plusView = addPlusBadge();
}

std::shared_ptr<engine::Node> FaceCard::addPlusBadge()
{
    auto badge = addLayer(kPlusPicture, "plus");
    badge->setAnchorPoint({1, 1});
    badge->setPosition(cSize.width - kPlusInset, cSize.height - kPlusInset);
    return badge;
}

void FaceCard::addNumbers(bool noShadow)
{
    const float w = cSize.width, h = cSize.height;
    if (const auto star = FaceFields::id(m_record, "star")) {
        // Capped before the cast because an id may have 18 digits, far beyond an int; 5000 is
        // passed on as 1000.
        auto row = display::createStar(static_cast<int>(std::min<std::int64_t>(*star, 1000)), 1);
        row->setName("star");
        row->setAnchorPoint({0, 0});
        row->setPosition(10, 10);
        row->setScale(0.65f);
        addChild(row);
    }
    const auto level = asNumber(field(m_record, "level"));
    if (level && *level > 0) {
        auto digits = engine::CharMapLabel::create(numberText(*level), "uiIcon/numeric_3.png", 25, 32, U'0');
        digits->setName("level");
        digits->setLetterSpacing(-4);
        digits->setAnchorPoint({1, 1});
        digits->setPosition(w - 14, h - 10);
        digits->setScale(0.9f);
        addChild(digits);
    }
    const auto vip = FaceFields::id(m_record, "vip");
    if (vip && *vip != 0) {
        auto badge = addLayer("uiIcon/ico_vip" + std::to_string(*vip) + ".png", "vip");
        badge->setAnchorPoint({0, 1});
        // A bare card has no shadow margin, so at 118 the badge goes to (0, 123); on a 132 card it
        // moves in by 7, half the difference of 14, to (7, 131).
        badge->setPosition(noShadow ? engine::Vec2{0, h + 5} : engine::Vec2{7, h - 1});
    }
    // Tests presence, not value, so a count of 0 is still shown.
    if (has(m_record, "count")) {
        countLabel = display::newLabel(field(m_record, "count"), 24);
        countLabel->setName("count");
        countLabel->enableOutline(2, engine::Label::kBlack);
        countLabel->setLetterSpacing(-2);
        countLabel->setHorizontalAlignment(engine::TextHAlign::Right);
        countLabel->setAnchorPoint({1, 0});
        countLabel->setPosition(w - 14, 10);
        addChild(countLabel);
    }
}

// Works for role skills alone: stat 1 gives a white title, 2 a yellow one with a lock, and any
// other value but 0 a title in the label's default colour.
void FaceCard::addSkillTitle(int kind)
{
    const int stat = readInt(m_record, "stat");
    if (kind != CardKind::RoleSkill || stat == 0)
        return;
    auto title = display::newLabel(Json(display::nameText(field(m_record, "title"))), 22);
    title->setName("title");
    title->enableOutline(2, engine::Label::kBlack);
    title->setLetterSpacing(-2);
    title->setPosition(cSize.width / 2, cSize.height / 2);
    if (stat == 1)
        title->setColor(gameSys().WhiteColor);
    addChild(title);
    if (stat == 2) {
        title->setColor(gameSys().yellowColor);
        auto lock = addLayer("roleSkill/card_bg_lock.png", "lock");
        lock->setAnchorPoint({0, 0});
        lock->setPosition(10, 8);
    }
}

void FaceCard::addGlow()
{
    const int light = readInt(m_record, "light");
    if (light != 1 && light != 2)
        return;
    // light counts from 1 and the table from 0. Light 2 takes the second row, whose shift of (-3,
    // 1) puts the glow at (63, 67) on a 132 card.
    const Glow& glow = kGlows[light - 1];
    auto sprite = engine::Sprite::create();
    sprite->setName("light");
    sprite->setPosition(cSize.width / 2 + glow.dx, cSize.height / 2 + glow.dy);
    sprite->runAction(engine::RepeatForever::create(display::newAnimation(glow.plist, glow.delay)));
    addChild(sprite);
}

void FaceCard::setBetterState(int state)
{
    if (state != 1) {
        stopHint(betterIcon);
        return;
    }
    if (!betterIcon) {
        betterIcon = addLayer("uiHome/ico_better.png", "better");
        betterIcon->setPosition(cSize.width - 32, 30);
    }
    // Ends the running motion first, so repeated calls with 1 never stack several rotations on the
    // badge.
    betterIcon->stopAllActionsByTag(kHintMotionTag);
    betterIcon->setVisible(true);
    betterIcon->runAction(turning());
}

// Drives two nodes: the ableUseEquip picture at the centre and the pulsing plus badge. Turning it
// off also hides a plus badge that came from the record's own `plus` field, until a later call
// with 1 shows it again.
void FaceCard::setPlusViewState(int state)
{
    if (state != 1) {
        stopHint(plusView);
        if (ableUseEquip)
            ableUseEquip->setVisible(false);
        return;
    }
    if (!ableUseEquip) {
        ableUseEquip = addLayer("uiCardBg/card_face_bg_zb.png", "ableUseEquip");
        ableUseEquip->setPosition(cSize.width / 2, cSize.height / 2);
    }
    if (!plusView)
        plusView = addPlusBadge();
    ableUseEquip->setVisible(true);
    plusView->stopAllActionsByTag(kHintMotionTag);
    // The previous fade may have been stopped halfway, so full opacity is restored before the next
    // one starts. Each pulse lasts 2.5 seconds: 1 out, 1 in, 0.5 at rest.
    plusView->setOpacity(255);
    plusView->setVisible(true);
    plusView->runAction(forever(
        {engine::FadeOut::create(1), engine::FadeIn::create(1), engine::Delay::create(0.5f)}));
}

void FaceCard::setEvolState(int state)
{
    constexpr float kRise = 8;
    const engine::Vec2 home{cSize.width - 22, 22};
    if (state != 1) {
        stopHint(upEvolView);
        return;
    }
    if (!upEvolView)
        upEvolView = addLayer("uiHome/icon_uplevel_1.png", "upEvol");
    upEvolView->stopAllActionsByTag(kHintMotionTag);
    // MoveBy is relative and may have been cut off in mid-rise; starting from home keeps the badge
    // from creeping up with each restart. On a 132 card it moves between (110, 22) and (110, 30).
    upEvolView->setPosition(home);
    upEvolView->setVisible(true);
    upEvolView->runAction(forever({engine::MoveBy::create(0.6f, {0, kRise}), engine::MoveBy::create(0.6f, {0, -kRise})}));
}

void FaceCard::setUPViewState(int state)
{
    if (state != 1) {
        stopHint(upStateView);
        return;
    }
    if (!upStateView) {
        upStateView = addLayer("uiHome/icon_upequip.png", "upState");
        upStateView->setAnchorPoint({1, 0});
        upStateView->setPosition(cSize.width - 10, 15);
        auto glow = engine::Sprite::create("uiHome/boxlight.png");
        glow->setName("glow");
        glow->setScale(0.5f);
        const engine::Size size = upStateView->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        // Left untagged, so stopHint ends only the rocking of the badge and this turning needs no
        // restart.
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 120)));
        upStateView->addChild(glow, -1);
    }
    upStateView->stopAllActionsByTag(kHintMotionTag);
    // RotateBy starts from the current angle, so a swing stopped halfway would otherwise tilt all
    // later ones.
    upStateView->setRotation(0);
    upStateView->setVisible(true);
    // Rocks -20 degrees over 0.8 s and back, played at double speed.
    auto rocking = engine::Speed::create(
        engine::RepeatForever::create(engine::Sequence::create(
            {engine::RotateBy::create(0.8f, -20), engine::RotateBy::create(0.8f, 20)})),
        2);
    // The tag goes on Speed because it is the outermost action; one full swing takes 0.8 seconds
    // instead of 1.6.
    rocking->setTag(kHintMotionTag);
    upStateView->runAction(rocking);
}

void FaceCard::toString() const
{
    platform::cclog("FaceCard");
}
