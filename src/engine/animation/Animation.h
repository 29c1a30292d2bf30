#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationFrame.h"

namespace engine {

// The frames of a frame animation with their timing: each frame shows for its delay
// units times the delay per unit, one round plays them all in order, and the
// animation plays `loops` rounds (kForever: until stopped). Whether the sprite gets
// its own frame back when the animation ends is off by default. An animation is shared
// by the actions that play it; frames missing from the cache are left out when built.
class Animation {
public:
    static constexpr unsigned kForever = 0;

    Animation(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops = 1);
    static std::shared_ptr<Animation> create(std::vector<AnimationFrame> frames, float delayPerUnit,
                                             unsigned loops = 1);
    // One unit per frame.
    static std::shared_ptr<Animation> createWithSpriteFrames(const std::vector<std::shared_ptr<SpriteFrame>>& frames,
                                                             float delay, unsigned loops = 1);
    // Frames of the current sprite-frame cache by name, in the order given.
    static std::shared_ptr<Animation> createWithFrameNames(const std::vector<std::string>& names, float delay,
                                                           unsigned loops = 1);
    // Every frame of an atlas description, loaded into the frame cache, in plain byte
    // order of the frame names ("run1", "run10", "run2"). A missing atlas gives no frames.
    static std::shared_ptr<Animation> createWithAtlas(const std::string& plist, float delay, unsigned loops = 1);

    [[nodiscard]] const std::vector<AnimationFrame>& getFrames() const { return m_frames; }
    [[nodiscard]] size_t getFrameCount() const { return m_frames.size(); }
    [[nodiscard]] float getDelayPerUnit() const { return m_delayPerUnit; }
    [[nodiscard]] float getTotalDelayUnits() const { return m_totalUnits; }
    [[nodiscard]] float getRoundDuration() const { return m_totalUnits * m_delayPerUnit; }
    // Every round together; one round's length when it loops for ever.
    [[nodiscard]] float getDuration() const;
    [[nodiscard]] unsigned getLoops() const { return m_loops; }
    [[nodiscard]] bool isForever() const { return m_loops == kForever; }

    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    // Index of the frame showing `time` seconds into a round (0 for an empty animation).
    [[nodiscard]] size_t frameIndexAt(double time) const;
    // The same frames backwards, same timing and flags.
    [[nodiscard]] std::shared_ptr<Animation> reversed() const;

private:
    std::vector<AnimationFrame> m_frames;
    std::vector<double> m_starts;                 // start of each frame within a round, seconds
    float m_delayPerUnit;
    float m_totalUnits = 0;
    unsigned m_loops;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
