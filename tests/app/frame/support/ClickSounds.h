#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/ToolkitAudio.h"

#include <memory>

namespace frametest {

// The toolkit's audio on the fake backend for as long as this lives, with the
// click sound's file present, so that the clicks buttons play can be counted.
class ClickSounds {
public:
    ClickSounds()
    {
        m_dir.write(display::SOUND_PATH_CLICK);
        m_files.setSearchPaths({m_dir.path()});
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), m_files));
    }
    ~ClickSounds() { ToolkitAudio::install(nullptr); }
    ClickSounds(const ClickSounds&) = delete;
    ClickSounds& operator=(const ClickSounds&) = delete;

    [[nodiscard]] int count() const { return m_audio->callCount("playSound"); }

private:
    TempDir m_dir;
    engine::Files m_files;
    engine::FakeAudioBackend* m_audio = nullptr;
};

}  // namespace frametest
