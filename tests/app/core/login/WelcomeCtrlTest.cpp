/*
 * Exercises the login screen against a fake server whose replies each test writes itself: choosing
 * and storing a server, the picker, unusable lists, review mode, and the step on to role creation
 * or the main scene. A LoginWorld is built per case, and its constructor waits for /init, so a
 * test can begin with the chosen server or a tap. Results are read from the widgets, from the
 * server entry of the player record and from the lastServer key in the store, which need not
 * agree: a pick changes the first two, and only Start writes the third.
 */
#include "data/JsonRead.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/core/login/ServerCell.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "platform/http/HttpClient.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "LoginWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace {

using logintest::LoginWorld;
using logintest::route;
using logintest::serverList;
using fakeserver::Json;

// A successful /init reply around the given list. The entries of extra are merged in last, so they
// can add a field such as appstoreclose or overwrite one of the two set here.
Json initRoute(Json list, Json extra = Json::object())
{
    Json body{{"ok", 1}, {"server_list", std::move(list)}};
    body.update(extra);
    return route("/init", body);
}

// Keeps the list order, so that a swap can be compared as a whole. ::Json is the global type;
// plain Json in this namespace means fakeserver::Json through the using-declaration above.
std::vector<std::string> names(const ::Json& list)
{
    std::vector<std::string> found;
    for (const auto& server : list)
        found.push_back(readString(server, "name"));
    return found;
}

TEST(WelcomeCtrlServerChoice, LastServerIsMatchedByNameElseTheFirstIsChosen)
{
    // LoginWorld stores only a non-empty last name, so the first row runs with the key unset, as
    // on a first start.
    const std::vector<std::pair<std::string, std::string>> table{
        {"", "S1"}, {"Nowhere", "S1"}, {"S3", "S3"}, {"3", "S1"},   // "3" is S3's id, not its name
    };
    for (const auto& [last, chosen] : table) {
        LoginWorld world(Json::array({initRoute(serverList(4))}), last);
        EXPECT_EQ(readString(readObject(USER_DATA(), "server"), "name"), chosen) << "lastServer " << last;
        EXPECT_EQ(world.welcome->serverLabel->getString(), chosen);
        EXPECT_TRUE(world.welcome->startMenu->isTouchEnabled());
        EXPECT_TRUE(world.welcome->serverMenu->isTouchEnabled());
        EXPECT_EQ(gameSys().token, "") << "the channel token (none on desktop) until the game login";
    }
}

TEST(WelcomeCtrlServerChoice, ThePickerShowsTwoServersARowWithTheirStatusIcons)
{
    // Rows are half the servers, rounded up: 1 server needs 1 row, 4 need 2 and 5 need 3.
    const std::vector<std::pair<int, size_t>> table{{1, 1}, {4, 2}, {5, 3}};
    for (const auto& [servers, rows] : table) {
        // serverList takes as many of the five statuses as there are servers. With five servers
        // the rows read 1 and 2, 3 and 0, then 6 and an empty half.
        LoginWorld world(Json::array({initRoute(serverList(servers, {1, 2, 3, 0, 6}))}));
        world.tapAndSettle(*world.welcome->serverMenu);
        ASSERT_NE(world.welcome->tableView, nullptr) << servers;
        auto& table = *world.welcome->tableView;
        EXPECT_EQ(table.numberOfCells(), rows) << servers << " servers";
        EXPECT_FALSE(world.welcome->serverMenu->isVisible());
        EXPECT_FALSE(world.welcome->startMenu->isTouchEnabled()) << "Start is off while the picker is open";

        auto* first = dynamic_cast<ServerCell*>(table.cellAtIndex(0));
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first->icon(true), nullptr) << "status 1";
        EXPECT_EQ(first->icon(false) != nullptr, servers >= 2) << "status 2, or an empty half";
        // With one server this is the same cell as first, so its right half has to be empty there
        // too.
        auto* last = dynamic_cast<ServerCell*>(table.cellAtIndex(rows - 1));
        ASSERT_NE(last, nullptr);
        if (servers % 2 == 1) {
            EXPECT_EQ(last->rightButton(), nullptr) << "an odd count leaves the last right half empty";
            EXPECT_EQ(last->icon(false), nullptr);
        }
        if (servers >= 4) {
            auto* second = dynamic_cast<ServerCell*>(table.cellAtIndex(1));
            EXPECT_EQ(second->icon(true), nullptr) << "status 3 has no icon";
            EXPECT_EQ(second->icon(false), nullptr) << "status 0 has no icon";
        }
    }
}

TEST(WelcomeCtrlServerChoice, PickingTheThirdSwapsItWithTheFirstAndOnlyStartStoresIt)
{
    LoginWorld world(Json::array({initRoute(serverList(4)),
                                  route("/login", {{"ok", 1}, {"token", "T"}, {"data", {{"reg", 0}}}})}));
    world.tapAndSettle(*world.welcome->serverMenu);
    // The third server has list index 2: cell 2 / 2 = 1, and the left half because 2 % 2 = 0.
    auto* cell = dynamic_cast<ServerCell*>(world.welcome->tableView->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    world.tapAndSettle(*cell->leftButton());

    // A swap, not a move to the front: S1 takes the old place of S3 while S2 and S4 stay. Moving
    // S3 up would give S3, S1, S2, S4.
    EXPECT_EQ(names(world.welcome->serverList()), (std::vector<std::string>{"S3", "S2", "S1", "S4"}));
    EXPECT_EQ(readString(readObject(USER_DATA(), "server"), "name"), "S3");
    EXPECT_EQ(world.welcome->serverLabel->getString(), "S3");
    EXPECT_EQ(world.welcome->tableView, nullptr) << "the picker closed";
    EXPECT_TRUE(world.welcome->serverMenu->isVisible());
    EXPECT_TRUE(world.welcome->startMenu->isTouchEnabled());
    EXPECT_EQ(world.app.context().store().getString("lastServer"), "") << "picking stores nothing";

    world.tapAndSettle(*world.welcome->serverMenu);   // the chosen server is now the yellow one
    auto* top = dynamic_cast<ServerCell*>(world.welcome->tableView->cellAtIndex(0));
    auto* label = dynamic_cast<engine::Label*>(top->leftButton()->getChildByName("title"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "S3");
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{255, 255, 0, 255}));
    auto* other = dynamic_cast<engine::Label*>(top->rightButton()->getChildByName("title"));
    EXPECT_EQ(other->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
    // Picks the server that is already first, which closes the picker again; Start takes no touch
    // while it is open. The _sid checked below shows that S3 stayed chosen.
    world.tapAndSettle(*top->leftButton());

    world.tapAndSettle(*world.welcome->startMenu);
    EXPECT_EQ(world.app.context().store().getString("lastServer"), "S3");
    ASSERT_TRUE(world.app.runUntil([&] { return world.count("/login") == 1; }, logintest::kBound));
    const auto login = world.requestsTo("/login")[0];
    EXPECT_TRUE(login["checks"].empty()) << login["checks"].dump();   // the signature and the order held
    // The request carries the server's own id, 3, not its place in the list, which is the first by
    // now.
    EXPECT_EQ(apptest::param(login, "_sid"), "3");
    EXPECT_EQ(apptest::param(login, "ver"), "1.0.6");
    EXPECT_EQ(apptest::param(login, "puid"), "");
    EXPECT_EQ(apptest::param(login, "udid"), OpenUdid());
}

TEST(WelcomeCtrlServerChoice, ALongServerNameIsCutOnTheBarAndInThePickerButStoredWhole)
{
    Json list = serverList(2);
    const std::string longName(8000, 'L');
    // Index 1 is the right half of cell 0. S1 keeps its short name and stays the chosen server
    // until the tap below.
    list[1]["name"] = longName;
    LoginWorld world(Json::array({initRoute(list), route("/login", {{"ok", 1}, {"token", "T"}, {"data", {{"reg", 0}}}})}));
    // The ellipsis counts towards the limit: kNameChars - 1 letters plus one character make
    // kNameChars. The limit is in characters, as the ellipsis alone takes three bytes in UTF-8.
    const std::string cut = std::string(display::kNameChars - 1, 'L') + "\u2026";
    world.tapAndSettle(*world.welcome->serverMenu);
    auto* row = dynamic_cast<ServerCell*>(world.welcome->tableView->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    auto* shown = dynamic_cast<engine::Label*>(row->rightButton()->getChildByName("title"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), cut) << "the picker's slot";
    world.tapAndSettle(*row->rightButton());
    EXPECT_EQ(world.welcome->serverLabel->getString(), cut) << "the bar's slot";
    EXPECT_EQ(readString(readObject(USER_DATA(), "server"), "name"), longName) << "the record keeps the whole name";

    world.tapAndSettle(*world.welcome->startMenu);
    // The last server is matched by its full name, so a stored cut name would match nothing and
    // the next start would fall back to the first server.
    EXPECT_EQ(world.app.context().store().getString("lastServer"), longName) << "so the next start finds it by name";
}

TEST(WelcomeCtrlServerChoice, ABadListLeavesTheScreenSafe)
{
    struct Case {
        const char* what;
        Json body;
        bool enabled;
    };
    // Two kinds of failure: a reply without ok 1 leaves both buttons off, while an ok reply with
    // no usable list turns them on with no server chosen.
    const std::vector<Case> table{
        {"ok 0", {{"ok", 0}, {"server_list", serverList(2)}}, false},
        {"no ok", {{"server_list", serverList(2)}}, false},
        {"empty list", {{"ok", 1}, {"server_list", Json::array()}}, true},
        {"list not a list", {{"ok", 1}, {"server_list", "S1"}}, true},
    };
    for (const auto& c : table) {
        LoginWorld world(Json::array({route("/init", c.body)}));
        EXPECT_EQ(world.welcome->startMenu->isTouchEnabled(), c.enabled) << c.what;
        EXPECT_EQ(world.welcome->serverMenu->isTouchEnabled(), c.enabled) << c.what;
        EXPECT_FALSE(USER_DATA().contains("server")) << c.what;
        if (c.enabled) {
            world.tapAndSettle(*world.welcome->startMenu);   // no server: asks for the list again
            // The constructor already waited for the first /init, so a count of 2 means that Start
            // sent one more.
            EXPECT_TRUE(world.app.runUntil([&] { return world.count("/init") == 2; }, logintest::kBound)) << c.what;
            EXPECT_EQ(world.count("/login"), 0u) << c.what;
            // The second /init got the same body as the first, so there is still nothing to list;
            // the picker opens all the same, with no rows.
            world.tapAndSettle(*world.welcome->serverMenu);
            EXPECT_EQ(world.welcome->tableView->numberOfCells(), 0u) << c.what;
        }
        EXPECT_TRUE(world.app.errors().empty()) << c.what;
    }
}

TEST(WelcomeCtrlServerChoice, ReviewModeDropsTheAnnouncement)
{
    for (const bool review : {false, true}) {
        // The announcement address is sent in both rounds, so appstoreclose alone decides whether
        // the view appears.
        LoginWorld world(Json::array(
            {initRoute(serverList(2), {{"affiche_url", "http://{{http}}/notice"}, {"appstoreclose", review}})}));
        EXPECT_EQ(APPSTORE_CHECK(), review);
        EXPECT_EQ(world.app.findByName("AnnouncementView") != nullptr, !review) << "review " << review;
        EXPECT_EQ(world.welcome->announcementAddress().empty(), review);
        EXPECT_TRUE(world.welcome->startMenu->isTouchEnabled());
        // Without review mode a view is already open at this point. The child found by name and
        // the one held in anno must be the same object after the second request.
        world.welcome->showWebView("http://x/again");
        EXPECT_EQ(world.welcome->getChildByName("AnnouncementView"), world.welcome->anno.get()) << "never a second";
    }
}

TEST(WelcomeCtrlLogin, RegDecidesBetweenRoleCreationAndTheMainScene)
{
    for (const int reg : {0, 1}) {
        // All three replies stand ready in both rounds and only reg differs, so the screen that
        // opens depends on that value alone.
        LoginWorld world(Json::array({initRoute(serverList(1)),
                                      route("/login", {{"ok", 1}, {"token", "T9"}, {"data", {{"reg", reg}}}}),
                                      route("/login/randname", {{"ok", 1}, {"data", {{"nickname", "N"}}}})}));
        world.tapAndSettle(*world.welcome->startMenu);
        // A reg of 1 means the role has still to be created; 0 goes straight to the main scene.
        const std::string screen = reg == 1 ? "RegisterRoleCtrl" : "MainScene";
        ASSERT_TRUE(world.app.runUntil([&] { return world.app.findByName(screen) != nullptr; }, logintest::kBound))
            << "reg " << reg;
        // Looked up through the running scene, because world.welcome still holds the object and
        // would not show that the screen is gone.
        EXPECT_EQ(world.app.findByName("WelcomeCtrl"), nullptr) << "the login screen went with its scene";
        EXPECT_EQ(gameSys().token, "T9");
        if (reg == 0) {
            auto* main = dynamic_cast<PlaceholderScreen*>(world.app.findByName("MainScene"));
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->args()["tutorial"], false);
        } else {
            // The name alone would also fit a placeholder; the cast shows that the real role
            // screen opened. LoginWorld asks for a placeholder only for MainScene.
            EXPECT_NE(dynamic_cast<RegisterRoleCtrl*>(world.app.findByName("RegisterRoleCtrl")), nullptr);
        }
        EXPECT_TRUE(world.app.errors().empty());
    }
}

TEST(WelcomeCtrlLogin, BuildingTheScreenStoresTheClientVersion)
{
    LoginWorld world(Json::array({initRoute(serverList(1))}));
    // Read without any tap before it, so storing the version does not depend on Start. The login
    // request sends the same string as ver.
    EXPECT_EQ(world.app.context().store().getString("key_vorn2_old_client_version"), "1.0.6");
}

TEST(WelcomeCtrlLogin, TheBackKeyAsksOnceToQuit)
{
    LoginWorld world(Json::array({initRoute(serverList(1))}));
    world.app.back();
    world.app.advance(0.1);
    ASSERT_NE(world.app.findByClass("AlertView"), nullptr);
    world.app.back();
    world.app.advance(0.1);
    // Finding one dialog would not rule out a second, so the scene's children are counted. Exactly
    // 1 also shows that the second press left the first dialog open.
    size_t dialogs = 0;
    for (const auto& child : world.app.scene()->getChildren())
        dialogs += std::string(child->className()) == "AlertView";
    EXPECT_EQ(dialogs, 1u) << "the open dialog is not doubled";
}

}  // namespace
