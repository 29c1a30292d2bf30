#pragma once

#include <gtest/gtest.h>
#include "app/AllScreens.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GLPixelProbe.h"
#include "GLTestContext.h"
#include "app/core/AppContext.h"
#include "app/skills/SkillRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourceContext.h"
#include "harness/EngineHarness.h"
#include "platform/config/Settings.h"
#include "quillkit/QuillKit.h"

// A game screen drawn by the GL renderer at the design size: a fresh application
// context over a temp folder, the headless engine running an empty scene for the
// screen's logic, and the GL renderer's resources for its pictures.
class ScreenProbe : public ::testing::Test {
protected:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;

    void SetUp() override
    {
        GLTestContext& gl = GLTestContext::instance();
        if (!gl.ok())
            GTEST_FAIL() << gl.error();
        std::filesystem::create_directories(m_dir / "data");
        m_files.setSearchPaths({m_dir.path(), std::string(CLIENT_SOURCE_DIR) + "/res"});
        AppContext::install(std::make_shared<AppContext>(m_dir / "data/", platform::Settings{}));
        installAppServices(AppContext::get());
        SkillSource::install(&SkillRegistry::shared());   // the fight scenes play the real skills
        m_harness = std::make_unique<EngineHarness>();
        QuillKit::init();
        m_scene = m_harness->runEmptyScene();
        m_resources = std::make_unique<engine::ResourceContext>(gl.renderer(), m_files);
        m_resources->makeCurrent();
    }
    void TearDown() override
    {
        m_scene.reset();
        m_harness.reset();   // the nodes go while the context they read still stands
        m_resources.reset();
        AppContext::install(nullptr);
    }

    // Writes a square picture of one colour under the temp folder, found first by the search path.
    void picture(const std::string& path, int side, engine::Color4B color) { picture(path, side, side, color); }
    void picture(const std::string& path, int width, int height, engine::Color4B color)
    {
        m_dir.write(path, "");
        ASSERT_TRUE(engine::Image(width, height, color, false).savePng(m_dir / path));
    }

    // Puts the generated stand-in picture at `path` under the temp folder, found first by the search path.
    void standin(const std::string& path)
    {
        m_dir.write(path, "");
        std::filesystem::copy_file(std::string(CLIENT_BINARY_DIR) + "/standins/" + path, m_dir / path,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The running scene drawn over `clear`, also written as build/<preset>/<pngName>.
    engine::Image shoot(const std::string& pngName, engine::Color4F clear)
    {
        engine::Image shot = renderOffscreen(GLTestContext::instance().renderer(), {kWidth, kHeight}, kWidth, kHeight,
                                             clear, [&](engine::Renderer& r) {
                                                 m_scene->visit(r, engine::AffineTransform::identity(), true);
                                             });
        EXPECT_EQ(shot.width(), kWidth);
        EXPECT_TRUE(shot.savePng(std::string(CLIENT_BINARY_DIR) + "/" + pngName));
        return shot;
    }

    // How many pixels of `node`'s box (in world space) pass `test`.
    static int pixelsIn(const engine::Image& shot, const engine::Node& node,
                        const std::function<bool(engine::Color4B)>& test)
    {
        const engine::Rect box = node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
        int count = 0;
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x)
                if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && test(pixelFromBottom(shot, x, y)))
                    ++count;
        return count;
    }

    [[nodiscard]] EngineHarness& harness() { return *m_harness; }
    [[nodiscard]] engine::Scene& scene() { return *m_scene; }

private:
    TempDir m_dir;
    engine::Files m_files;
    std::unique_ptr<EngineHarness> m_harness;
    std::shared_ptr<engine::Scene> m_scene;
    std::unique_ptr<engine::ResourceContext> m_resources;
};
