#pragma once

#include "app/battle/HeroRecord.h"
#include "app/battle/HeroShadowView.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What step playback needs of the scene that hosts it: the combatants, the nodes
// skills and effects run on, the slot points, the marker, the round label and the
// end stage.
class FightStage {
public:
    virtual ~FightStage() = default;

    // The combatant on the field with the slot id, or null.
    [[nodiscard]] virtual std::shared_ptr<HeroShadowView> combatant(const std::string& no) = 0;
    // The field's combatants, lowest z first; among equals, the one placed first.
    [[nodiscard]] virtual std::vector<std::shared_ptr<HeroShadowView>> combatantsInDrawingOrder() = 0;
    [[nodiscard]] virtual engine::Node& sceneNode() = 0;
    [[nodiscard]] virtual engine::Node& fieldNode() = 0;
    [[nodiscard]] virtual std::shared_ptr<engine::Node> animationLayer() = 0;
    // The slot table's point of a slot id, or nothing for an id that names no slot.
    [[nodiscard]] virtual std::optional<engine::Vec2> slotPoint(const std::string& no) = 0;
    // The picture under the acting combatant's slot.
    [[nodiscard]] virtual engine::Node& actorMarker() = 0;
    virtual void setRoundLabel(const std::string& text) = 0;
    // Stops the sound effects and adds the result board.
    virtual void endStage() = 0;
    // Removes every combatant from the field, with its actions.
    virtual void clearCombatants() = 0;
    // A new combatant without tips callback, at its rest `at` and z 0, bars full.
    virtual void placeCombatant(const HeroRecord& record, bool isEnemy, engine::Vec2 at, bool bloodHidden) = 0;
};
