/*
 * Imitates a mixer in memory: a channel is a busy flag, a sound handle an index into loadedPaths,
 * and most calls leave a line in calls. Nothing ends with time; a channel stays busy until it is
 * stopped, finished or the backend is closed. open has to succeed before loading or playing works.
 */
#include "engine/audio/FakeAudioBackend.h"

namespace engine {

bool FakeAudioBackend::open(int channels)
{
    calls.push_back("open " + std::to_string(channels));
    // The attempt is already recorded, so a test can see it even though it fails.
    if (failOpen)
        return false;
    m_busy.assign(static_cast<size_t>(channels), false);
    m_open = true;
    return true;
}

void FakeAudioBackend::close()
{
    calls.emplace_back("close");
    m_busy.clear();
    m_open = false;
}

int FakeAudioBackend::loadSound(const std::string& path)
{
    calls.push_back("loadSound " + path);
    // A failed load takes no handle, so the next good path gets the next index without a gap.
    if (!m_open || undecodable.count(path))
        return -1;
    loadedPaths.push_back(path);
    return static_cast<int>(loadedPaths.size()) - 1;
}

// Only recorded: the path stays in loadedPaths, so later handles keep their numbers and this one
// can still be played.
void FakeAudioBackend::freeSound(int handle)
{
    calls.push_back("freeSound " + std::to_string(handle));
}

int FakeAudioBackend::playSound(int handle, bool loop)
{
    calls.push_back("playSound " + std::to_string(handle) + (loop ? " loop" : ""));
    if (!m_open || handle < 0 || handle >= static_cast<int>(loadedPaths.size()))
        return -1;
    // The lowest free channel wins: with 0 and 2 busy, the sound goes to 1.
    for (size_t channel = 0; channel < m_busy.size(); ++channel) {
        if (!m_busy[channel]) {
            m_busy[channel] = true;
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void FakeAudioBackend::stopChannel(int channel)
{
    calls.push_back("stopChannel " + std::to_string(channel));
    if (channel >= 0 && channel < channelCount())
        m_busy[static_cast<size_t>(channel)] = false;
}

void FakeAudioBackend::stopAllChannels()
{
    calls.emplace_back("stopAllChannels");
    m_busy.assign(m_busy.size(), false);
}

// Leaves no line in calls, unlike the other mixer queries and commands.
bool FakeAudioBackend::isChannelPlaying(int channel) const
{
    return channel >= 0 && channel < channelCount() && m_busy[static_cast<size_t>(channel)];
}

bool FakeAudioBackend::playMusic(const std::string& path)
{
    calls.push_back("playMusic " + path);
    return m_open && !undecodable.count(path);
}

void FakeAudioBackend::stopMusic() { calls.emplace_back("stopMusic"); }
void FakeAudioBackend::pauseMusic() { calls.emplace_back("pauseMusic"); }
void FakeAudioBackend::resumeMusic() { calls.emplace_back("resumeMusic"); }

// Frees the channel without recording a call, so it can be told apart from stopChannel.
void FakeAudioBackend::finishChannel(int channel)
{
    if (channel >= 0 && channel < channelCount())
        m_busy[static_cast<size_t>(channel)] = false;
}

int FakeAudioBackend::callCount(const std::string& prefix) const
{
    int count = 0;
    // A prefix also matches longer numbers: "playSound 1" counts "playSound 10" too.
    for (const auto& call : calls)
        count += call.starts_with(prefix) ? 1 : 0;
    return count;
}

} // namespace engine
