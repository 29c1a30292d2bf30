/*
 * Builds a cast from two great pictures, four smokes and the hand and palm parts borrowed from
 * TopazSkill. attackActions creates and places the nodes at once but leaves the pictures hidden,
 * and their actions show, shrink and fade them later. The hands run first, then everything else
 * together. CastFrame::compose joins this with the scale, the row's settings and the targets, and
 * is handed the stage and both pictures as well.
 */
#include "app/skills/scripts/AgateSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "app/skills/scripts/TopazSkill.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"

using engine::ActOn;
using engine::Delay;
using engine::Sequence;
using engine::Spawn;
using ActionPtr = SkillModel::ActionPtr;

namespace {

const char* const kFrame = "animation/agate/agate_frame_1_11.png";
const char* const kFigure = "animation/agate/agate_figure.png";
const char* const kSmoke = "animation/agate/agate_yanwu.plist";

// A picture hung from its top edge at a screen's width times four, hidden.
std::shared_ptr<engine::Sprite> picture(const char* path, engine::Vec2 at, float width)
{
    // The scale makes the picture four times the wanted width, so that a later ScaleBy of 0.25
    // lands on that width. With a 480 px picture and a width of 960 it starts at 8 and ends at 2.
    // A picture of no width takes 4, which also avoids a division by zero.
    auto sprite = engine::Sprite::create(path);
    const float own = sprite->getContentSize().width;
    sprite->setScale(own > 0 ? width / own * 4 : 4);
    // With the anchor on the top edge the picture shrinks upwards, and its top stays at the given
    // point.
    sprite->setAnchorPoint({0.5f, 1});
    sprite->setPosition(at);
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

std::vector<std::string> AgateSkill::assets() const
{
    std::vector<std::string> all = TopazSkill::palmAssets();
    all.insert(all.end(), {kFrame, kFigure, kSmoke, CastFrame::kBackdrop});
    return all;
}

ActionPtr AgateSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    // The row is dereferenced at once, so the table must hold an entry under this class name.
    const CastRow& row = *CastRow::of(className());
    const float unit = row.unit;
    const auto u = [unit](float n) { return Time(n * unit); };
    auto scaleUp = getBeginAction(*actor).first;
    const bool right = actor->isRight();
    const engine::Size screen = display::screenSize();
    auto stage = CastFrame::stage(*this, right);
    const CastFrame::Parents parents = CastFrame::parentsOf(*this, *actor, stage);

    // The first picture hangs on the field, turned for an actor on the left.
    auto frame = picture(kFrame, {screen.width / 2, screen.height}, screen.width);
    // Negating the x scale keeps the size just worked out. ScaleBy multiplies, so the mirroring
    // also survives the shrink.
    if (!right)
        frame->setScaleX(-frame->getScaleX());
    if (parents.field)
        parents.field->addChild(frame, 0);
    // Shown for 3 + 30 + 5 = 38u, counted from the end of the hands.
    auto framePart = ActOn::create(
        frame, Sequence::create({engine::Show::create(), engine::ScaleBy::create(u(3), 0.25f), Delay::create(u(30)),
                                 engine::FadeOut::create(u(5)), engine::RemoveSelf::create()}));

    auto figure = picture(kFigure, {screen.width / 2, screen.height - 250}, screen.width);
    addChild(figure, 0);
    // The figure shows at its large size for 3u before it shrinks, and is gone after 3 + 3 + 20 +
    // 5 = 31u, sooner than the frame.
    auto figurePart = ActOn::create(
        figure, Sequence::create({engine::Show::create(), Delay::create(u(3)), engine::ScaleBy::create(u(3), 0.25f),
                                  Delay::create(u(20)), engine::FadeOut::create(u(5)), engine::RemoveSelf::create()}));

    // The smokes stand in the second picture's own space.
    const float pw = figure->getContentSize().width;
    // The figure stands in the layer's slot, so Parent::Layer below means the figure. The smokes
    // then shrink with it, and their places count in its unscaled pixels, which is why pw is the
    // content width.
    const CastFrame::Parents inFigure{nullptr, figure, nullptr, nullptr};
    Spawn::Parts together{framePart, figurePart, TopazSkill::palms(parents, unit, right)};
    for (const engine::Vec2 at : {engine::Vec2{45, 50}, {45, 120}, {pw - 40, 50}, {pw - 40, 120}})
        together.push_back(CastFrame::effectSprite(
            {kSmoke, CastFrame::Parent::Layer, at, {0.5f, 0.5f}, 0.7f, 0, 1.5f, 0, 5}, unit, inFigure));

    CastFrame::Cast cast{{Sequence::create({TopazSkill::hands(*actor, parents, unit), Spawn::create(std::move(together))})},
                         {stage, frame, figure}};
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, std::move(cast));
}
