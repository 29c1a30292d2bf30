#pragma once
#include <cstddef>
#include <memory>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/animation/Animation.h"

namespace engine {

class Sprite;

// Plays a frame animation on a sprite. The frame shown is always the one of the
// elapsed time, so a long frame jumps ahead rather than playing every frame late. At
// the end the last frame stays, unless the animation restores the original frame, which
// then comes back whenever the action stops. An animation looping for ever never
// finishes when run on its own; inside a sequence or a repeat it counts as one round.
// A target that is not a sprite is left alone.
class Animate : public FiniteTimeAction {
public:
    explicit Animate(std::shared_ptr<Animation> animation);
    static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation)
    {
        return std::make_shared<Animate>(std::move(animation));
    }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] std::shared_ptr<Action> clone() const override;
    [[nodiscard]] std::shared_ptr<Action> reverse() const override;

    [[nodiscard]] const std::shared_ptr<Animation>& getAnimation() const { return m_animation; }
    [[nodiscard]] size_t getFrameCount() const { return m_animation->getFrameCount(); }
    // The frame index shown now; kNone before the first update.
    static constexpr size_t kNone = static_cast<size_t>(-1);
    [[nodiscard]] size_t getCurrentFrameIndex() const { return m_shown; }

private:
    void showAt(double time);                     // seconds from the start of the first round

    std::shared_ptr<Animation> m_animation;
    Sprite* m_sprite = nullptr;
    std::shared_ptr<SpriteFrame> m_original;
    size_t m_shown = kNone;
};

} // namespace engine
