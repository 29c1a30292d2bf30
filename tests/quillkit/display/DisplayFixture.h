#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/ResourceContext.h"
#include "quillkit/StandInTheme.h"
#include "quillkit/Theme.h"
#include "quillkit/display/ToolkitAudio.h"

// The display helpers' world: the stand-in theme (its switches and player
// fields set by the test), a current resource context whose only search path is
// a temp folder, and the toolkit's audio on the fake backend.
class DisplayFixture : public ::testing::Test {
protected:
    DisplayFixture() : m_context(m_renderer, m_files)
    {
        m_files.setSearchPaths({m_dir.path()});
        m_files.setArtPath("");   // no stand-in art: the test alone decides what exists
        m_context.makeCurrent();
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), m_files));
    }
    ~DisplayFixture() override
    {
        ToolkitAudio::install(nullptr);
    }

    void writeImage(const std::string& relative, int width, int height)
    {
        m_dir.write(relative, "");
        ASSERT_TRUE(engine::Image(width, height, {255, 0, 0, 255}, false).savePng(m_dir / relative)) << relative;
    }
    void writeFile(const std::string& relative, const std::string& text = "x") { m_dir.write(relative, text); }
    [[nodiscard]] std::string fullPath(const std::string& relative) const { return m_dir / relative; }

    [[nodiscard]] engine::FakeAudioBackend& audio() { return *m_audio; }
    [[nodiscard]] Json& userData() { return m_theme.userData; }
    [[nodiscard]] bool& soundOn() { return m_theme.soundOn; }
    [[nodiscard]] bool& musicOn() { return m_theme.musicOn; }

private:
    StandInTheme m_theme;
    TempDir m_dir;
    engine::Files m_files;
    engine::NullRenderer m_renderer;
    engine::ResourceContext m_context;
    engine::FakeAudioBackend* m_audio = nullptr;
};
