#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A mixer for tests: records every call as one line of text ("playSound 0 loop",
// "stopChannel 3" ...) and keeps channels busy until the test finishes them.
class FakeAudioBackend final : public AudioBackend {
public:
    bool open(int channels) override;
    void close() override;

    int loadSound(const std::string& path) override;
    void freeSound(int handle) override;
    int playSound(int handle, bool loop) override;
    void stopChannel(int channel) override;
    void stopAllChannels() override;
    [[nodiscard]] bool isChannelPlaying(int channel) const override;

    bool playMusic(const std::string& path) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;

    void finishChannel(int channel);                 // the sound on it ends by itself
    [[nodiscard]] int channelCount() const { return static_cast<int>(m_busy.size()); }
    [[nodiscard]] int callCount(const std::string& prefix) const;

    bool failOpen = false;                           // behave like a machine without a device
    std::set<std::string> undecodable;               // paths that exist but do not load
    std::vector<std::string> calls;
    std::vector<std::string> loadedPaths;            // by handle

private:
    bool m_open = false;
    std::vector<bool> m_busy;
};

} // namespace engine
