/*
 * Runs the built client as a separate process and judges it from outside, by its exit code, its
 * scene dump and the files it leaves behind. A test makes a temporary folder, writes an input
 * script there if it needs one, runs the client through the shell and, where a dump was asked for,
 * reads the JSON back. Runs that are meant to play use virtual time, so the times in a script and
 * in --quit-after are game seconds.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;

// Runs the built client with `args` and its writable folder in `dataDir`
// (never the user's own), from the folder `cwd` when given; returns its exit code.
int runClient(const std::string& dataDir, const std::string& args, const std::string& cwd = {})
{
    // CLIENT_BINARY_DIR is a string literal set by the build and joined to the text after it. With
    // a cwd, the && keeps the client from starting if the cd fails. Output is discarded, so a test
    // has to go by the exit code and the files.
    const std::string command = (cwd.empty() ? std::string() : "cd " + cwd + " && ") +
                                CLIENT_BINARY_DIR "/client --data-dir " + dataDir + " " + args + " >/dev/null 2>&1";
    // system() returns a wait status, which has to be unpacked to get the exit code. The -1 is for
    // a shell that did not end normally, and it matches no code expected below.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first node of a scene dump with that class, depth first.
const nlohmann::json* findClass(const nlohmann::json& node, const std::string& name)
{
    // A node is tried before its children. The result points into the given tree, so the tree must
    // outlive it, and it is null when nothing matches.
    if (node.value("class", "") == name)
        return &node;
    if (node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"])
            if (const auto* found = findClass(child, name))
                return found;
    return nullptr;
}

struct TempDir {
    // The process id keeps test programs that run at the same time apart. Tests in one process
    // share the path, one after the other, as each removes its folder when it ends.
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
    // With exceptions turned off, bad JSON gives a discarded value, which the next check catches
    // before fields are read.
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
    // A bad command line ends with 2: an unknown flag, a flag without its value, a value that is
    // not a number. A bad or missing input script ends with 1.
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

TEST(EngineClient, TheInputScriptTypesAndEditsInTheDemoEditBox)
{
    TempDir dir;
    const auto script = dir.file("input.jsonl");
    const auto dump = dir.file("out.json");
    // The tap puts the edit box into editing. Wrld is typed, home and right put the caret behind
    // the W, o makes it World, end and backspace leave Worl, and d! completes World!. The last
    // event is at 0.8 s, before the run quits at 1.
    std::ofstream(script) << "{\"t\": 0.1, \"tap\": [565, 1178]}\n{\"t\": 0.2, \"type\": \"Wrld\"}\n"
                             "{\"t\": 0.3, \"key\": \"home\"}\n{\"t\": 0.4, \"key\": \"right\"}\n"
                             "{\"t\": 0.5, \"type\": \"o\"}\n{\"t\": 0.6, \"key\": \"end\"}\n"
                             "{\"t\": 0.7, \"key\": \"backspace\"}\n{\"t\": 0.8, \"type\": \"d!\"}\n";
    ASSERT_EQ(runClient(dir.file("data"), "--headless --virtual-time --engine-demo --quit-after 1 --input " + script +
                                              " --dump-scene " + dump),
              0);
    std::ifstream in(dump);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    const auto* box = findClass(j, "EditBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ((*box)["text"], "World!");
}

TEST(EngineClient, ARelativeDataDirIsTakenFromTheCurrentFolderAndCreated)
{
    TempDir dir;
    fs::create_directories(dir.path / "cwd");
    const std::string cwd = dir.file("cwd");
    // None of the three nested folders exists yet, so all of them have to be made, below cwd.
    EXPECT_EQ(runClient("./some/new/folder", "--headless --virtual-time --quit-after 0.1", cwd), 0);
    EXPECT_TRUE(fs::is_regular_file(dir.path / "cwd/some/new/folder/gameErrorLog.txt"));
    EXPECT_EQ(runClient("./some/new/folder", "--headless --virtual-time --quit-after 0.1", cwd), 0)
        << "an existing folder is used as it is";

    std::ofstream(dir.file("cwd/plain.txt")) << "a file, not a folder";
    // plain.txt is a regular file, so no folder can be made under it.
    EXPECT_EQ(runClient("plain.txt/data", "--headless --virtual-time --quit-after 0.1", cwd), 1)
        << "a folder that cannot be made stops the start";
}
