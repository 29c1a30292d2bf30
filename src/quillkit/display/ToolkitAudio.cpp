/*
 * Holds one audio engine and one track id for the whole process, in a state built on first use.
 */
#include "quillkit/display/ToolkitAudio.h"

namespace {

struct State {
    std::unique_ptr<engine::AudioEngine> audio;
    int musicId = 0;
};

State& state()
{
    static State current;
    return current;
}

}  // namespace

engine::AudioEngine& ToolkitAudio::engine()
{
    // Also true after install was given a null pointer, so the default engine is then made.
    if (!state().audio)
        state().audio = engine::AudioEngine::createDefault();
    return *state().audio;
}

void ToolkitAudio::install(std::unique_ptr<engine::AudioEngine> audio)
{
    state().audio = std::move(audio);
    state().musicId = 0;
}

int ToolkitAudio::currentMusicId()
{
    return state().musicId;
}

void ToolkitAudio::setCurrentMusicId(int id)
{
    state().musicId = id;
}
