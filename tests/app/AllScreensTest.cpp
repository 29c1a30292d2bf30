#include "app/AllScreens.h"
#include "app/core/MyApp.h"
#include "app/core/navigation/NavigationTable.h"
#include "app/core/state/ModuleStates.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every name the client opens: the name constants (every opening site uses one),
// the navigation rows, the tab roots, the home screen's features and the login
// screen of the hand-over.
std::set<ScreenName> openedScreens()
{
    std::set<ScreenName> names(screen::all().begin(), screen::all().end());
    for (const auto& row : NavigationTable::rows())
        if (!row.screen.empty())
            names.insert(row.screen);
    for (const ScreenName root : MainScene::tabRootScreens())
        names.insert(root);
    for (const ScreenName opened : HomeCtrl::openedScreens())
        names.insert(opened);
    names.insert(MyApp::kLoginScreen);
    return names;
}

// The opened names the registry has no screen for.
std::vector<std::string> unregistered(const ScreenRegistry& registry, const std::set<ScreenName>& opened)
{
    std::vector<std::string> missing;
    for (const ScreenName name : opened)
        if (!registry.has(name))
            missing.push_back(name.str());
    return missing;
}

TEST(ScreenNames, EveryNameTheCodeOpensIsRegistered)
{
    ScreenRegistry registry;
    ModuleStates modules;
    registerAllScreens(registry, modules);
    const auto opened = openedScreens();
    for (const ScreenName sample :
         {screen::FightCtrl, screen::MainScene, screen::AwardShowCtrl, screen::UpdateApp, screen::AnnouncementView})
        ASSERT_TRUE(opened.count(sample)) << "the name list misses " << sample.text();
    EXPECT_EQ(unregistered(registry, opened), std::vector<std::string>{});
}

// A name the client opens with no screen behind it is caught, and a server's text
// becomes a name only when it is one of the constants.
TEST(ScreenNames, AnOpenedNameNotRegisteredFails)
{
    ScreenRegistry registry;
    registry.registerScreen<MainScene>(screen::MainScene, [](const ScreenRegistry::Request&) {
        return std::shared_ptr<engine::Node>{};
    });
    registry.registerScreen<HomeCtrl>(screen::HomeCtrl);
    EXPECT_EQ(unregistered(registry, {screen::MainScene, screen::HomeCtrl, screen::BagCtrl}),
              std::vector<std::string>{"BagCtrl"});

    EXPECT_EQ(screen::find("BagCtrl"), screen::BagCtrl);
    EXPECT_EQ(screen::find("bagctrl"), std::nullopt);
    EXPECT_EQ(screen::find(""), std::nullopt);
}

// The list beside the constants holds each name once.
TEST(ScreenNames, TheNameListHasNoRepeats)
{
    const std::set<ScreenName> names(screen::all().begin(), screen::all().end());
    EXPECT_EQ(names.size(), screen::all().size());
}

}  // namespace
