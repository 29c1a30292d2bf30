#include "support/ClientRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using frametest::findNode;
using nlohmann::json;

TEST(HeadlessFrameRun, TheDumpAfterLoginShowsTheBarsAndTheTabBar)
{
    frametest::ServerProcess server(CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo");
    frametest::ClientRun client("frame-run");
    ASSERT_TRUE(client.run(server, 10, R"({"t": 3.8, "tap": [375, 302]})" "\n" R"({"t": 4, "tap": [375, 180]})" "\n", "--headless"))   // the start button
        << "see " << client.log();
    const json& dump = client.dump();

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
        // Six 125-wide buttons fill the bar; each takes touches only below the tab screens' edge.
        EXPECT_DOUBLE_EQ(child["x"].get<double>(), 62.5 + 125 * (tab - 1));
        EXPECT_DOUBLE_EQ(child["width"].get<double>(), 125);
        EXPECT_DOUBLE_EQ(child["height"].get<double>(), 160 - 60);
    }
    EXPECT_EQ(buttons, 6);
    // The home tab's root has the first size class, above the bar's band.
    const json* home = findNode(*tabs, "name", "HomeCtrl");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ((*home)["bounds"], json::array({0.0, 100.0, 750.0, 1334.0 - 120 - 100 + 1}));
}

}  // namespace
