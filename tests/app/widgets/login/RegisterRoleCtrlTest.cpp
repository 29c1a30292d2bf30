/*
 * Drives the role creation screen against a fake server: turning the three-card carousel, opening
 * the name panel and sending the create request. RoleWorld boots the client with the routes a test
 * gives it, puts the screen in a scene of its own and waits for the first requests to finish.
 * Tests then act through taps, gestures or direct calls, let a turn or a request finish, and read
 * the card order, the panel or the recorded requests. Slot 0 of the order is the front card, slot
 * 1 the left one and slot 2 the right one.
 */
#include "data/JsonRead.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "engine/input/TextInput.h"
#include "platform/http/HttpClient.h"
#include "quillkit/ui/UIButton.h"
#include "app/core/login/LoginWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fakeserver::Json;
using logintest::LoginWorld;
using logintest::route;
using Order = std::array<int, 3>;

Json createRoleOk()
{
    return route("/login/createrole", {{"ok", 1}, {"data", {{"reg", 0}}}, {"userdata", {{"uid", 7}}}});
}

// Role creation on its own scene, signed for server 1 of this run's fake server.
class RoleWorld {
public:
    // The server entry is filled in before the screen is created, and MainScene is opened as a
    // placeholder so that a successful creation can end there without the real screen.
    explicit RoleWorld(Json routes)
        : app(AppHarness::withCases("role.json", logintest::cases(std::move(routes))))
    {
        apptest::openAsPlaceholders(app.context().screens(), {screen::MainScene});
        USER_DATA()["server"] = {{"host", app.gameHost()}, {"id", 1}, {"pfid", "demo"}};
        auto scene = RegisterRoleCtrl::scene();
        role = std::dynamic_pointer_cast<RegisterRoleCtrl>(scene->getChildren().front());
        app.runtime().replaceScene(scene);
        settle();
    }

    // Waits until no request is in flight, for at most kBound, then gives the screen a little more
    // game time to act on the replies.
    void settle()
    {
        app.runUntil([this] { return app.context().http().inFlightCount() == 0; }, logintest::kBound);
        app.advance(0.05);
    }
    // The extra 0.05 s puts the clock past the end of the turn; input given before that is
    // ignored.
    void finishTurn() { app.advance(RegisterRoleCtrl::kTurnTime + 0.05); }
    [[nodiscard]] engine::Vec2 frontCentre() const
    {
        const auto area = role->hitArea(0);
        return {area.midX(), area.midY()};
    }
    // The first press opens the name panel and sends no create request; with the panel open, a
    // press sends one.
    void press()
    {
        app.tap(*role->confirmButton());
        app.advance(0.3);
        settle();
    }
    [[nodiscard]] std::vector<fakeserver::Json> creates() const
    {
        return apptest::requestsTo(app, "/login/createrole");
    }

    AppHarness app;
    std::shared_ptr<RegisterRoleCtrl> role;
};

Json randname(const std::string& nickname)
{
    return route("/login/randname", {{"ok", 1}, {"data", {{"nickname", nickname}}}});
}

TEST(RegisterRoleCarousel, ASwipeTurnsFromTenUnits)
{
    struct Case {
        float dx;
        Order order;
    };
    const std::vector<Case> table{
        {-9, {325, 326, 327}}, {9, {325, 326, 327}},
        {-10, {327, 325, 326}},   // leftwards: the right card comes to the front
        {10, {326, 327, 325}},    // rightwards: the left card comes to the front
    };
    RoleWorld world(Json::array({randname("N")}));
    // Each case expects to start from 325, 326, 327, and one world serves them all, so the inner
    // loop turns the carousel back before the next swipe.
    for (const auto& c : table) {
        world.role->handleGesture({375, 1250}, {375 + c.dx, 1250});   // above the cards
        world.finishTurn();
        EXPECT_EQ(world.role->order(), c.order) << c.dx;
        while (world.role->order() != RegisterRoleCtrl::kCards) {   // back to the first order
            world.role->turn(false);
            world.finishTurn();
        }
    }
}

TEST(RegisterRoleCarousel, TappingASideCardBringsItToTheFront)
{
    RoleWorld world(Json::array({randname("N")}));
    auto* front = world.role->card(325);
    // Read before any turn, to check later that card 326 lands exactly where 325 stood.
    const auto frontPosition = front->getPosition();

    world.app.tap(world.frontCentre());
    world.finishTurn();
    EXPECT_EQ(world.role->order(), (Order{325, 326, 327})) << "the front card does nothing";

    const auto left = world.role->hitArea(1);
    world.app.tap(engine::Vec2{left.minX() + 5, left.midY()});   // a part of it the front card leaves free
    EXPECT_TRUE(world.role->isBusy());
    world.finishTurn();
    EXPECT_FALSE(world.role->isBusy());
    EXPECT_EQ(world.role->order(), (Order{326, 327, 325}));
    auto* card = world.role->card(326);
    EXPECT_EQ(card->getPosition(), frontPosition);
    EXPECT_FLOAT_EQ(card->getScaleX(), 1.25f);
    EXPECT_EQ(card->getLocalZOrder(), 30);
    EXPECT_EQ(card->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(world.role->card(325)->getColor(), (engine::Color3B{150, 150, 150}));
    EXPECT_FLOAT_EQ(world.role->card(325)->getScaleX(), 0.875f);
}

TEST(RegisterRoleCarousel, InputDuringATurnIsIgnored)
{
    RoleWorld world(Json::array({randname("N")}));
    world.role->turn(true);
    world.app.advance(0.1);
    // This swipe and the turn after it both fall inside the running turn, and neither is kept for
    // later.
    world.role->handleGesture({375, 1250}, {300, 1250});
    world.role->turn(true);
    world.finishTurn();
    EXPECT_EQ(world.role->order(), (Order{326, 327, 325})) << "one turn only";
    // Leftwards by 75 units, which undoes the first turn: 326, 327, 325 becomes 325, 326, 327.
    world.role->handleGesture({375, 1250}, {300, 1250});
    world.finishTurn();
    EXPECT_EQ(world.role->order(), (Order{325, 326, 327})) << "accepted again once the turn ended";
}

TEST(RegisterRoleNamePanel, TheDiceShowsOnlyWhenANicknameHadArrived)
{
    struct Case {
        const char* what;
        Json reply;
        bool dice;
        std::string text;
    };
    const std::vector<Case> table{
        {"a name", randname("Swift Lantern"), true, "Swift Lantern"},
        {"a failure", route("/login/randname", {{"ok", 0}}), false, ""},
        {"a reply without a name", route("/login/randname", {{"ok", 1}}), false, ""},
        {"a payload without a name", route("/login/randname", {{"ok", 1}, {"data", {{"other", 1}}}}), false, ""},
    };
    for (const auto& c : table) {
        // The reply belongs to the routes given at construction, so each case needs a new world.
        RoleWorld world(Json::array({c.reply}));
        world.press();
        ASSERT_NE(world.role->namePanel(), nullptr) << c.what;
        EXPECT_EQ(world.role->diceButton()->isVisible(), c.dice) << c.what;
        EXPECT_EQ(world.role->textField()->getText(), c.text) << c.what;
        EXPECT_EQ(world.role->randomNickname().has_value(), c.dice) << c.what << ": nothing remembered";
        EXPECT_EQ(world.creates().size(), 0u) << "the first press only opens the panel";
    }
}

TEST(RegisterRoleCreate, TheBodyHoldsTheFrontCardAndTheEncodedName)
{
    RoleWorld world(Json::array({randname("N"), createRoleOk()}));
    world.press();
    // A leftward swipe brings the right card, 327, to the front, and that is the cid expected in
    // the body.
    world.role->handleGesture({375, 1250}, {300, 1250});   // the carousel still turns under the panel
    world.finishTurn();
    // The text mixes a multi-byte character with characters that have a meaning in form encoding;
    // an unescaped & would end the field after the a.
    world.role->textField()->setText("星 a&b=c+%");
    world.press();

    const auto creates = world.creates();
    ASSERT_EQ(creates.size(), 1u);
    const auto& request = creates[0];
    EXPECT_TRUE(request["checks"].empty()) << request["checks"].dump();   // sc and _ak held
    std::vector<std::string> keys;
    for (const auto& [key, value] : apptest::formFields(request))
        keys.push_back(key);
    // Guards the range below, which takes the first ten keys; later fields are not compared by
    // name.
    ASSERT_GE(keys.size(), 10u);
    std::vector<std::string> own(keys.begin(), keys.begin() + 10);   // the order of these fields is not fixed
    std::sort(own.begin(), own.end());
    EXPECT_EQ(own, (std::vector<std::string>{"chid", "cid", "m_company", "m_os", "m_screen", "nickname", "pfid", "puid",
                                             "sc", "udid"}));
    EXPECT_EQ(apptest::param(request, "nickname"), "星 a&b=c+%");
    EXPECT_EQ(apptest::param(request, "cid"), "327");
    EXPECT_EQ(apptest::param(request, "m_os"), "");
    // The raw body is checked as well as the decoded field: %E6%98%9F is the percent-encoded UTF-8
    // form of the first character.
    const std::string body = request["body"];
    EXPECT_NE(body.find("nickname=%E6%98%9F"), std::string::npos) << body;
    EXPECT_EQ(body.find("a&b"), std::string::npos) << body;

    ASSERT_TRUE(world.app.runUntil([&] { return world.app.findByName("MainScene") != nullptr; }, logintest::kBound));
    auto* main = dynamic_cast<PlaceholderScreen*>(world.app.findByName("MainScene"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->args()["tutorial"], true);
    EXPECT_TRUE(world.app.errors().empty());
}

TEST(RegisterRoleCreate, ASecondPressWhileTheRequestIsUnderWaySendsNothing)
{
    RoleWorld world(Json::array({randname("N"),
                                 route("/login/createrole", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "taken"}}}})}));
    world.press();
    // Called directly, because press() would let the first request finish before the second call.
    world.role->requestCreatePlayerName();
    world.role->requestCreatePlayerName();   // same frame: the first is under way
    EXPECT_TRUE(world.role->isCreating());
    world.settle();
    EXPECT_EQ(world.creates().size(), 1u);
    EXPECT_FALSE(world.role->isCreating()) << "a refusal clears the mark";
    EXPECT_NE(world.role->namePanel(), nullptr) << "the panel stays";
    // The panel is still open, so this press goes straight to a second create request.
    world.press();
    EXPECT_EQ(world.creates().size(), 2u) << "and the player may press again";
}

}  // namespace
