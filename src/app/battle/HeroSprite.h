#pragma once

#include "app/battle/Hero.h"
#include "app/widgets/face/BigFace.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Node.h"
#include "engine/label/CharMapLabel.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

#include <memory>

// What the player sees of a combatant: the breathing card face, the name plate
// with its stars and level badge, the hp bar and the super aura. Its size is
// that of the slot base picture; it is anchored at its centre.
class HeroSprite : public engine::Node {
public:
    static constexpr const char* kSlotBase = "fight/bg_bz_0.png";
    static constexpr float kFaceScale = 0.725f;
    static constexpr float kBreathDelay = 1.3f;   // plain seconds, not fight time
    static constexpr float kBreathHalf = 0.5f;
    static constexpr float kBreathHeight = 0.98f;
    static constexpr int kMaxPlateStars = 10;     // a hostile star count draws no more than this

    explicit HeroSprite(std::shared_ptr<Hero> hero) : m_hero(std::move(hero)) {}
    void init() override;
    [[nodiscard]] const char* className() const override { return "HeroSprite"; }

    [[nodiscard]] const std::shared_ptr<Hero>& getHero() const { return m_hero; }

    // A progress action on the hp bar: to `percent` in t seconds.
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> bloodProgressAction(float t, float percent) const;
    void fadeOutBlood(float t);                   // started at once
    void fadeInBlood(float t);

    [[nodiscard]] const std::shared_ptr<BigFace>& face() const { return m_face; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& extInfo() const { return m_extInfo; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& levelBadge() const { return m_levelBadge; }
    [[nodiscard]] const std::shared_ptr<engine::CharMapLabel>& levelLabel() const { return m_levelLabel; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& stars() const { return m_stars; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& superAura() const { return m_superAura; }   // null without
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& bloodBackground() const { return m_bloodBackground; }
    [[nodiscard]] const std::shared_ptr<engine::ProgressTimer>& bloodBar() const { return m_bloodBar; }

private:
    void addFace();
    void addNamePlate();
    void addSuperAura();
    void addBloodBar();

    std::shared_ptr<Hero> m_hero;
    std::shared_ptr<BigFace> m_face;
    std::shared_ptr<engine::Node> m_extInfo;
    std::shared_ptr<engine::Sprite> m_levelBadge;
    std::shared_ptr<engine::CharMapLabel> m_levelLabel;
    std::shared_ptr<engine::Node> m_stars;
    std::shared_ptr<engine::Sprite> m_superAura;
    std::shared_ptr<engine::Sprite> m_bloodBackground;
    std::shared_ptr<engine::ProgressTimer> m_bloodBar;
};
