#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/label/Label.h"
#include "engine/math/Size.h"

#include <memory>

struct CardKindRow;

// The square face of a server record: a stack of layers chosen by the record's
// kind and fields (quality background and frame, picture, badges, stars, level,
// count, glow), anchored at its centre. Built once from its record; only the hint
// badges change afterwards. Layers carry names ("shadow", "picture" ...) so tests
// and scene dumps can tell them apart.
class FaceCard : public engine::Node {
public:
    static constexpr float kBareSide = 118;       // the face without its shadow
    static constexpr engine::Size kShadowSize{132, 132};   // expected when the shadow picture is missing

    // `options`: `shadow`, whose mere presence drops the shadow layer.
    explicit FaceCard(Json record = {}, Json options = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "FaceCard"; }

    // 1 shows the hint and starts its motion; 0 stops and hides it (nothing when never shown).
    void setBetterState(int state);
    void setPlusViewState(int state);
    void setEvolState(int state);
    void setUPViewState(int state);

    void reset() {}
    void toString() const;

    engine::Size cSize;
    std::shared_ptr<engine::Node> plusView;
    std::shared_ptr<engine::Label> countLabel;
    std::shared_ptr<engine::Node> betterIcon;
    std::shared_ptr<engine::Node> ableUseEquip;
    std::shared_ptr<engine::Node> upEvolView;
    std::shared_ptr<engine::Node> upStateView;

private:
    void addMerged();
    void addShadow(const CardKindRow& rules, bool noShadow);
    void addQuality(const CardKindRow& rules, bool noBackground);
    void addPicture(const CardKindRow& rules);
    void addFrame(const CardKindRow& rules, bool noBackground);
    void addBadges(const CardKindRow& rules);
    void addNumbers(bool noShadow);
    void addSkillTitle(int kind);
    void addGlow();
    std::shared_ptr<engine::Node> addLayer(const std::string& file, const std::string& name);
    std::shared_ptr<engine::Node> addPlusBadge();

    Json m_record;
    Json m_options;
};
