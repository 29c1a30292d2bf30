/*
 * Builds the falling-orb show as two phases, one after the other, and hands it to
 * CastFrame::compose with a delay of 10 units. All orbs and the title are created hidden while the
 * action is built. The first phase plays the flashes and reveals the hanging orb and the title;
 * the second drops the orbs in the order they were stored and plays the hits beside the orb point.
 * Lengths are counted in units of the class's CastRow and converted by Time.
 */
#include "app/skills/families/CarnelianSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

using Parent = CastFrame::Parent;
const char* const kHit = "animation/peridot/peridot_attack.plist";
// Three hidden copies plus the hanging orb; the hit loop uses the same count, so orbs and hits
// stay paired.
constexpr int kFalls = 4;
constexpr float kOrbAt = 5;                        // units into the show: the hanging orb and the title
constexpr float kShowAt = 10;                      // units into the main part

}  // namespace

std::vector<std::string> CarnelianSkill::assets() const
{
    const Row& l = row();
    return {l.flash1, l.flash2, l.orb, l.title, l.burst, kHit, CastFrame::kBackdrop};
}

ActionPtr CarnelianSkill::shake(const Targets& targets)
{
    return CastFrame::targetShake(targets, Time(0.068f), 1, display::MUSIC_CARNELIAN2);
}

ActionPtr CarnelianSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // Needs a CastRow under this class's name, as the result is dereferenced at once.
    const CastRow& frame = *CastRow::of(className());
    const Row& l = row();
    const float unit = frame.unit;
    // Converts a count of units to fight time.
    const auto u = [unit](float n) { return Time(n * unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const engine::Size screen = display::screenSize();
    const float w = screen.width, h = screen.height;
    const Combatant* first = firstTarget(targets);
    // The orb point, 100 px outside the first target.
    engine::Vec2 p = first ? (*first)->getPosition() : actor->getPosition();
    if (first)
        p.x += (*first)->isRight() ? 100 : -100;
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor);

    // The first phase: two flashes and the centre burst; the hanging orb and the title show at 5u.
    Spawn::Parts firstPhase{
        CastFrame::effectSprite({l.flash1, Parent::Layer, {w / 2 + 20, h - 220}, {0.5f, 1}, 5, 200, 1, 0}, unit, parents),
        CastFrame::effectSprite({l.flash2, Parent::Layer, {w / 2, h - 120}, {0.5f, 1}, l.flash2Scale, 300, 1, 5, 2}, unit,
                                parents),
        CastFrame::effectSprite({l.burst, Parent::Layer, {w / 2, h - 360}, {0.5f, 0.5f}, 5, 300, 1, 11}, unit, parents)};
    // Stored in falling order: the three copies first, the hanging orb last, so it stays in view
    // until the others have fallen.
    std::vector<std::shared_ptr<engine::Sprite>> orbs;
    const auto orbSprite = [&](int z) {
        auto orb = engine::Sprite::create();
        orb->setPosition({w / 2, h - 100});
        orb->setAnchorPoint({0.5f, 1});
        orb->setScale(5);
        orb->setVisible(false);
        addChild(orb, z);
        orbs.push_back(orb);
        return orb;
    };
    // The three copies fall first, looping where they hang from the moment they are made.
    for (int copy = 1; copy < kFalls; ++copy)
        orbSprite(99)->runAction(engine::RepeatForever::create(display::newAnimation(l.orb, u(1))));
    const auto hanging = orbSprite(100);
    Sequence::Parts shown{Delay::create(u(kOrbAt)), engine::Show::create()};
    if (l.orbSound)
        shown.push_back(CastFrame::sound(l.orbSound));
    // A RepeatForever never finishes, so it is handed to CastFrame::start instead of standing as a
    // step that would hold up the sequence.
    shown.push_back(CastFrame::start(hanging, engine::RepeatForever::create(display::newAnimation(l.orb, u(1)))));
    firstPhase.push_back(ActOn::create(hanging, Sequence::create(std::move(shown))));

    auto title = engine::Sprite::create(l.title);
    title->setPosition({w / 2, h - 360});
    title->setScale(3.2f);
    title->setVisible(false);
    addChild(title, 90);
    // Shown at 5u, still until 6u, then growing from 3.2 to 3.84 by 7u and to about 4.6 by 8u as
    // it fades out.
    firstPhase.push_back(ActOn::create(
        title, Sequence::create({Delay::create(u(kOrbAt)), engine::Show::create(), Delay::create(u(1)),
                                 engine::ScaleBy::create(u(1), 1.2f),
                                 Spawn::create({engine::ScaleBy::create(u(1), 1.2f), engine::FadeOut::create(u(1))}),
                                 engine::RemoveSelf::create()})));

    // The second phase: the four falls one after the other, and the hits beside the point on their own frames.
    Sequence::Parts falls;
    for (const auto& orb : orbs) {
        // The orb shrinks from 5 to 3.5 about its top centre. The move starts at (w/2, h - 100),
        // so it ends with the orb's top at (p.x, p.y + 230).
        Sequence::Parts fall{engine::Show::create(), engine::ScaleBy::create(u(1), 0.7f),
                             engine::MoveBy::create(u(2), {p.x - w / 2, p.y + 330 - h}),
                             CastFrame::sceneShake(actor->isRight(), CastFrame::kStrong)};
        // The shake is a step of the fall, so it comes after the scene shake and before the orb's
        // last two units.
        if (l.targetShake)
            fall.push_back(shake(targets));
        fall.push_back(Delay::create(u(2)));
        fall.push_back(engine::RemoveSelf::create());
        falls.push_back(ActOn::create(orb, Sequence::create(std::move(fall))));
    }
    // The falls are one sequence, so each orb waits for the one before it to be removed.
    Spawn::Parts secondPhase{Sequence::create(std::move(falls))};
    for (int i = 0; i < kFalls; ++i) {
        // Gives 2, 7, 12 and 17 units. The step of 5 equals a fall's own 1 + 2 + 2 units of
        // shrinking, moving and waiting; the shakes between them are not counted, so a change to
        // those lengths has to be made here too.
        const float s = 2.0f + 5.0f * static_cast<float>(i);
        secondPhase.push_back(
            CastFrame::effectSprite({kHit, Parent::Layer, {p.x, p.y + 50}, {0.5f, 0.5f}, 3, 102, 1.5f, s}, unit, parents));
        secondPhase.push_back(
            CastFrame::effectSprite({l.burst, Parent::Layer, {p.x, p.y + 20}, {0.5f, 0.5f}, 3, 300, 1, s}, unit, parents));
    }

    auto show = Sequence::create({Spawn::create(std::move(firstPhase)), Spawn::create(std::move(secondPhase))});
    CastFrame::Cast cast{{CastFrame::after(u(kShowAt), show)}, {}};
    // The swell is passed on unplayed, since compose receives it separately from the show.
    return CastFrame::compose(*this, *actor, targets, frame, scaleUp, std::move(cast));
}
