#pragma once
#include <string>

namespace engine {

// What the audio engine needs from a mixer: loaded sounds played on numbered
// channels, and one streamed music track. Paths arrive already resolved.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool open(int channels) = 0;                 // false: no device; every call stays harmless
    virtual void close() = 0;

    virtual int loadSound(const std::string& path) = 0;  // a handle >= 0, or -1
    virtual void freeSound(int handle) = 0;
    virtual int playSound(int handle, bool loop) = 0;    // the channel, or -1 when none is free
    virtual void stopChannel(int channel) = 0;
    virtual void stopAllChannels() = 0;
    [[nodiscard]] virtual bool isChannelPlaying(int channel) const = 0;

    virtual bool playMusic(const std::string& path) = 0; // loops until stopped
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

} // namespace engine
