/*
 * Flies the actor itself across the screen as one long sequence: flourish, fade-out, jump to the
 * start, flight, jump home, fade-in, effects. span gives the two ends of the flight along its
 * path, and attackActions adds the fixed other coordinate, the lane. An optional looping sprite
 * rides on the actor as its child. Jumps and turns are done while the actor is faded out, so their
 * order among the fades matters.
 */
#include "app/skills/families/RamSkill.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/FightPlayback.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/sprites/Sprite.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Call;
using engine::Sequence;
using ActionPtr = SkillModel::ActionPtr;

namespace {

constexpr float kOutside = 120;                   // the jump margin of a flight without a sprite

// Wrapped in a call so that the sound plays when the sequence reaches it, not while the cast is
// being built.
ActionPtr hxcz()
{
    return Call::create([] { FightEventLog::playSound(display::SOUND_PATH_HXCZ); });
}

}  // namespace

// Without an atlas both ends lie a fixed margin outside the screen; otherwise the margin comes
// from the sprite's nominal width and its anchor.
RamSkill::Span RamSkill::span(const Row& row, float scale, bool leftward, float height)
{
    const float width = display::screenSize().width;
    if (!row.atlas) {
        if (row.path == Path::Column)
            return {height + kOutside, -kOutside};
        return leftward ? Span{width + kOutside, -kOutside} : Span{-kOutside, width + kOutside};
    }
    // A 300 px frame at sprite scale 1.8 on an actor of scale 1 gives k = 540. With anchor x 0.6
    // on a screen 750 wide, a rightward flight runs from -216 to 966 and a leftward one from 1074
    // to -216; a column runs from height + 216 down to -324.
    const float k = row.frame.width * row.spriteScale * scale;
    const float a = row.anchor.x;
    if (row.path == Path::Column)
        return {height + k * (1 - a), -k * a};
    return leftward ? Span{width + k * a, -k * (1 - a)} : Span{-k * (1 - a), width + k * (1 - a)};
}

std::vector<std::string> RamSkill::assets() const
{
    if (const char* atlas = row().atlas)
        return {atlas};
    return {};
}

ActionPtr RamSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const Row& r = row();
    const Combatant* first = firstTarget(targets);
    // Position and scale are read now, before any action has moved or scaled the actor; `home` is
    // where the sequence puts it back.
    const engine::Vec2 home = actor->getPosition();
    const float ownScale = actor->getScale();
    const bool column = r.path == Path::Column;
    // An actor level with its first target in x flies rightward, as does one without a target,
    // whose lane stays 0.
    const bool leftward = first && home.x > (*first)->getPositionX();
    float lane = 0;                                   // the row's y or the column's x
    if (first)
        lane = column ? (*first)->getPositionX()
                      : r.path == Path::FirstRow ? (*first)->getPositionY() : doSpriteMoveAniPos(*actor, targets).y;
    const Span flight = span(r, ownScale, leftward, display::screenSize().height);
    const auto at = [column, lane](float along) {
        return column ? engine::Vec2{lane, along} : engine::Vec2{along, lane};
    };

    std::shared_ptr<engine::Sprite> sprite;
    if (r.atlas) {
        // As a child of the actor the sprite moves, turns and scales with it. It stays hidden
        // through the opening, until the actor has been placed at the start.
        sprite = engine::Sprite::create();
        const engine::Size size = actor->getContentSize();
        sprite->setPosition({size.width / 2, size.height / 2});
        sprite->setAnchorPoint(r.anchor);
        sprite->setScale(r.spriteScale);
        sprite->setRotation(r.spriteRotation);
        sprite->setVisible(false);
        actor->addChild(sprite);
        sprite->runAction(engine::RepeatForever::create(display::newAnimation(r.atlas, Time(0.05f))));
        platform::cclog("doSpriteScale:%g aniSpriteScale: %g aniSpriteSize  width: %g height:%g", ownScale,
                        r.spriteScale, r.frame.width, r.frame.height);
    }

    auto scale = getBeginAction(*actor).first;
    auto back = std::static_pointer_cast<engine::FiniteTimeAction>(scale->reverse());
    // The sideways turn is relative, so the same angle is kept to be taken back after the flight;
    // the upside-down turn sets absolute angles instead.
    const float turn = leftward ? -90.0f : 90.0f;
    Sequence::Parts parts{scale, getBeginEffectAction(*actor)};
    if (!r.soundAfterJump)
        parts.push_back(hxcz());
    parts.push_back(engine::FadeOut::create(Time(0.2f)));
    if (r.turn == Turn::UpsideDown)
        parts.push_back(engine::RotateTo::create(0, 180));
    // The actor is fully faded here, so the jump from its slot is not seen.
    parts.push_back(engine::Place::create(at(flight.start)));
    if (sprite)
        parts.push_back(ActOn::create(sprite, engine::Show::create()));
    if (r.turn == Turn::Sideways)
        parts.push_back(engine::RotateBy::create(0, turn));
    // Zero duration: the actor appears at full opacity at once, already placed and turned.
    parts.push_back(engine::FadeTo::create(0, 255));
    if (r.soundAfterJump)
        parts.push_back(hxcz());
    parts.push_back(engine::MoveTo::create(Time(column ? 0.8f : 0.6f), at(flight.end)));
    if (sprite)
        parts.push_back(ActOn::create(sprite, engine::RemoveSelf::create()));
    // Hidden again at once, so that the turn back and the jump home stay out of sight.
    parts.push_back(engine::FadeTo::create(0, 0));
    if (r.turn == Turn::UpsideDown)
        parts.push_back(engine::RotateTo::create(0, 0));
    // Targets the flight did not touch still take the server's hits, before the actor's own effects.
    const std::weak_ptr<HeroShadowView> weakActor = actor;
    // The call runs long after the build, so it holds weak references and keeps no combatant or
    // layer alive.
    std::vector<std::weak_ptr<HeroShadowView>> weakTargets(targets.begin(), targets.end());
    const std::weak_ptr<engine::Node> weakLayer = skillNode;
    parts.push_back(Call::create([weakActor, weakTargets, weakLayer] {
        const auto layer = weakLayer.lock();
        if (!layer)
            return;
        std::vector<Combatant> alive;
        // A target that is gone stays in the list as null, so the list keeps its length and order.
        for (const auto& weak : weakTargets)
            alive.push_back(weak.lock());
        FightPlayback::hitMissedTargets(weakActor.lock(), alive, *layer);
    }));
    parts.push_back(engine::Place::create(home));
    if (r.turn == Turn::Sideways)
        parts.push_back(engine::RotateBy::create(0, -turn));
    parts.push_back(engine::FadeIn::create(Time(0.2f)));
    // The actor's own effects come last and receive the reversed scale, which undoes the opening's
    // scale-up.
    parts.push_back(doEfAction(*actor, back));
    return Sequence::create(std::move(parts));
}
