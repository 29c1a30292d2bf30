/*
 * Moves a current frame forward with elapsed time and writes the tracks' values at that frame to
 * their nodes. Playing, jumping and stepping all end in show(), the one place that changes
 * m_current and applies the tracks.
 */
#include "engine/layout/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

TimelinePlayer::TimelinePlayer(std::vector<TimelineTrack> tracks, float frameRate, float lastFrame)
    : m_tracks(std::move(tracks)), m_frameRate(frameRate > 0 ? frameRate : kDefaultFrameRate), m_last(lastFrame)
{
    // Reads m_tracks, since the parameter has already been moved from. Without any keys the last
    // frame stays 0.
    if (m_last < 0) {                             // not given: the last keyframe of any track
        m_last = 0;
        for (const TimelineTrack& track : m_tracks)
            m_last = std::max(m_last, track.lastFrame());
    }
}

std::shared_ptr<TimelinePlayer> TimelinePlayer::create(std::vector<TimelineTrack> tracks, float frameRate,
                                                       float lastFrame)
{
    return std::make_shared<TimelinePlayer>(std::move(tracks), frameRate, lastFrame);
}

void TimelinePlayer::play(float from, bool loop)
{
    m_from = std::clamp(from, 0.f, m_last);
    m_loop = loop;
    m_playing = true;
    show(m_from);
}

void TimelinePlayer::gotoFrame(float frame)
{
    m_playing = false;
    show(std::clamp(frame, 0.f, m_last));
}

void TimelinePlayer::step(float dt)
{
    if (!m_playing || dt <= 0)
        return;
    double frame = m_current + static_cast<double>(dt) * m_frameRate;
    if (frame >= m_last) {
        const double length = m_last - m_from;
        if (m_loop && length > 0) {
            // With m_from 10 and m_last 40, frame 45 becomes 10 + fmod(35, 30) = 15. Reaching
            // exactly 40 wraps to 10.
            frame = m_from + std::fmod(frame - m_from, length);
        } else {
            frame = m_last;
            m_playing = m_loop;                   // a loop over one frame keeps showing it
        }
    }
    show(frame);
}

void TimelinePlayer::show(double frame)
{
    m_current = frame;
    for (const TimelineTrack& track : m_tracks)
        track.apply(frame);
}

std::shared_ptr<Action> TimelinePlayer::clone() const
{
    // The copy drives the same nodes but starts stopped at frame 0, without the loop setting.
    auto copy = std::make_shared<TimelinePlayer>(m_tracks, m_frameRate, m_last);
    copy->setTag(getTag());
    return copy;
}

} // namespace engine
