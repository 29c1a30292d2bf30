/*
 * Keeps the state of music and effects on top of a mixer backend, so callers see the same
 * behaviour with or without a device. File names are resolved to paths first, then sounds become
 * cached backend handles, and a started effect is tied to its channel through m_channelOwner.
 * Whether the device opened is settled once in the constructor, and m_open guards the later
 * backend calls.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>

#include <climits>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/files/Files.h"
#include "engine/resources/MissingResources.h"

namespace engine {

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : AudioEngine(std::move(backend), Files::instance())
{
}

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend, const Files& files)
    : m_backend(std::move(backend)), m_files(files),
      m_logger([](const std::string& line) { SDL_Log("%s", line.c_str()); })
{
    m_open = m_backend && m_backend->open(kChannels);
    if (!m_open)
        m_logger("audio: no sound device; playing silently");
}

// Handles belong to the backend, so they are freed before it closes. Failed sounds are cached as
// -1 and have nothing to free.
AudioEngine::~AudioEngine()
{
    if (!m_backend)
        return;
    for (const auto& [file, handle] : m_sounds) {
        if (handle >= 0)
            m_backend->freeSound(handle);
    }
    m_backend->close();
}

std::unique_ptr<AudioEngine> AudioEngine::createDefault()
{
    return std::make_unique<AudioEngine>(std::make_unique<SdlMixerBackend>());
}

void AudioEngine::setLogger(Logger logger)
{
    // An empty function is ignored, because calling it later would throw.
    if (logger)
        m_logger = std::move(logger);
}

// Each failure is recorded, but a file name is logged only the first time, whether it was asked
// for as music or as an effect.
void AudioEngine::reportOnce(const std::string& file, const std::string& message)
{
    MissingResources::instance().record("sound", file);
    if (m_reported.insert(file).second)
        m_logger(message);
}

void AudioEngine::playMusic(const std::string& file)
{
    // The old track ends even if the new one turns out to be missing; both flags are then already
    // false, so a failure leaves no music playing or paused.
    stopMusic();
    const std::string path = m_files.fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "audio: missing music " + file);
        return;
    }
    if (m_open && !m_backend->playMusic(path)) {
        reportOnce(file, "audio: cannot play music " + file);
        return;
    }
    m_musicStarted = true;                  // without a device the track counts as playing, silently
}

void AudioEngine::stopMusic()
{
    if (m_open)
        m_backend->stopMusic();
    m_musicStarted = false;
    m_musicPaused = false;
}

void AudioEngine::pauseMusic()
{
    if (!m_musicStarted || m_musicPaused)
        return;
    if (m_open)
        m_backend->pauseMusic();
    m_musicPaused = true;
}

void AudioEngine::resumeMusic()
{
    if (!m_musicStarted || !m_musicPaused)
        return;
    if (m_open)
        m_backend->resumeMusic();
    m_musicPaused = false;
}

int AudioEngine::soundHandle(const std::string& file)
{
    // A cached -1 is returned as well, so a sound that failed to load is not tried again.
    if (const auto it = m_sounds.find(file); it != m_sounds.end())
        return it->second;
    int handle = -1;
    const std::string path = m_files.fullPathForFilename(file);
    if (path.empty())
        reportOnce(file, "audio: missing sound " + file);
    else if (m_open && (handle = m_backend->loadSound(path)) < 0)
        reportOnce(file, "audio: cannot load sound " + file);
    if (m_open)
        m_sounds.emplace(file, handle);     // without a device nothing is cached, so nothing is lost
    return handle;
}

int AudioEngine::playEffect(const std::string& file, bool loop)
{
    const int id = m_nextId;
    // Ids wrap from INT_MAX back to 1, since 0 marks a channel without an effect.
    m_nextId = m_nextId == INT_MAX ? 1 : m_nextId + 1;
    const int handle = soundHandle(file);
    if (!m_open || handle < 0)
        return id;
    const int channel = m_backend->playSound(handle, loop);
    if (channel < 0)
        return id;                          // every channel busy: the id plays nothing
    if (channel >= static_cast<int>(m_channelOwner.size()))
        m_channelOwner.resize(static_cast<size_t>(channel) + 1, 0);
    // Overwrites the previous owner: if effect 1 ended on channel 0 and effect 2 starts there, id
    // 1 is no longer found and cannot stop effect 2.
    m_channelOwner[static_cast<size_t>(channel)] = id;
    return id;
}

int AudioEngine::channelOf(int id) const
{
    // Without this check, id 0 would match a channel that has no owner.
    if (id <= 0)
        return -1;
    for (size_t channel = 0; channel < m_channelOwner.size(); ++channel) {
        if (m_channelOwner[channel] == id)
            return static_cast<int>(channel);
    }
    return -1;
}

void AudioEngine::stopEffect(int id)
{
    const int channel = channelOf(id);
    if (channel < 0)
        return;
    if (m_backend->isChannelPlaying(channel))
        m_backend->stopChannel(channel);
    m_channelOwner[static_cast<size_t>(channel)] = 0;
}

void AudioEngine::stopAllEffects()
{
    if (m_open)
        m_backend->stopAllChannels();
    m_channelOwner.assign(m_channelOwner.size(), 0);
}

bool AudioEngine::isEffectPlaying(int id) const
{
    const int channel = channelOf(id);
    // A channel is only found after the backend has played something, so m_backend is not null
    // here.
    return channel >= 0 && m_backend->isChannelPlaying(channel);
}

} // namespace engine
