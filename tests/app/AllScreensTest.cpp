#include "app/AllScreens.h"
#include "app/core/MyApp.h"
#include "app/core/navigation/NavigationTable.h"
#include "app/core/screens/ResetTable.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The names given as literals to a screen registry's create() in the client's sources.
std::set<std::string> createdLiterals()
{
    static const std::regex kCreate(R"(screens\(\)\s*\.create\(\s*\"([^\"]+)\")");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CLIENT_SOURCE_DIR "/src")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), kCreate), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

// Every name the code opens: the navigation table, the tab roots, the home
// screen's features, the login screen of the hand-over and the create("…") literals.
std::set<std::string> openedScreens()
{
    std::set<std::string> names = createdLiterals();
    for (const auto& row : NavigationTable::rows())
        if (*row.screen)
            names.insert(row.screen);
    for (const auto& root : MainScene::tabRootScreens())
        names.insert(root);
    for (const char* screen : HomeCtrl::openedScreens())
        names.insert(screen);
    names.insert(MyApp::kLoginScreen);
    return names;
}

TEST(ScreenNames, EveryNameTheCodeOpensIsRegistered)
{
    ScreenRegistry registry;
    ResetTable resets;
    registerAllScreens(registry, resets);
    const auto opened = openedScreens();
    for (const char* sample : {"FightCtrl", "MainScene", "AwardShowCtrl", "UpdateApp", "AnnouncementView"})
        ASSERT_TRUE(opened.count(sample)) << "the source scan missed " << sample;
    for (const auto& name : opened)
        EXPECT_TRUE(registry.has(name)) << name << " is opened but not registered";
}

}  // namespace
