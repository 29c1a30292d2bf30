/*
 * Shrinks one large flash on the stage and sets off the kBurst sprites from inside the flash's own
 * sequence, so a single part carries the whole effect. The row found under className() supplies
 * the unit for its durations. assets() reads kBurst too, so a sprite added to that table is both
 * listed and played.
 */
#include "app/skills/scripts/JasperSkill.h"

#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/skills/CastFrame.h"
#include "app/skills/CastRow.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

#include <array>

namespace {

using Parent = CastFrame::Parent;
const char* const kFlash = "animation/jasper/xtnl.png";
const char* const kRubyInjured = "animation/common/skill_ruby_injured.plist";

// The burst's sprites on the stage, laid out for a caster on the left.
const std::array<CastFrame::EffectSprite, 6> kBurst{{
    {"animation/jasper/jasper_boom.plist", Parent::Stage, {670, 200}, {0.5f, 1}, 5, 1, 1, 0, 1},
    {"animation/jasper/jasper_blackBoom.plist", Parent::Stage, {620, 344}, {0.5f, 0.5f}, 5, 3, 1, 3, 2},
    {kRubyInjured, Parent::Stage, {620, 344}, {0.5f, 0.5f}, 8, 3, 1, 0, 1},
    {kRubyInjured, Parent::Stage, {590, 644}, {0.5f, 0.5f}, 5, 3, 1, 2, 1},
    {kRubyInjured, Parent::Stage, {590, 44}, {0.5f, 0.5f}, 5, 3, 1, 4, 1},
    {"animation/jasper/jasper_light.plist", Parent::Stage, {620, 344}, {0.5f, 0.5f}, 8, 3, 1, 0, 2},
}};

}  // namespace

std::vector<std::string> JasperSkill::assets() const
{
    std::vector<std::string> all{kFlash, CastFrame::kBackdrop};
    // kRubyInjured stands in three kBurst rows, so it comes back three times among the eight
    // entries.
    for (const auto& sprite : kBurst)
        all.emplace_back(sprite.asset);
    return all;
}

SkillModel::ActionPtr JasperSkill::attackActions(const Combatant& actor, const Targets& targets)
{
    const CastRow& row = *CastRow::of(className());
    const float u = row.unit;
    auto scaleUp = getBeginAction(*actor).first;
    auto stage = CastFrame::stage(*this, actor->isRight());
    auto flash = engine::Sprite::create(kFlash);
    flash->setPosition({670, 344});
    flash->setScale(16);
    // The flash joins the stage while the action is still being built, so it stays hidden until
    // Show runs.
    flash->setVisible(false);
    stage->addChild(flash, 2);

    // The kBurst rows all name Parent::Stage; a row placed on the field would need the null third
    // slot filled.
    const CastFrame::Parents parents{stage, skillNode.lock(), nullptr, actor};
    engine::Spawn::Parts burst;
    for (const auto& sprite : kBurst)
        burst.push_back(CastFrame::effectSprite(sprite, u, parents));
    // ScaleBy multiplies: 16 * 0.75 = 12, then 12 * 0.5 = 6. The burst starts after these two
    // units, so a sprite with delay 3 starts at unit 5, and the fade waits for the longest burst
    // sprite.
    auto flashPart = engine::ActOn::create(
        flash, engine::Sequence::create({engine::Show::create(), engine::ScaleBy::create(Time(u), 0.75f),
                                         engine::ScaleBy::create(Time(u), 0.5f), engine::Spawn::create(std::move(burst)),
                                         engine::FadeOut::create(Time(5 * u))}));
    return CastFrame::compose(*this, *actor, targets, row, scaleUp, {{flashPart}, {stage}});
}
