#include "support/ServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first node in drawing order whose `key` is `value`, or null.
const json* findNode(const json& node, const char* key, const std::string& value)
{
    if (node[key] == value)
        return &node;
    for (const json& child : node["children"])
        if (const json* found = findNode(child, key, value))
            return found;
    return nullptr;
}

TEST(HeadlessFrameRun, TheDumpAfterLoginShowsTheBarsAndTheTabBar)
{
    const fs::path dir = fs::temp_directory_path() / ("frame-run-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    frametest::ServerProcess server(CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo");
    std::ofstream(dir / "client.json") << server.clientSettings();
    std::ofstream(dir / "input.jsonl") << R"({"t": 4, "tap": [375, 180]})" << "\n";   // the start button
    const std::string command = std::string(CLIENT_BINARY_DIR "/client") + " --config " + (dir / "client.json").string() +
                                " --data-dir " + (dir / "data").string() +
                                " --headless --virtual-time --quit-after 10 --input " +
                                (dir / "input.jsonl").string() + " --dump-scene " + (dir / "dump.json").string() +
                                " >" + (dir / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");
    std::ifstream in(dir / "dump.json");
    const json dump = json::parse(in, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());

    const json* head = findNode(dump, "class", "HomeHeadView");
    const json* tabs = findNode(dump, "class", "TabBarController");
    const json* bar = findNode(dump, "class", "TabBar");
    ASSERT_TRUE(head && tabs && bar) << "the main frame is on screen";
    // The top bar hangs from the top, the tab controller fills the rest, the bar sits at its bottom.
    EXPECT_EQ((*head)["bounds"], json::array({0.0, 1334.0 - 120, 750.0, 120.0}));
    EXPECT_TRUE((*head)["visible"]);
    EXPECT_EQ((*tabs)["bounds"], json::array({0.0, 0.0, 750.0, 1334.0 - 120}));
    EXPECT_EQ((*bar)["bounds"], json::array({0.0, 0.0, 750.0, 160.0}));
    EXPECT_TRUE((*bar)["visible"]);
    int buttons = 0;
    for (const json& child : (*bar)["children"]) {
        if (child["class"] != "UIButton")
            continue;
        ++buttons;
        const int tab = child["tag"];
        SCOPED_TRACE(tab);
        EXPECT_DOUBLE_EQ(child["x"].get<double>(), 62.5 + 127 * (tab - 1));
        EXPECT_DOUBLE_EQ(child["width"].get<double>(), 125);
        EXPECT_DOUBLE_EQ(child["height"].get<double>(), 140 - 20);
    }
    EXPECT_EQ(buttons, 6);
    // The home tab's root has the first size class, above the bar's band.
    const json* home = findNode(*tabs, "name", "HomeCtrl");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ((*home)["bounds"], json::array({0.0, 100.0, 750.0, 1334.0 - 120 - 100 + 1}));
    fs::remove_all(dir);
}

}  // namespace
