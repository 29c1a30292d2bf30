/*
 * Plays the login from the title screen to the main scene in the demo world, once on a server
 * where the account has a role and once on one where it has none. Input goes in as taps and keys,
 * and the driver waits for each screen by name. The outcome is read from the arguments MainScene
 * was opened with, the store, the player record and the recorded requests. MainScene is only a
 * placeholder, so the flow ends there.
 */
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/core/login/ServerCell.h"
#include "engine/input/TextInput.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoginDriver.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;

// The demo world from the title screen on, driven by taps alone.
class LoginFlow : public ::testing::Test {
protected:
    LoginFlow() { apptest::openAsPlaceholders(app.context().screens(), {screen::MainScene}); }

    template <class T = engine::Node>
    T* waitFor(const std::string& name)
    {
        return driver.waitFor<T>(name);
    }
    void tapAndSettle(const engine::Node& node) { driver.tapAndSettle(node); }
    void pick(size_t row, bool left) { driver.pick(row, left); }

    // Declared before the driver, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    AppHarness app{AppHarness::demoWorld()};
    logintest::LoginDriver driver{app};
};

TEST_F(LoginFlow, AReturningPlayerGoesThroughThePickerToTheMainScene)
{
    auto* welcome = waitFor<WelcomeCtrl>("WelcomeCtrl");
    ASSERT_TRUE(app.runUntil([&] { return welcome->anno != nullptr; }, kBound)) << "the demo's announcement";
    pick(1, true);   // "Jade Valley"
    auto* main = waitFor<PlaceholderScreen>("MainScene");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->args()["tutorial"], false);
    EXPECT_EQ(app.context().store().getString("lastServer"), "Jade Valley");
    EXPECT_EQ(gameSys().token, "demo-token-100001");
    EXPECT_EQ(readString(USER_DATA(), "nickname"), "Demo Player");
    for (const auto& request : app.requests())
        EXPECT_TRUE(request["checks"].empty()) << request["path"] << request["checks"].dump();
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(LoginFlow, ANewPlayerCreatesARoleAndStartsTheTutorial)
{
    pick(1, false);   // "New Dawn" has no role for this account
    auto* role = waitFor<RegisterRoleCtrl>("RegisterRoleCtrl");
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return role->randomNickname().has_value(); }, kBound));
    // The first confirm creates no role: it brings up the text field, filled with the suggested
    // name. The single createrole request counted below belongs to the second confirm, as its
    // nickname shows.
    tapAndSettle(*role->confirmButton());
    ASSERT_NE(role->textField(), nullptr);
    EXPECT_EQ(role->textField()->getText(), "Swift Lantern");
    EXPECT_TRUE(role->diceButton()->isVisible());

    app.tap(*role->textField());
    // "Swift Lantern" has 13 characters with the space, so 13 presses empty the field; fewer would
    // leave a remainder in front of the typed name.
    for (int i = 0; i < 13; ++i)
        app.key(engine::KeyCode::Backspace);
    app.typeText("新星");
    app.key(engine::KeyCode::Enter);
    EXPECT_EQ(role->textField()->getText(), "新星");
    tapAndSettle(*role->confirmButton());

    auto* main = waitFor<PlaceholderScreen>("MainScene");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->args()["tutorial"], true);
    const auto creates = apptest::requestsTo(app, "/login/createrole");
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(apptest::param(creates[0], "nickname"), "新星");
    for (const auto& request : app.requests())
        EXPECT_TRUE(request["checks"].empty()) << request["path"] << request["checks"].dump();
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
