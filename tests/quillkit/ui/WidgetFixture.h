#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "harness/EngineHarness.h"
#include "quillkit/QuillKit.h"
#include "quillkit/StandInTheme.h"
#include "quillkit/Theme.h"
#include "quillkit/display/ToolkitAudio.h"

// The widgets' world: the headless engine running an empty scene (the toolkit
// loaded on it), the stand-in theme (sound on), and the toolkit's audio on the
// fake backend, where the click sound's file exists in a temp folder.
class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture()
    {
        m_dir.write("sound/dianji.mp3");
        m_files.setSearchPaths({m_dir.path()});
        m_files.setArtPath("");   // no stand-in art: the test alone decides what exists
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), m_files));
        m_harness = std::make_unique<EngineHarness>();
        QuillKit::init();   // the toolkit loads on this engine: its geometry is this visible area
        m_scene = m_harness->runEmptyScene();
    }
    ~WidgetFixture() override
    {
        m_scene.reset();
        m_harness.reset();   // the nodes go while the theme they read still stands
        ToolkitAudio::install(nullptr);
    }

    [[nodiscard]] EngineHarness& h() { return *m_harness; }
    [[nodiscard]] engine::Scene& scene() { return *m_scene; }
    [[nodiscard]] int clickSounds() const { return m_audio->callCount("playSound"); }

private:
    StandInTheme m_theme;
    TempDir m_dir;
    engine::Files m_files;
    engine::FakeAudioBackend* m_audio = nullptr;
    std::unique_ptr<EngineHarness> m_harness;
    std::shared_ptr<engine::Scene> m_scene;
};
