#pragma once

#include "app/battle/FightStage.h"
#include "app/battle/HeroRecord.h"
#include "app/battle/HeroShadowView.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace battletest {

// The fight's field as the tests stand it in until the fight scene places the
// teams: a 750 x 688 field node, an animation layer of the same size exactly
// over it, and combatants at the points the test gives, in field coordinates.
// As the stage of step playback it uses the stand-in points as its slot table
// and records the round label and the end stage.
class StandInField : public FightStage {
public:
    static constexpr float kWidth = 750, kHeight = 688;

    explicit StandInField(engine::Node& parent);

    // Builds a combatant on the field at its rest `at`, with the layer as its superAniNode.
    std::shared_ptr<HeroShadowView> place(const HeroRecord& record, bool isEnemy, engine::Vec2 at, int z = 0,
                                          HeroShadowView::TipsCallback tips = {},
                                          std::optional<bool> bloodHidden = {});

    [[nodiscard]] engine::Node& field() { return *m_field; }
    [[nodiscard]] engine::Node& layer() { return *m_layer; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& layerNode() const { return m_layer; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroShadowView>>& combatants() const { return m_combatants; }

    std::shared_ptr<HeroShadowView> combatant(const std::string& no) override;
    std::vector<std::shared_ptr<HeroShadowView>> combatantsInDrawingOrder() override;
    engine::Node& sceneNode() override { return m_scene; }
    engine::Node& fieldNode() override { return *m_field; }
    std::shared_ptr<engine::Node> animationLayer() override { return m_layer; }
    std::optional<engine::Vec2> slotPoint(const std::string& no) override;
    engine::Node& actorMarker() override { return *m_marker; }
    void setRoundLabel(const std::string& text) override { roundLabel = text; }
    void endStage() override { ++endStages; }
    void clearCombatants() override;
    void placeCombatant(const HeroRecord& record, bool isEnemy, engine::Vec2 at, bool bloodHidden) override;

    std::string roundLabel;
    int endStages = 0;

private:
    engine::Node& m_scene;
    std::shared_ptr<engine::Node> m_marker;
    std::shared_ptr<engine::Node> m_field;
    std::shared_ptr<engine::Node> m_layer;
    std::vector<std::shared_ptr<HeroShadowView>> m_combatants;
};

// A point for each slot id "l1" to "r8" where the tests stand its combatant (the
// right team mirrors the left across the middle); the field's middle for any other id.
[[nodiscard]] engine::Vec2 standInPoint(const std::string& no);

// A record with a slot id and a name, the rest as the model's defaults.
[[nodiscard]] HeroRecord heroRecord(const std::string& no, const std::string& name = "名字");

}  // namespace battletest
