/*
 * Builds frame lists with their start times and finds the frame for a given time. The factories
 * narrow down step by step, from atlas to names to sprite frames to timed frames, and end in the
 * constructor, which alone filters frames and computes the starts. Frames and starts are not
 * changed afterwards, so actions can share one animation.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/resources/ResourceContext.h"

namespace engine {

// Null frames are dropped here, and negative delays count as 0. m_frames and m_starts grow
// together, so an index into one fits the other.
Animation::Animation(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops)
    : m_delayPerUnit(delayPerUnit > 0 ? delayPerUnit : 0), m_loops(loops)
{
    for (AnimationFrame& frame : frames) {
        if (!frame.spriteFrame)
            continue;
        frame.delayUnits = std::max(0.f, frame.delayUnits);
        // Stored before this frame's units are added: units 1, 2, 1 at 0.1 s start at 0, 0.1 and
        // 0.3 s.
        m_starts.push_back(static_cast<double>(m_totalUnits) * m_delayPerUnit);
        m_totalUnits += frame.delayUnits;
        m_frames.push_back(std::move(frame));
    }
}

std::shared_ptr<Animation> Animation::create(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops)
{
    return std::make_shared<Animation>(std::move(frames), delayPerUnit, loops);
}

std::shared_ptr<Animation> Animation::createWithSpriteFrames(const std::vector<std::shared_ptr<SpriteFrame>>& frames,
                                                             float delay, unsigned loops)
{
    std::vector<AnimationFrame> list;
    list.reserve(frames.size());
    for (const auto& frame : frames)
        list.push_back({frame, 1});
    return create(std::move(list), delay, loops);
}

std::shared_ptr<Animation> Animation::createWithFrameNames(const std::vector<std::string>& names, float delay,
                                                           unsigned loops)
{
    SpriteFrameCache& cache = ResourceContext::current().spriteFrames();
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    frames.reserve(names.size());
    for (const std::string& name : names)
        frames.push_back(cache.getSpriteFrameByName(name));   // an unknown name is logged once and left out
    return createWithSpriteFrames(frames, delay, loops);
}

std::shared_ptr<Animation> Animation::createWithAtlas(const std::string& plist, float delay, unsigned loops)
{
    ResourceContext& context = ResourceContext::current();
    if (!context.spriteFrames().addSpriteFramesWithFile(plist))
        return create({}, delay, loops);
    // The frames the atlas added, in byte order as its dictionary keeps them; the cache
    // knows them, so an animation of a loaded atlas reads no file.
    std::vector<std::string> names = context.spriteFrames().frameNamesOfFile(plist);
    std::sort(names.begin(), names.end());
    // unique removes only neighbouring duplicates, so it relies on the sort above.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return createWithFrameNames(names, delay, loops);
}

// Three frames of 0.1 s with two loops give 0.6 s. The loop count of an endless animation is 0,
// and multiplying by it would give no duration at all.
float Animation::getDuration() const
{
    return isForever() ? getRoundDuration() : getRoundDuration() * static_cast<float>(m_loops);
}

size_t Animation::frameIndexAt(double time) const
{
    if (m_starts.empty())
        return 0;
    // The last frame that has begun: a long step lands on the frame of its time, skipping the ones between.
    const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), time + FiniteTimeAction::kTimeEpsilon);
    // With starts 0, 0.1 and 0.3 s, a time of 0.2 s finds the third start and steps back to index
    // 1. Among equal starts the last wins, so a frame of zero length is passed over.
    return next == m_starts.begin() ? 0 : static_cast<size_t>(next - m_starts.begin()) - 1;
}

std::shared_ptr<Animation> Animation::reversed() const
{
    // Going through create recomputes the starts: units 1, 2 start at 0 and 1 units, reversed at 0
    // and 2. The restore flag is no constructor argument and is copied separately.
    auto copy = create({m_frames.rbegin(), m_frames.rend()}, m_delayPerUnit, m_loops);
    copy->setRestoreOriginalFrame(m_restoreOriginalFrame);
    return copy;
}

} // namespace engine
