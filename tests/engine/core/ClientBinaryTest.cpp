#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;

// Runs the built client with `args` and its writable folder in `dataDir`
// (never the user's own); returns its exit code.
int runClient(const std::string& dataDir, const std::string& args)
{
    const std::string command =
        std::string(CLIENT_BINARY_DIR "/client --data-dir ") + dataDir + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("engine-client-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    [[nodiscard]] std::string file(const std::string& name) const { return (path / name).string(); }
};
} // namespace

TEST(EngineClient, HeadlessRunQuitsAfterGameTimeAndWritesAValidDump)
{
    TempDir dir;
    const auto dump = dir.file("out.json");
    ASSERT_EQ(runClient(dir.file("data"), "--headless --virtual-time --quit-after 1 --dump-scene " + dump), 0);
    std::ifstream in(dump);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_TRUE(j["class"].is_string() && j["class"].get<std::string>().ends_with("Scene"));   // the running scene is the root
    for (const char* key : {"name", "tag", "x", "y", "width", "height", "bounds", "visible", "opacity", "z", "text",
                            "children"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["bounds"].size(), 4u);
}

TEST(EngineClient, BadFlagsAndBadInputLinesFail)
{
    TempDir dir;
    const auto script = dir.file("input.jsonl");
    std::ofstream(script) << "{\"t\": 0.1, \"tap\": [10, 20]}\n\n{\"t\": 0.2, \"drag\": [1, 2]}\n";
    struct Case {
        std::string args;
        int exitCode;
    };
    const Case cases[] = {
        {"--no-such-flag", 2},
        {"--headless --quit-after", 2},
        {"--headless --quit-after soon", 2},
        {"--headless --virtual-time --quit-after 1 --input " + script, 1},
        {"--headless --virtual-time --quit-after 1 --input " + dir.file("missing.jsonl"), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runClient(dir.file("data"), c.args), c.exitCode) << c.args;
}
