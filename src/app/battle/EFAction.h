#pragma once

#include "app/battle/EffectPair.h"
#include "data/Json.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Node.h"
#include "engine/math/Color3B.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HeroShadowView;

// The effect vocabulary: turns an effect list into one action that shows it on a
// combatant (numbers, bars, death and revival, status loops, cues, stat arrows,
// buff icons), and the standard hit reaction. Floating nodes go on the layer the
// caller gives; they are made when the action is built, hidden until it runs.
class EFAction {
public:
    using ActionPtr = std::shared_ptr<engine::FiniteTimeAction>;
    // One key's builder: (combatant, layer, value, key), nothing for a value it does not know.
    using Builder = ActionPtr (*)(HeroShadowView&, engine::Node&, const Json&, const std::string&);

    static constexpr int kFloatZ = 101;
    static constexpr const char* kHitFlash = "animation/herteffect_1.plist";   // the standard hit reaction

    // A missing list (null) is an instant that shows nothing; an empty list, or one
    // of which no pair builds, a pause of 0. Pairs run together, in list order.
    [[nodiscard]] static ActionPtr efAction(const EffectList* ef, HeroShadowView& combatant, engine::Node& layer);
    // The pictures, atlases and number fonts that an effect of the key may show, for the fight to load beforehand.
    [[nodiscard]] static std::vector<std::string> assets(const std::string& key);
    // Starts the hit reaction at once and consumes the target's efTab.
    static void injuredAnimation(HeroShadowView& target, engine::Node& layer,
                                 const std::string& atlas = kHitFlash, int repeat = 1,
                                 float scale = 1, float frameDelay = 0.1f, float gap = 0.1f,
                                 std::optional<engine::Color3B> tint = std::nullopt);
    // Removes the combatant's status loops at once.
    static void clearBuffer(HeroShadowView& combatant);
    // The blink-out of a status loop (plain seconds), then `then`.
    [[nodiscard]] static ActionPtr FadeOutAction(ActionPtr then);

    // The builders of the key table.
    static ActionPtr deathFunction(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr reviveFunction(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr bloodFunction(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr blood_addFunction(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr blood_add2Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr blood_subFunction(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr blood_sub2Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr rageFunction(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr sub_poison_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr sub_fire_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr cure_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr clear_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr block_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr poison_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr fire_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr freeze_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr sleep_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr invincible_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr thunder_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr dizzySameAni_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr dodgeSameAni_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr bufferType3_fun(HeroShadowView&, engine::Node&, const Json&, const std::string&);
    static ActionPtr buffIcon_Function(HeroShadowView&, engine::Node&, const Json&, const std::string&);

    // The builder of a key, or null for a key the table does not hold.
    [[nodiscard]] static Builder builderFor(const std::string& key);
    // The table's own copy of a key (picture paths are built from it, never from record text).
    [[nodiscard]] static const std::string* tableKey(const std::string& key);
};
