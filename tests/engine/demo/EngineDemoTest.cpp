/*
 * Checks the demo scene in two ways. Inside the test the harness runs it for one frame, after
 * which its nodes and the draw statistics are read. As a separate client process it is judged by
 * the exit code and by the files it leaves behind.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/demo/EngineDemo.h"
#include "engine/render/Renderer.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// The arguments go through a shell, so a path with a space would be split. Returns the client's
// exit code, or -1 if it did not exit normally; both output streams are discarded.
int runClient(const std::string& args)
{
    const std::string command = std::string(CLIENT_BINARY_DIR "/client ") + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST(EngineDemo, ShowsOneOfEachDrawingNodeAndDrawsHeadless)
{
    EngineHarness harness;
    harness.runtime().runWithScene(EngineDemo::createScene());
    harness.stepFrame();
    for (const char* kind : {"Sprite", "NineSliceSprite", "StencilClip", "ShapeNode", "ProgressTimer", "Label"})
        EXPECT_NE(harness.findByClass(kind), nullptr) << kind;
    EXPECT_NE(harness.findByText("Engine demo"), nullptr);
    const auto& stats = harness.runtime().getRenderer().lastFrameStats();
    // A lower bound of 12, so further quads in the demo do not break the test.
    EXPECT_GE(stats.quads, 2u + 9u + 1u) << "background, sprites, nine cells";
    EXPECT_GT(stats.triangles, 0u) << "the shapes and the bar";
    EXPECT_TRUE(harness.errors().empty());
}

TEST(EngineDemo, HeadlessClientRunsTheDemoButRefusesScreenshots)
{
    const auto dir = std::filesystem::temp_directory_path() / ("engine-demo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto dump = (dir / "scene.json").string(), shot = (dir / "shot.png").string();
    // Stops the test on failure, since the checks that follow need the dump written by this run.
    ASSERT_EQ(runClient("--headless --virtual-time --engine-demo --quit-after 0.2 --dump-scene " + dump), 0);
    std::ifstream in(dump);
    const auto scene = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(scene.value("class", ""), "EngineDemo");

    // The same run with a screenshot asked for has to fail with 1 and leave no image file.
    EXPECT_EQ(runClient("--headless --virtual-time --engine-demo --quit-after 0.2 --screenshot " + shot), 1);
    EXPECT_FALSE(std::filesystem::exists(shot));
    std::filesystem::remove_all(dir);
}
