// What the effect vocabulary and the skill base draw, by the GL renderer with the
// build's stand-in art: a damage number, a critical hit, a status loop and the
// banner of a special skill.
#include "ScreenProbe.h"
#include "app/battle/EFAction.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/SkillModel.h"
#include "app/battle/support/StandInField.h"
#include "app/core/state/AppGlobals.h"
#include "engine/label/CharMapLabel.h"

#include <algorithm>

using namespace engine;

namespace {

// Wraps the bare list in an "ef" field and sends it through the record parser, so the effects are
// built the way a parsed record's are.
EffectList effectsOf(const char* list)
{
    return FightRecordParser().parseEffects(Json{{"ef", Json::parse(list)}}, "probe");
}

// The backdrop is cleared to 0.1, about 25 per channel, far below 150; dark parts of the art do
// not count either.
bool bright(Color4B c)
{
    return std::max({c.r, c.g, c.b}) > 150 && c.a > 0;
}

TEST_F(ScreenProbe, EffectsAndABannerDrawOverTheCombatants)
{
    gameSys().fightSpeed = 1;
    battletest::StandInField field(scene());
    auto hit = field.place(battletest::heroRecord("r1"), true, battletest::standInPoint("r1"));
    auto crit = field.place(battletest::heroRecord("r3"), true, battletest::standInPoint("r3"));
    auto poisoned = field.place(battletest::heroRecord("r2"), true, battletest::standInPoint("r2"));
    HeroRecord named = battletest::heroRecord("l1");
    named.attack_name = "烈焰斩";
    named.sort = 2;
    auto actor = field.place(named, false, battletest::standInPoint("l1"));

    const auto show = [&](HeroShadowView& view, const char* list) {
        const EffectList ef = effectsOf(list);
        view.runAction(EFAction::efAction(&ef, view, field.layer()));
    };
    // This and the name and sort given to the record must be set before play(), because the banner
    // is looked up on the actor right after it.
    actor->doData.atk_s = 1;
    auto skill = std::make_shared<SkillModel>(field.layerNode());
    // No targets and no callback: only the banner matters here.
    skill->play(actor, {}, nullptr);
    Node* banner = actor->getChildByName("skillName");
    ASSERT_NE(banner, nullptr);
    harness().advance(0.35);   // the banner shows after T(0.54)

    show(*hit, R"([["sub", -120]])");
    // The number is known only as the layer's newest child, so it must be taken before the next
    // show() adds another.
    const auto number = field.layer().getChildren().back();
    show(*crit, R"([["sub2", -300]])");
    const auto critical = field.layer().getChildren().back();
    show(*poisoned, R"([["poison", 1]])");

    // The effects are 0.3 old in the shot, while the banner has had 0.35 + 0.3 = 0.65 and is past
    // its wait of 0.54. Starting the skill first is what lets one picture hold both.
    harness().advance(0.3);
    const Image shot = shoot("effect_probe.png", {0.1f, 0.1f, 0.1f, 1});
    EXPECT_GT(pixelsIn(shot, *number, bright), 100) << "the damage number";
    ASSERT_EQ(critical->getChildren().size(), 2u);
    for (const auto& part : critical->getChildren()) {
        EXPECT_GT(pixelsIn(shot, *part, bright), 100) << "the critical picture and its number";
    }
    // The status loop hangs on the combatant under the effect's name, while the damage numbers are
    // children of the layer.
    Node* loop = poisoned->getChildByName("poison");
    ASSERT_NE(loop, nullptr);
    EXPECT_GT(pixelsIn(shot, *loop, bright), 200) << "the poison loop";
    // Checked apart from the pixels, since bright art behind a hidden banner could satisfy the
    // counts alone.
    EXPECT_TRUE(banner->isVisible());
    for (const auto& part : banner->getChildren()) {
        EXPECT_GT(pixelsIn(shot, *part, bright), 100) << "the banner's plate and name";
    }
}

}  // namespace
