#pragma once

#include "engine/audio/AudioEngine.h"

#include <memory>

// The audio engine that the toolkit's music and sound helpers play through,
// and the id of the background track they last started (0 at start).
class ToolkitAudio {
public:
    // Made on first use: SDL2_mixer over the global search paths.
    [[nodiscard]] static engine::AudioEngine& engine();
    // Puts another engine in place (tests: one over the fake backend); the track
    // id starts again at 0, as the new engine plays nothing.
    static void install(std::unique_ptr<engine::AudioEngine> audio);

    [[nodiscard]] static int currentMusicId();
    static void setCurrentMusicId(int id);
};
