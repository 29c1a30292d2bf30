#pragma once

#include "app/battle/EffectPair.h"
#include "app/battle/FightActor.h"
#include "app/battle/Hero.h"
#include "app/battle/HeroButton.h"
#include "app/battle/HeroSprite.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Node.h"
#include "engine/math/Rect.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/EffectIconRow.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The node that stands for one combatant on the field: everything in a fight
// (step playback, effects, skills) acts on it. Its size is its sprite's, its
// position its centre. It keeps its rest, the place it was set on.
class HeroShadowView : public engine::Node {
public:
    // Called on a tap with the button, or with nothing when the combatant is hidden or faded out.
    using TipsCallback = std::function<void(HeroButton* button)>;

    static constexpr int kRagePips = 4;
    static constexpr float kMaxScale = 10;        // a hostile model scale draws no larger than this

    HeroShadowView(std::shared_ptr<Hero> hero, TipsCallback tips);
    void init() override;
    [[nodiscard]] const char* className() const override { return "HeroShadowView"; }

    // Places it: position and z, upright, at its model scale; this is its rest.
    void setRest(engine::Vec2 position, int z);
    [[nodiscard]] engine::Vec2 restPosition() const { return m_restPosition; }
    [[nodiscard]] int restZ() const { return m_restZ; }
    [[nodiscard]] float restScale() const { return m_restScale; }

    [[nodiscard]] std::string heroId() const { return m_hero->getNo(); }
    [[nodiscard]] const std::shared_ptr<Hero>& getHero() const { return m_hero; }
    [[nodiscard]] const std::shared_ptr<HeroSprite>& getHeroSprite() const { return m_sprite; }
    [[nodiscard]] int getRage() const { return m_hero->getRage(); }
    // Right of the field's middle, inverted while doData.revolt is set.
    [[nodiscard]] bool isRight() const;

    void setRageBarNumber(int n);
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> fadeOutExtInfoAction(float t) const;
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> bloodProgressAction(float t, float percent) const;
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> fadeOut(float t);
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> fadeIn(float t);
    // The recoil of a hit, in fight time.
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> injuredAction();
    // Removes the children of superAniNode (not deeper) that carry its slot id.
    void removeCurrentSuperNode();
    // The contact rectangle: the shown size plus 50 each way, centred on the position.
    // (Hides Node's; the engine's own hit tests keep using that one.)
    [[nodiscard]] engine::Rect getBoundingBox() const;
    void setShadowOffset(float x, float y);       // does nothing

    [[nodiscard]] const std::shared_ptr<HeroButton>& tapButton() const { return m_button; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& rageBar() const { return m_rageBar; }
    [[nodiscard]] const std::array<std::shared_ptr<engine::Sprite>, kRagePips>& ragePips() const { return m_pips; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& rageAnimation() const { return m_rageAnimation; }   // null without

    FightActor doData;                            // the step's actor; empty until it first acts
    EffectList doef;
    EffectList efTab;
    int nohurt = 0;
    bool showHurt = false;
    std::weak_ptr<engine::Node> superAniNode;
    float heroScaleX = 1;
    std::shared_ptr<EffectIconRow> buffTopIcon;   // the buff icon row, made on the first icon

private:
    struct Recoil;

    void tapped(UIButton& button);
    void addRageBar();

    std::shared_ptr<Hero> m_hero;
    TipsCallback m_tips;
    std::shared_ptr<HeroSprite> m_sprite;
    std::shared_ptr<HeroButton> m_button;
    std::shared_ptr<engine::Node> m_rageBar;
    std::array<std::shared_ptr<engine::Sprite>, kRagePips> m_pips;
    std::shared_ptr<engine::Sprite> m_rageAnimation;
    std::vector<std::weak_ptr<Recoil>> m_recoils;
    engine::Vec2 m_restPosition;
    int m_restZ = 0;
    float m_restScale = 1;
};
