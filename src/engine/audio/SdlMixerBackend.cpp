/*
 * Plays sounds and one music track through SDL2_mixer. open brings up the audio subsystem and then
 * the device, and close takes everything down in reverse. Loaded chunks sit in m_chunks, whose
 * index is the handle given out, while the music is a single object replaced by each playMusic.
 * Calls made while closed do nothing or report failure.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

// Harmless after an explicit close, which has already cleared m_open.
SdlMixerBackend::~SdlMixerBackend()
{
    close();
}

bool SdlMixerBackend::open(int channels)
{
    // A second open keeps the device and its channel count, whatever number is passed.
    if (m_open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("audio: no audio subsystem: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("audio: cannot open the device: %s", Mix_GetError());
        // Undoes the steps that had succeeded, since close returns early while m_open is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channels);
    m_open = true;
    return true;
}

void SdlMixerBackend::close()
{
    if (!m_open)
        return;
    // Playback is halted before the chunks and the music it reads from are freed, and both are
    // freed before the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Mix_Chunk* chunk : m_chunks) {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    m_chunks.clear();
    if (m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

int SdlMixerBackend::loadSound(const std::string& path)
{
    if (!m_open)
        return -1;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return -1;
    m_chunks.push_back(chunk);
    // Slots are never reused, so a handle stays valid while other sounds are freed.
    return static_cast<int>(m_chunks.size()) - 1;
}

void SdlMixerBackend::freeSound(int handle)
{
    if (handle < 0 || handle >= static_cast<int>(m_chunks.size()) || !m_chunks[handle])
        return;
    // A chunk may not be freed while a channel still plays it.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_GetChunk(channel) == m_chunks[handle])
            Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(m_chunks[handle]);
    // The null slot makes a second free, or a later play of this handle, do nothing.
    m_chunks[handle] = nullptr;
}

int SdlMixerBackend::playSound(int handle, bool loop)
{
    if (!m_open || handle < 0 || handle >= static_cast<int>(m_chunks.size()) || !m_chunks[handle])
        return -1;
    // The first -1 picks any free channel; the last argument counts repeats, so -1 loops without
    // end and 0 plays once.
    return Mix_PlayChannel(-1, m_chunks[handle], loop ? -1 : 0);
}

void SdlMixerBackend::stopChannel(int channel)
{
    if (m_open && channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlMixerBackend::stopAllChannels()
{
    if (m_open)
        Mix_HaltChannel(-1);
}

bool SdlMixerBackend::isChannelPlaying(int channel) const
{
    // Mix_Playing takes -1 to mean all channels, so negative numbers are turned away first.
    return m_open && channel >= 0 && Mix_Playing(channel) != 0;
}

bool SdlMixerBackend::playMusic(const std::string& path)
{
    if (!m_open)
        return false;
    stopMusic();
    // By content, not by the name's extension: a track named ".mp3" may hold any format the mixer reads.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 hands the stream over to the mixer, which closes it, also when loading fails.
    m_music = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
    if (!m_music)
        return false;
    return Mix_PlayMusic(m_music, -1) == 0;
}

void SdlMixerBackend::stopMusic()
{
    if (!m_open)
        return;
    Mix_HaltMusic();
    if (m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
}

void SdlMixerBackend::pauseMusic()
{
    if (m_open)
        Mix_PauseMusic();
}

void SdlMixerBackend::resumeMusic()
{
    if (m_open)
        Mix_ResumeMusic();
}

} // namespace engine
