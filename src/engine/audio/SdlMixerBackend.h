/*
 * Declares the SDL2_mixer backend, which owns the chunks and the music it loads as raw pointers
 * and releases them when closed or destroyed.
 */
#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

// Declared here so that users of this header need not include SDL_mixer.h.
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// The mixer of SDL2_mixer. Under SDL_AUDIODRIVER=dummy it opens a silent device.
class SdlMixerBackend final : public AudioBackend {
public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    // A copy would hold the same raw pointers and free them a second time.
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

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

private:
    bool m_open = false;
    std::vector<Mix_Chunk*> m_chunks;                    // handle = index; freed slots are null
    // Null while no track is loaded.
    Mix_Music* m_music = nullptr;
};

} // namespace engine
