#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/ResourceContext.h"
#include "platform/config/Settings.h"
#include "quillkit/display/ToolkitAudio.h"

// The display helpers' world: a fresh application context (gameSys, USER_DATA)
// over a temp folder, a current resource context whose only search path is that
// folder, and the toolkit's audio on the fake backend.
class DisplayFixture : public ::testing::Test {
protected:
    DisplayFixture() : m_context(m_renderer, m_files)
    {
        m_files.setSearchPaths({m_dir.path()});
        m_files.setArtPath("");   // no stand-in art: the test alone decides what exists
        m_context.makeCurrent();
        std::filesystem::create_directories(m_dir / "data");
        platform::Settings settings;
        settings.loadText(R"({"loginSalt":"LoginSaltForTest","requestSalt":"ReqstSaltForTest"})", "test settings");
        m_app = std::make_shared<AppContext>(m_dir / "data/", std::move(settings));
        AppContext::install(m_app);
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), m_files));
    }
    ~DisplayFixture() override
    {
        ToolkitAudio::install(nullptr);
        AppContext::install(nullptr);
    }

    void writeImage(const std::string& relative, int width, int height)
    {
        m_dir.write(relative, "");
        ASSERT_TRUE(engine::Image(width, height, {255, 0, 0, 255}, false).savePng(m_dir / relative)) << relative;
    }
    void writeFile(const std::string& relative, const std::string& text = "x") { m_dir.write(relative, text); }
    [[nodiscard]] std::string fullPath(const std::string& relative) const { return m_dir / relative; }

    [[nodiscard]] engine::FakeAudioBackend& audio() { return *m_audio; }

private:
    TempDir m_dir;
    engine::Files m_files;
    engine::NullRenderer m_renderer;
    engine::ResourceContext m_context;
    std::shared_ptr<AppContext> m_app;
    engine::FakeAudioBackend* m_audio = nullptr;
};
