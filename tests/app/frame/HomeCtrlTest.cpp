/*
 * Runs the home screen of a logged-in world and checks what its desk buttons, top icons, dots and
 * gear open, show and request. The tests write to global tables such as USER_DATA(), DESKICO() and
 * GUIDE_DATA(), then open or rebuild the home, or call HomeCtrl::msgIndex1() on a live one, so
 * that it works from the new values. A screen can land in two places, pushed on the tab's stack or
 * presented as a modal of the main scene, and the checks look at the top of either. Because of
 * that, loops call clearStacks() after a round, or the next round would find the old screen.
 * Requests are counted by path over the whole test, so a later wait names a higher count.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/support/PlaceholderScreens.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/shops/offers/PayActivityCtrl.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "quillkit/ui/UIButton.h"
#include "support/HomeWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using hometest::HomeWorld;

// Wraps `data` as a successful reply, with ok 1. Refusals are written out by hand below, with ok
// 0.
fakeserver::Json body(fakeserver::Json data)
{
    return {{"body", {{"ok", 1}, {"data", std::move(data)}}}};
}

// Guild replies in the order the table below asks, then a refusal; a festival gift that fails.
fakeserver::Json homeReplies()
{
    // The five successful guild replies give the id as a number, as text and not at all, because
    // the home must treat 5 and "5" alike and must not take 0, "0" or a missing id for a guild.
    // The festival reply carries neither data nor a message, which the action test further down
    // has to work around.
    return {{"routes",
             {{{"path", "/guild/index"},
               {"replies",
                {body({{"id", 0}}), body({{"id", "0"}}), body(fakeserver::Json::object()), body({{"id", 5}}),
                 body({{"id", "5"}}), {{"body", {{"ok", 0}, {"msg", {{"type", 0}, {"content", "no"}}}}}}}}},
              {{"path", "/activity/festival_girl"}, {"reply", {{"body", {{"ok", 0}}}}}}}}};
}

// Puts placeholders over five screens, so that a test can read the name and the arguments a screen
// was asked for without building it. The guild replies are used up in order, one for each request,
// so a test that asks for the guild must keep in step with them.
class HomeFeatures : public HomeWorld {
protected:
    // The treasure board stops at its name here; its own tests run it.
    HomeFeatures() : HomeWorld(hometest::demoWith(homeReplies()))
    {
        apptest::openAsPlaceholders(app.context().screens(),
                                    {screen::SanctuaryTreasureCtrl, screen::GuildHallCtrl, screen::EquipListCtrl, screen::GuiListCtrl,
                                     screen::StoleMakeCtrl});
    }
};

// selectTab: (code, argument, stone counter) to what opens where, with what, and what it gives back.
TEST_F(HomeFeatures, SelectTabOpensEachFeatureAsTheTableSays)
{
    HomeCtrl& home = open();
    struct Case {
        Json code, info;
        // Written to the `stone` reminder before the call. It decides what code 3 opens: with 2
        // waiting it is the compose screen, with 0 the equipment list filtered to stones.
        int stone;
        bool push;                // else presented
        std::string screen;
        Json args;                // null: not checked
        // Whether selectTab() hands the opened screen back. False means the screen opens all the
        // same but the caller gets null, as with code 11.
        bool returned;
    };
    const Json cardList{{"showType", 1},
                        {"paramter1", {{"type", 1}}},
                        {"paramter2", {{"type", 11}}},
                        {"subTitles", {langCN("langCN1001039"), langCN("langCN1001091")}}};
    const Json stoneList{
        {"showType", 3}, {"paramter1", {{"type", 4}}}, {"subTitles", {langCN("langCN1001094")}}};
    const Json draft{{"sort", 2}, {"ico", 5}};
    // A null code stands for the plain card list, and the text "3" must act like the number 3.
    // Arguments can only be given for screens registered as placeholders, since a built screen
    // does not show what it was asked with.
    const std::vector<Case> cases{
        {Json(), Json(), 0, true, "EquipListCtrl", cardList, true},
        {3, Json(), 2, true, "ComposeStoneCtrl", Json(), false},
        {3, Json(), 0, true, "EquipListCtrl", stoneList, true},
        {"3", Json(), 0, true, "EquipListCtrl", stoneList, true},
        {7, draft, 0, true, "StoleMakeCtrl", draft, true},
        {4, Json(), 0, false, "SkillDetailCtrl", Json(), false},
        {9, Json(), 0, false, "PurpleGoldCtrl", Json(), true},
        {11, Json(), 0, false, "SanctuaryTreasureCtrl", Json(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.dump() + " " + c.screen);
        // Set in every round, also for codes that do not care, so that the 2 of one row cannot
        // leak into the next row for code 3.
        USER_DATA()["remind"]["stone"] = c.stone;
        const auto given = home.selectTab(c.code, c.info);
        // A built screen answers with its class, a placeholder with the name it was asked for.
        engine::Node* top = c.push ? (TabBarController::popCount() > 1 ? TabBarController::getTopCtrl().get() : nullptr)
                                   : main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
        // A pop count of 1 is the home alone. A push that did not happen therefore gives null
        // here, instead of passing the home off as the opened screen.
        ASSERT_NE(top, nullptr);
        auto* opened = dynamic_cast<PlaceholderScreen*>(top);
        EXPECT_EQ(opened ? opened->screenName() : std::string(top->className()), c.screen);
        if (!c.args.is_null()) {
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->args(), c.args);
        }
        // Compares identity, not just presence: the screen handed back must be the very one on
        // top.
        EXPECT_EQ(given.get(), c.returned ? top : nullptr);
        clearStacks();
    }
    // Unknown codes, as a number or as text, give null and leave both stacks as they were.
    EXPECT_EQ(home.selectTab(99), nullptr);
    EXPECT_EQ(home.selectTab("x"), nullptr);
    EXPECT_EQ(pushed(), nullptr);
    EXPECT_EQ(main->modalCount(), 0u);

    // The forge hides the top bar.
    home.selectTab(7);
    ASSERT_NE(pushed(), nullptr);
    EXPECT_FALSE(pushed()->isHeadVisible);
    clearStacks();
}

TEST_F(HomeFeatures, TheGuildHallNeedsAnIdAboveZeroAndAFailedRequestOpensNothing)
{
    HomeCtrl& home = open();
    // id 0, "0", absent, 5, "5", then a refusal
    const std::vector<std::string> expected{"GuiListCtrl", "GuiListCtrl", "GuiListCtrl", "GuildHallCtrl",
                                            "GuildHallCtrl", ""};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Null in every round, even when a screen follows: what opens depends on the reply, which
        // comes after selectTab() has returned.
        EXPECT_EQ(home.selectTab(10), nullptr);
        // The count runs over the whole test, so round 0 waits for the first request and round 5
        // for the sixth. This ties each reply to its entry in `expected`.
        ASSERT_TRUE(waitForRequests("/guild/index", i + 1));
        if (expected[i] == "GuildHallCtrl") {
            ASSERT_NE(pushed(), nullptr);
            EXPECT_EQ(pushed()->screenName(), "GuildHallCtrl");
            // Read through toNumber() because the id reaches the hall as 5 in one round and may
            // still be the text "5" in the next.
            EXPECT_EQ(toNumber(field(pushed()->args(), "id")), 5);
        } else if (!expected[i].empty()) {
            ASSERT_NE(presented(), nullptr);
            EXPECT_EQ(presented()->screenName(), "GuiListCtrl");
        } else {
            EXPECT_EQ(pushed(), nullptr);
            EXPECT_EQ(presented(), nullptr);
        }
        clearStacks();
    }
}

// The desk's market opens the star market while the equipment task runs.
TEST_F(HomeFeatures, TheDeskMarketOpensTheStarMarketDuringTheEquipmentTask)
{
    apptest::openAsPlaceholders(app.context().screens(), {screen::MarketCtrl});   // its argument shows
    for (const int task : {1, 0}) {
        SCOPED_TRACE(task);
        GUIDE_DATA()["task_equip"] = task;
        // `main` is null until open() has run, so the first round opens the world and the second
        // only rebuilds the home, each with its task value already in place.
        HomeCtrl& home = main ? rebuild() : open();
        ASSERT_NE(home.deskButton(6), nullptr);
        app.tap(*home.deskButton(6));
        app.advance(0.3);
        ASSERT_NE(presented(), nullptr);
        EXPECT_EQ(presented()->screenName(), "MarketCtrl");
        const Json star{{"index", 2}};
        // With the task at 1 the market is asked for index 2; with 0 it gets no arguments, which
        // reads as a null Json.
        EXPECT_EQ(presented()->args(), task == 1 ? star : Json());
        clearStacks();
    }
}

class HomeLayout : public HomeWorld {};

TEST_F(HomeLayout, DeskRowsTakeTheirPlacesAndSkipMalformedEntries)
{
    // Seven entries, of which three are good: 6, the text "2" and 12. The others are a bare
    // number, text that is no number, a negative code and a fraction.
    DESKICO() = {{"main_1", Json::array()},
                 {"main_2",
                  {{{"ico", 6}}, 5, {{"ico", "x"}}, {{"ico", "2"}}, {{"ico", -1}}, {{"ico", 1.5}}, {{"ico", 12}}}},
                 {"top", Json::array()}};
    HomeCtrl& home = open();
    // main_1 empty: main_2 takes the lower row; the bad entries leave their places empty
    const std::vector<std::pair<int, int>> placed{{6, 1}, {2, 4}, {12, 7}};
    // `index` is the entry's place in the list, counted from 1. The text "2" is the fourth entry,
    // so it stands at 62.5 + 125 * 3 = 437.5, although the two entries before it were dropped: bad
    // entries do not pull the later ones to the left.
    for (const auto& [code, index] : placed) {
        SCOPED_TRACE(code);
        ASSERT_NE(home.deskButton(code), nullptr);
        EXPECT_FLOAT_EQ(home.deskButton(code)->getPosition().x, 62.5f + 125 * static_cast<float>(index - 1));
        EXPECT_FLOAT_EQ(home.deskButton(code)->getPosition().y, HomeCtrl::kLowerRowY);
    }
    // Codes that a careless reading of the bad entries would produce: 5 from the bare number, 1
    // from cutting down 1.5, and 0 from taking "x" as zero.
    for (const int code : {5, 1, 0})
        EXPECT_EQ(home.deskButton(code), nullptr) << code;

    // One entry in main_1 is enough to push main_2 up: code 1 now has the lower row and code 6
    // moves to the upper one.
    DESKICO()["main_1"] = {{{"ico", 1}}};
    HomeCtrl& again = rebuild();
    EXPECT_FLOAT_EQ(again.deskButton(1)->getPosition().y, HomeCtrl::kLowerRowY);
    EXPECT_FLOAT_EQ(again.deskButton(6)->getPosition().y, HomeCtrl::kUpperRowY);
    // A value of the wrong type must still let the home build, just without desk buttons.
    DESKICO() = "not a table";
    HomeCtrl& none = rebuild();
    EXPECT_EQ(none.deskButton(1), nullptr);
}

TEST_F(HomeLayout, ALockHoldsBelowItsLevelAndShowsItsMessage)
{
    DESKICO() = {{"main_1", {{{"ico", 12}, {"lock_level", 20}}}}};
    // The two sides of the limit: 19 is still locked, and 20, equal to lock_level, is already
    // open.
    for (const int level : {19, 20}) {
        SCOPED_TRACE(level);
        USER_DATA()["v_level"] = level;
        HomeCtrl& home = main ? rebuild() : open();
        UIButton* icon = home.deskButton(12);
        ASSERT_NE(icon, nullptr);
        const bool locked = level < 20;
        EXPECT_EQ(icon->getChildByName("lock") != nullptr, locked);
        app.tap(*icon);
        app.advance(0.3);
        if (locked) {
            EXPECT_EQ(dynamic_cast<engine::Label*>(icon->getChildByName("lockLevel"))->getString(), "20级开启");
            EXPECT_NE(app.findByText("等级达到20级后开启"), nullptr);
            EXPECT_EQ(pushed(), nullptr);
        } else {
            ASSERT_GT(TabBarController::popCount(), 1);
            EXPECT_STREQ(TabBarController::getTopCtrl()->className(), "CardAtlasCtrl");
        }
        clearStacks();
    }
}

// Rows of six from the top left, the place under the gear (the second row's last) left empty.
TEST_F(HomeLayout, ThirteenTopIconsLieInRowsOfSixFiveAroundTheGearAndTwo)
{
    HomeCtrl& home = open();
    const Json& top = DESKICO()["top"];
    ASSERT_EQ(top.size(), 13u);
    const float h = home.getContentSize().height;
    for (size_t i = 0; i < top.size(); ++i) {
        SCOPED_TRACE(i);
        UIButton* icon = home.topIcon(top[i]["ico"].get<int>());
        ASSERT_NE(icon, nullptr);
        // Place 11, the sixth of the second row, belongs to the gear, so icons from the twelfth on
        // move one further. Icon 11 gets place 12, which is column 0 of the third row: x = 70, y =
        // h - 70 - 266.
        const size_t place = i < 11 ? i : i + 1;
        EXPECT_FLOAT_EQ(icon->getPosition().x, 70 + 122 * static_cast<float>(place % 6));
        // The first icon alone hangs 5 lower than its row, at h - 75.
        EXPECT_FLOAT_EQ(icon->getPosition().y, h - 70 - 133 * static_cast<float>(place / 6) - (i == 0 ? 5 : 0));
    }
    const engine::Rect gear = home.gearButton()->getBoundingBox();
    for (size_t i = 0; i < top.size(); ++i)
        EXPECT_FALSE(gear.intersectsRect(home.topIcon(top[i]["ico"].get<int>())->getBoundingBox())) << i;
}

TEST_F(HomeLayout, EightFiguresStandAndASlotWithoutIcoStaysEmpty)
{
    HomeCtrl& home = open();
    int figures = 0;
    for (int slot = 1; slot <= 8; ++slot)
        figures += home.getChildByName("lineUp" + std::to_string(slot)) != nullptr;
    EXPECT_EQ(figures, 8);
    // The breathing runs on the figure's last child, not on the slot node, so a change in the
    // order of children shows up here.
    EXPECT_GT(home.getChildByName("lineUp1")->getChildren().back()->getNumberOfRunningActions(), 0u)
        << "the figures breathe";

    // The team is counted from 0 and the nodes from 1, so entry 3 is lineUp4. Its neighbour
    // lineUp5 must stay: an empty slot does not shift the figures after it.
    USER_DATA()["team"][3].erase("ico");
    HomeCtrl& again = rebuild();
    EXPECT_EQ(again.getChildByName("lineUp4"), nullptr);
    EXPECT_NE(again.getChildByName("lineUp5"), nullptr);
}

class HomeIcons : public HomeWorld {};

TEST_F(HomeIcons, TheGridIconHangsFromTheIconAndItsCodesOpenTheirScreens)
{
    HomeCtrl& home = open();
    UIButton* grid = home.topIcon(110);
    ASSERT_NE(grid, nullptr);
    app.tap(*grid);
    ASSERT_TRUE(waitForRequests("/activity/index", 1));
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_STREQ(main->getViewCtrlByIndex(1)->className(), "OperatingActivitiesCtrl");
    clearStacks();

    // 108 on the home does nothing; from the grid it opens the monthly cards.
    app.tap(*home.topIcon(108));
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(pushed(), nullptr);
    // openPanel() takes the code from the tag of the node it is given, so a bare tagged node can
    // play an icon of the grid.
    auto icon = engine::Node::create<engine::Node>();
    icon->setTag(108);
    HomeCtrl::openPanel(*icon, Json());
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_STREQ(main->getViewCtrlByIndex(1)->className(), "YuekaCtrl");
    clearStacks();

    // 109: the ranking only when the reply has the player's lucky numbers (the second one does).
    icon->setTag(109);
    HomeCtrl::openPanel(*icon, Json());
    ASSERT_TRUE(waitForRequests("/activity/shenjiang", 1));
    EXPECT_EQ(main->modalCount(), 0u);
    HomeCtrl::openPanel(*icon, Json());
    ASSERT_TRUE(waitForRequests("/activity/shenjiang", 2));
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_STREQ(main->getViewCtrlByIndex(1)->className(), "PayActivityCtrl");
    const auto ranking = std::dynamic_pointer_cast<PayActivityCtrl>(main->getViewCtrlByIndex(1));
    ASSERT_NE(ranking, nullptr);
    // The field that decides whether the ranking opens is found again in the screen's own record,
    // so the reply was handed on to it.
    EXPECT_EQ(readInt(ranking->record().data(), "my_luckly_nums"), 3);
    clearStacks();

    // Without a live home the grid's codes do nothing.
    MainScene::removeMainSceneData();
    app.advance(0.1);
    ASSERT_EQ(HomeCtrl::live(), nullptr);
    icon->setTag(5);
    HomeCtrl::openPanel(*icon, Json());
    icon->setTag(107);
    HomeCtrl::openPanel(*icon, Json());
    app.advance(0.5);
    // With a live home, code 107 sends this request, as the busy tests show. A count of zero after
    // half a second therefore means that the call stopped at the missing home.
    EXPECT_EQ(requestsTo("/award/get_free_ap"), 0u);
}

// A popup button's request: the free stamina's reply shows its message; another path shows nothing.
TEST_F(HomeIcons, AfterAnActionsRequestOnlyTheFreeStaminaShowsItsMessage)
{
    HomeCtrl& home = open();
    home.executeAction(Json{{"action", 1}, {"url", "/activity/festival_girl"}});
    ASSERT_TRUE(waitForRequests("/activity/festival_girl", 1));
    home.executeAction(Json{{"action", 1}, {"url", "/award/get_free_ap"}});
    ASSERT_TRUE(waitForRequests("/award/get_free_ap", 1));
    EXPECT_NE(app.findByText("Stamina +60"), nullptr);
    // The festival reply has no message of its own, so its silence above proves little. Calling
    // the callback directly with a message under that path shows that the path decides, not the
    // lack of text.
    home.requestFinishAlertCallback(Json{{"msg", {{"type", 1}, {"content", "Not shown"}}}}, "/activity/festival_girl");
    app.advance(0.1);
    EXPECT_EQ(app.findByText("Not shown"), nullptr);
}

class HomeBusy : public HomeWorld {
protected:
    // Takes the same replies as the feature tests, because it needs a request that fails next to
    // one that succeeds: the mark has to clear after both.
    HomeBusy() : HomeWorld(hometest::demoWith(homeReplies())) {}
};

TEST_F(HomeBusy, TheBusyMarkLetsOneRequestThroughUntilPointEightSecondsAfterItsAnswer)
{
    HomeCtrl& home = open();
    for (const auto& [code, path] : {std::pair{107, "/award/get_free_ap"}, std::pair{7, "/activity/festival_girl"}}) {
        SCOPED_TRACE(path);   // the free stamina answers, the festival gift fails
        auto icon = engine::Node::create<engine::Node>();
        icon->setTag(code);
        HomeCtrl::openPanel(*icon, Json());
        // A second call before the answer is dropped by the busy mark; if it were not, the count
        // below would be 2.
        HomeCtrl::openPanel(*icon, Json());
        ASSERT_TRUE(waitForRequests(path, 1));
        app.advance(0.5);
        HomeCtrl::openPanel(*icon, Json());
        // Gives a request that slipped through time to be recorded. Since the answer 0.5 + 0.1 =
        // 0.6 seconds have passed, still under 0.8; the 0.3 that follows makes 0.9, past the end
        // of the window.
        app.advance(0.1);
        EXPECT_EQ(requestsTo(path), 1u) << "still inside the window";
        app.advance(0.3);
        EXPECT_FALSE(home.isConnecting);
        HomeCtrl::openPanel(*icon, Json());
        ASSERT_TRUE(waitForRequests(path, 2));
        EXPECT_FLOAT_EQ(icon->getScaleX(), 1) << "a tall screen keeps the icon's scale";
        // Lets the window of the second request run out. The mark belongs to the home and not to
        // the path, so the next round's first call would be dropped otherwise.
        app.advance(1);
        clearStacks();
    }
}

TEST_F(HomeBusy, OnAShortScreenTheTappedIconShrinks)
{
    // The frame size has to change before open(), so that the home is built for the short window.
    app.runtime().setFrameSize({750, 1000});
    open();
    auto icon = engine::Node::create<engine::Node>();
    icon->setTag(107);
    HomeCtrl::openPanel(*icon, Json());
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
    ASSERT_TRUE(waitForRequests("/award/get_free_ap", 1));
}

class HomeDots : public HomeWorld {};

TEST_F(HomeDots, CountersLightTheirDotsWhenTheyReadAsNumbersAboveZero)
{
    HomeCtrl& home = open();
    struct Case {
        Json value;
        bool lit;
    };
    // Numeric text counts like a number, and other text counts as nothing. The null Json stands
    // for a counter that is missing: the loop erases the key instead of storing a null.
    const std::vector<Case> cases{{2, true}, {"2", true}, {0, false}, {"0", false}, {Json(), false}, {"x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        Json& remind = USER_DATA()["remind"];
        for (const char* counter : {"role", "msg", "guild", "award_vip", "activity"})
            if (c.value.is_null())
                remind.erase(counter);
            else
                remind[counter] = c.value;
        // Refreshes the dots of the live home in place. The same home serves all six cases, so a
        // dot lit by one case must also go out again in the next.
        HomeCtrl::msgIndex1();
        EXPECT_EQ(home.deskDot(1)->isVisible(), c.lit);
        EXPECT_EQ(home.deskDot(5)->isVisible(), c.lit);
        EXPECT_EQ(home.deskDot(10)->isVisible(), c.lit);
        EXPECT_EQ(home.topDot(1)->isVisible(), c.lit);
        EXPECT_EQ(home.topDot(110)->isVisible(), c.lit);
    }
}

TEST_F(HomeDots, RepeatedEventsLeaveOneTurningGlowAndTheMarketHintFollowsTheTask)
{
    HomeCtrl& home = open();   // the demo's first top icon is 18 with `act` 1, and the task runs
    auto& events = app.runtime().getEventDispatcher();
    for (int i = 0; i < 3; ++i)
        events.dispatchCustomEvent(NEED_UPDATE_USER_DATA);
    app.advance(0.1);
    EXPECT_TRUE(home.topGlow(18)->isVisible());
    EXPECT_FALSE(home.topDot(18)->isVisible()) << "the first icon glows instead";
    // Each event refreshes the home. A refresh that started the turning again without checking
    // would leave three or more actions here instead of one.
    EXPECT_EQ(home.topGlow(18)->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(home.deskGlow(6)->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(home.deskTip(6)->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(home.deskTip(6)->isVisible());
    EXPECT_TRUE(home.topTip(3)->isVisible()) << "the level-up task's tip";

    GUIDE_DATA()["task_equip"] = 2;
    HomeCtrl::msgIndex1();
    EXPECT_FALSE(home.deskTip(6)->isVisible());
    EXPECT_FALSE(home.deskGlow(6)->isVisible());
    // Hiding the glow is not enough: its endless action must stop too, or it would go on running
    // unseen.
    EXPECT_EQ(home.deskGlow(6)->getNumberOfRunningActions(), 0u);
    // With the flag gone, a refresh has nothing to decide by and leaves the tip as the last one
    // set it, which is hidden.
    GUIDE_DATA().erase("task_equip");
    GUIDE_DATA()["task_equip_uplevel"] = nullptr;
    HomeCtrl::msgIndex1();
    EXPECT_FALSE(home.deskTip(6)->isVisible()) << "an absent flag changes nothing";

    USER_DATA()["remind"]["act"] = 0;
    HomeCtrl::msgIndex1();
    EXPECT_FALSE(home.topGlow(18)->isVisible());
    EXPECT_EQ(home.topGlow(18)->getNumberOfRunningActions(), 0u);
}

class HomeGear : public HomeWorld {};

TEST_F(HomeGear, TwoQuickTapsRunOneFoldAndARebuiltHomeShowsTheState)
{
    HomeCtrl& home = open();
    if (!HomeCtrl::folded()) {   // the fold state lives as long as the process
        app.tap(*home.gearButton());
        app.advance(0.5);
    }
    ASSERT_TRUE(HomeCtrl::folded());
    EXPECT_FALSE(HomeCtrl::setupButton()->isVisible());
    // The tag changes together with the fold: a folded button carries the folded tag, an unfolded
    // one its own.
    EXPECT_EQ(HomeCtrl::setupButton()->getTag(), HomeCtrl::kFoldedTag);
    app.tap(*home.gearButton());
    app.advance(0.05);
    // This tap comes 0.05 seconds into the running fold and must be ignored. If it counted, the
    // gear would fold back and folded() would be true again.
    app.tap(*home.gearButton());
    app.advance(0.5);
    EXPECT_FALSE(HomeCtrl::folded()) << "one fold, not two";
    EXPECT_TRUE(HomeCtrl::setupButton()->isVisible());
    EXPECT_EQ(HomeCtrl::setupButton()->getTag(), HomeCtrl::kSetupTag);
    EXPECT_EQ(HomeCtrl::helpButton()->getTag(), HomeCtrl::kHelpTag);

    HomeCtrl& again = rebuild();
    EXPECT_FALSE(HomeCtrl::folded()) << "the fold state outlives the home";
    EXPECT_TRUE(HomeCtrl::setupButton()->isVisible());
    // The rebuilt home shows the button at full opacity at once, without playing the unfolding
    // again.
    EXPECT_EQ(HomeCtrl::setupButton()->getOpacity(), 255);
    app.tap(*HomeCtrl::helpButton());
    app.advance(0.3);
    ASSERT_EQ(TabBarController::popCount(), 2);
    EXPECT_EQ(TabBarController::getTopCtrl()->className(), std::string("RuleTipsCtrl"));
    clearStacks();

    app.tap(*again.gearButton());
    app.advance(0.5);
    EXPECT_TRUE(HomeCtrl::folded());
    EXPECT_FALSE(HomeCtrl::helpButton()->isVisible());
    EXPECT_EQ(HomeCtrl::helpButton()->getTag(), HomeCtrl::kFoldedTag);

    // A home left while its fold animates keeps the state its successor shows.
    app.tap(*again.gearButton());
    app.advance(0.05);
    // Replaces the home in the middle of the unfolding. The state was folded before that tap and
    // must still be folded afterwards, so the fold counts as changed only when its animation has
    // finished.
    rebuild();
    app.advance(0.5);
    EXPECT_TRUE(HomeCtrl::folded());
    EXPECT_FALSE(HomeCtrl::helpButton()->isVisible());
    // Taken from live() because `again` refers to the home that the rebuild has just replaced.
    app.tap(*HomeCtrl::live()->gearButton());
    app.advance(0.5);
    EXPECT_FALSE(HomeCtrl::folded()) << "the new home's gear works";
}

// Module states of the first, a middle and the last module of the home's reset list;
// each notes its module in the log when a reset replaces it.
constexpr std::string_view kLogged[]{"LimitTimePayCtrl", "ArenaCtrl", "EquipListCtrl"};
// N picks the module name from kLogged. Each N is a type of its own, so the three states are kept
// apart.
template <int N>
struct LoggedState {
    static constexpr std::string_view kModule = kLogged[N];
    // Shared, because these states can outlive the test body that made the log, and their
    // destructors still write to it.
    std::shared_ptr<std::vector<std::string>> log;
    ~LoggedState()
    {
        // The state a reset puts in place has no log yet, so only states prepared by
        // makeLoggedStates() leave a note.
        if (log)
            log->emplace_back(kModule);
    }
};

class HomeReset : public HomeWorld {
protected:
    void makeLoggedStates(const std::shared_ptr<std::vector<std::string>>& log)
    {
        // Made in the order last, first, middle. A reset that followed the order of creation would
        // note EquipListCtrl first and fail the comparison.
        moduleState<LoggedState<2>>().log = log;
        moduleState<LoggedState<0>>().log = log;
        moduleState<LoggedState<1>>().log = log;
    }
};

TEST_F(HomeReset, TheResetReplacesTheListedModulesStatesInOrderAndKeepsTheFold)
{
    auto log = std::make_shared<std::vector<std::string>>();
    open();
    const bool folded = HomeCtrl::folded();   // the fold state outlives the home
    app.tap(*HomeCtrl::live()->gearButton());
    app.advance(0.5);
    // The fold is flipped first, so that it differs from the value it had on entry; only then can
    // a kept fold be told from one set back.
    ASSERT_NE(HomeCtrl::folded(), folded);
    EXPECT_EQ(HomeCtrl::resetModules().size(), 30u);

    makeLoggedStates(log);
    HomeCtrl::resetModuleStates();
    EXPECT_EQ(*log, (std::vector<std::string>{"LimitTimePayCtrl", "ArenaCtrl", "EquipListCtrl"}))
        << "in the list's order, not in the order they were made";
    // The reset also drops what the home module knows of its live screen and buttons, although
    // nothing has closed that screen here.
    EXPECT_EQ(HomeCtrl::live(), nullptr);
    EXPECT_EQ(HomeCtrl::setupButton(), nullptr);
    EXPECT_NE(HomeCtrl::folded(), folded) << "the reset keeps the fold";

    // A switch to tab 1 runs the reset before it builds the home.
    app.context().screens().add(screen::HomeCtrl, [log](const ScreenRegistry::Request&) {
        // Written to the same log as the resets, so that their order against the building of the
        // home can be compared.
        log->push_back("build");
        auto stand = BaseCtrl::create<PlaceholderScreen>("HomeCtrl", Json(), std::nullopt);
        return std::static_pointer_cast<engine::Node>(stand);
    });
    // Tab 3 stands in too: the stage tab's own teardown resets modules of that list.
    app.context().screens().add(screen::FBCtrl, [](const ScreenRegistry::Request&) {
        return std::static_pointer_cast<engine::Node>(
            BaseCtrl::create<PlaceholderScreen>("FBCtrl", Json(), std::nullopt));
    });
    // Leaves tab 1 first, so that the later switch to it is a real change and builds the home
    // again.
    main->tabBarController()->setTabBarIndex(3);
    makeLoggedStates(log);
    // Drops the three notes of the first reset, together with anything the move to tab 3 has
    // noted. It has to come before the switch, whose own notes are the ones compared.
    log->clear();
    main->tabBarController()->setTabBarIndex(1);
    EXPECT_EQ(*log, (std::vector<std::string>{"LimitTimePayCtrl", "ArenaCtrl", "EquipListCtrl", "build"}));
}

}  // namespace
