#pragma once
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/layout/TimelineTrack.h"

namespace engine {

// Plays the keyframe timelines of a layout. It is an action on the layout's root, so
// it runs while the root is in the running scene, hidden or not, and dies with it.
// Time is counted in frames at the file's frame rate; values are taken at the exact
// time, between whole frames too. play(from, loop) runs from `from` to the last frame
// and, looping, starts again at `from` with the time left over. It never finishes on
// its own, so it can be played again; until played, the nodes keep their own values.
class TimelinePlayer : public Action {
public:
    static constexpr float kDefaultFrameRate = 60;

    TimelinePlayer(std::vector<TimelineTrack> tracks, float frameRate, float lastFrame);
    static std::shared_ptr<TimelinePlayer> create(std::vector<TimelineTrack> tracks = {},
                                                  float frameRate = kDefaultFrameRate, float lastFrame = -1);

    // Shows frame `from` at once, then plays on.
    void play(float from = 0, bool loop = true);
    void gotoFrame(float frame);                  // shows it and stops
    void pause() { m_playing = false; }
    void resume() { m_playing = m_current < m_last || m_loop; }
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    [[nodiscard]] bool isLooping() const { return m_loop; }
    [[nodiscard]] double getCurrentFrame() const { return m_current; }
    [[nodiscard]] float getFrameRate() const { return m_frameRate; }
    [[nodiscard]] float getLastFrame() const { return m_last; }
    [[nodiscard]] const std::vector<TimelineTrack>& getTracks() const { return m_tracks; }

    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] std::shared_ptr<Action> clone() const override;

private:
    void show(double frame);

    std::vector<TimelineTrack> m_tracks;
    float m_frameRate;
    float m_last;                                 // the last frame of the timeline
    double m_current = 0;
    float m_from = 0;
    bool m_playing = false;
    bool m_loop = false;
};

} // namespace engine
