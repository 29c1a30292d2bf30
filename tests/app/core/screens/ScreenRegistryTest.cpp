#include "app/core/AppContext.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/support/TestApp.h"
#include "app/frame/headView/HomeHeadView.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScreenRegistry, AnUnknownNameOpensThePlaceholderAndIsReported)
{
    ScreenRegistry registry;
    std::vector<std::string> reported;
    registry.setUnknownHandler([&reported](const std::string& name) { reported.push_back(name); });
    auto screen = registry.create(ScreenName{"TeamCrtl"}, {engine::Size{100, 200}, Json{{"id", 3}}});
    auto* placeholder = dynamic_cast<PlaceholderScreen*>(screen.get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->screenName(), "TeamCrtl");
    EXPECT_EQ(placeholder->args(), (Json{{"id", 3}}));
    EXPECT_EQ(reported, std::vector<std::string>{"TeamCrtl"});
}

TEST(ScreenRegistry, UnderTheHarnessAnUnknownNameFailsTheTestWithTheName)
{
    apptest::TestApp app;
    EXPECT_NONFATAL_FAILURE(
        {
            auto screen = AppContext::get().screens().create(ScreenName{"MainScen"});
            EXPECT_NE(dynamic_cast<PlaceholderScreen*>(screen.get()), nullptr);   // the test goes on
        },
        "\"MainScen\" is not registered");
}

TEST(ScreenRegistry, AnOverrideEndsWithItsContext)
{
    EngineHarness engine;
    engine.runEmptyScene();
    {
        apptest::TestApp app;
        app.context().screens().add(screen::HomeHeadView, [](const ScreenRegistry::Request&) {
            return engine::Node::create<engine::Node>();
        });
        auto overridden = AppContext::get().screens().create(screen::HomeHeadView);
        EXPECT_EQ(dynamic_cast<HomeHeadView*>(overridden.get()), nullptr);
    }
    apptest::TestApp next;
    auto screen = next.context().screens().create(screen::HomeHeadView);
    EXPECT_NE(dynamic_cast<HomeHeadView*>(screen.get()), nullptr) << "the next context has the real entry";
    AppContext::get().live().forget<HomeHeadView>();
}

}  // namespace
