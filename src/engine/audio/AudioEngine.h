#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Files;

// Background music (one looping track that can be paused) and sound effects
// with ids. Files resolve through the search paths and load once. An id stays
// bound to the sound it started: once that sound has ended and its channel
// plays another, stopping the old id stops nothing. Without a device, or for a
// missing file, every call still works and effects still get ids.
class AudioEngine {
public:
    static constexpr int kChannels = 32;
    using Logger = std::function<void(const std::string&)>;

    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    AudioEngine(std::unique_ptr<AudioBackend> backend, const Files& files);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static std::unique_ptr<AudioEngine> createDefault();    // SDL2_mixer, global search paths

    void setLogger(Logger logger);                           // default: SDL_Log
    [[nodiscard]] bool isDeviceOpen() const { return m_open; }

    void playMusic(const std::string& file);                 // stops the current track; always loops
    void stopMusic();
    void pauseMusic();
    void resumeMusic();                                      // only a paused track; a playing one goes on
    [[nodiscard]] bool isMusicPlaying() const { return m_musicStarted && !m_musicPaused; }
    [[nodiscard]] bool isMusicPaused() const { return m_musicStarted && m_musicPaused; }

    int playEffect(const std::string& file, bool loop = false);   // an id > 0, always
    void stopEffect(int id);
    void stopAllEffects();
    [[nodiscard]] bool isEffectPlaying(int id) const;

private:
    int soundHandle(const std::string& file);
    void reportOnce(const std::string& file, const std::string& message);
    [[nodiscard]] int channelOf(int id) const;

    std::unique_ptr<AudioBackend> m_backend;
    const Files& m_files;
    Logger m_logger;
    bool m_open = false;
    std::unordered_map<std::string, int> m_sounds;           // by file name as asked; -1: failed
    std::unordered_set<std::string> m_reported;
    std::vector<int> m_channelOwner;                         // effect id last started on each channel
    int m_nextId = 1;
    bool m_musicStarted = false;
    bool m_musicPaused = false;
};

} // namespace engine
