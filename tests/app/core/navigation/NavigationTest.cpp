/*
 * Checks where navigation codes lead and what happens to the offering dialog when an action runs.
 * The Navigation fixture executes an action on the popup views and compares the frame calls it
 * caused, as JSON records, with expected records built by small helpers. The Action fixture
 * attaches a dialog to the scene and looks at its parent, the opened addresses and the finishing
 * calls afterwards. Both rest on PopupWorld, whose recording frame and browser stand in for the
 * real ones.
 */
#include "app/core/navigation/ActionRunner.h"
#include "app/core/navigation/NavigationTable.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/popups/support/PopupWorld.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/alert/PopMessageView.h"
#include "data/JsonRead.h"
#include "quillkit/ui/UIButton.h"

#include <set>

namespace {

using popuptest::PopupWorld;

class Navigation : public PopupWorld {
protected:
    // The frame calls an action makes, after an open modal view it may close.
    struct Outcome {
        bool modalsClosed = false;
        std::vector<Json> calls;
        std::shared_ptr<engine::Node> returned;
    };
    Outcome run(const Json& action)
    {
        // With tab roots on, the steps that follow a tab switch can run; the test further down
        // turns them off to show the difference.
        m_frame->setTabRoots(true);
        auto open = engine::Node::create<engine::Node>();
        m_frame->presenModelViewCtrl(open);
        // The count is taken after the modal view was presented, so that this call does not appear
        // among those of the action.
        const auto before = m_frame->frameCalls().size();
        Outcome outcome;
        outcome.returned = execute(action);
        // A view that was closed has lost its parent; this must be read before the dismissal
        // below, which would detach the view in any case.
        outcome.modalsClosed = open->getParent() == nullptr;
        const auto& calls = m_frame->frameCalls();
        // The frame's log grows over the whole test, so just the part behind the old count belongs
        // to this action.
        outcome.calls.assign(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end());
        // Clears the probe view and whatever the action presented, so that the next case starts
        // with no modal view open.
        m_frame->dismissAllModelViewCtrl();
        return outcome;
    }
};

Json call(const char* name, Json value)
{
    return {{"call", name}, {"value", std::move(value)}};
}
// Without args the record holds an explicit null, which is what the frame logs for a switch that
// passes nothing on.
Json tab(int index, Json args = Json())
{
    return call("setSelectedIndex", {{"tab", index}, {"args", std::move(args)}});
}
// Selecting a feature is logged against the home screen, which is "tab 1"; the expected lists
// therefore put tab(1) before it.
Json feature(int index, Json info = Json())
{
    return call("selectTab", {{"home", "tab 1"}, {"feature", index}, {"info", std::move(info)}});
}
Json screen(const char* name, Json args = Json())
{
    return {{"screen", name}, {"args", std::move(args)}};
}

TEST_F(Navigation, EachCodeOpensItsDestination)
{
    // The leaderboard and the markets stand in here, so that their arguments show.
    m_app.context().screens().add(screen::MarketCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PlaceholderScreen>("MarketCtrl", request.args, request.size);
    });
    m_app.context().screens().add(screen::RankingCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PlaceholderScreen>("RankingCtrl", request.args, request.size);
    });
    struct Case {
        Json action;
        bool modalsClosed;
        std::vector<Json> calls;
        // True just for the market rows: codes 48 and 421 also present a screen, yet the action
        // returns null for them.
        bool returnsScreen = false;
    };
    const Json parm{{"k", 1}};
    // For the market codes the index is one above the url: url 1 gives 2, the text "4" is read as
    // a number and gives 3 counted from its own base, and no url gives 1. Missing parm values have
    // defaults too: code 30 selects feature 0, code 80 passes an empty object. Codes 8, 42 and 999
    // make no frame call and leave the open modal view alone.
    const std::vector<Case> cases{
        {{{"action", 2}}, true, {tab(6, {{"index", 1}})}},
        {{{"action", 2}, {"url", 1}}, true, {tab(6, {{"index", 2}})}},
        {{{"action", 2}, {"url", 2}, {"parm", parm}}, false,
         {call("presenModelViewCtrl", screen("MarketCtrl", {{"index", 1}, {"args", parm}}))}, true},
        {{{"action", 2}, {"url", "4"}}, false,
         {call("presenModelViewCtrl", screen("MarketCtrl", {{"index", 3}, {"args", nullptr}}))}, true},
        {{{"action", 2}, {"url", 8}}, false, {}},
        {{{"action", 2}, {"url", 10}}, true, {call("goPayCtrl", nullptr)}},
        {{{"action", 2}, {"url", 16}}, true, {call("pushCtrl", {{"screen", "WordBossCtrl"}})}},
        {{{"action", 2}, {"url", 20}}, true, {tab(1)}},
        {{{"action", 2}, {"url", 30}, {"parm", {{"position", 3}}}}, true, {tab(2, 2)}},
        {{{"action", 2}, {"url", 30}}, true, {tab(2, 0)}},
        {{{"action", 2}, {"url", 41}}, true, {tab(3, {{"index", 2}})}},
        {{{"action", 2}, {"url", 42}}, false, {}},
        {{{"action", 2}, {"url", 48}}, false, {call("presenModelViewCtrl", Json{{"screen", "TeamPositionCtrl"}})}},
        {{{"action", 2}, {"url", 49}, {"parm", {{"type", 4}}}}, true, {call("pushCtrl", screen("RankingCtrl", 4))}},
        {{{"action", 2}, {"url", 51}}, true, {tab(1), feature(1), call("scaleButtonClick", "feature 1")}},
        {{{"action", 2}, {"url", 53}}, true, {tab(1), feature(2), call("scaleButtonClick", "feature 2")}},
        {{{"action", 2}, {"url", 59}}, true, {tab(5), call("saleitemCallback", "tab 5")}},
        {{{"action", 2}, {"url", 60}}, true, {tab(1), feature(7)}},
        {{{"action", 2}, {"url", 63}}, true, {tab(1), feature(8, {{"index", 2}})}},
        {{{"action", 2}, {"url", 73}}, true, {tab(1), feature(3)}},
        {{{"action", 2}, {"url", 80}}, true, {tab(1), feature(10, Json::object())}},
        {{{"action", 2}, {"url", 80}, {"parm", parm}}, true, {tab(1), feature(10, parm)}},
        {{{"action", 2}, {"url", 421}}, false,
         {call("presenModelViewCtrl", Json{{"screen", "FBactivitiesCtrl"}})}},   // a built screen, no stand-in
        {{{"action", 2}, {"url", 999}}, false, {}},
    };
    for (const auto& c : cases) {
        const auto outcome = run(c.action);
        EXPECT_EQ(outcome.modalsClosed, c.modalsClosed) << c.action.dump();
        // Both lists are wrapped in Json, so one comparison covers number, order and content of
        // the calls, and a failure prints them readably.
        EXPECT_EQ(Json(outcome.calls), Json(c.calls)) << c.action.dump();
        EXPECT_EQ(outcome.returned != nullptr, c.returnsScreen) << c.action.dump();
    }
}

TEST_F(Navigation, TheCollectionScreenTakesTheBottomModalView)
{
    // The collections stand in here, so that their arguments show.
    m_app.context().screens().add(screen::GetCollectCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<PlaceholderScreen>("GetCollectCtrl", request.args, request.size);
    });
    // Code 69 looks up the view controller at index 1 and asks for page data before it presents
    // the screen, so three calls are expected and the modal view stays open.
    const auto outcome = run({{"action", 2}, {"url", 69}});
    EXPECT_FALSE(outcome.modalsClosed);
    ASSERT_EQ(outcome.calls.size(), 3u);
    EXPECT_EQ(outcome.calls[0], call("getViewCtrlByIndex", 1));
    EXPECT_EQ(outcome.calls[1]["call"], "requestPageData");
    EXPECT_EQ(outcome.calls[2]["value"],
              screen("GetCollectCtrl", {{"subTitles", {langCN("langCN1001036"), langCN("langCN1001037")}},
                                        {"page", 2},
                                        {"refresh", false}}));
}

TEST_F(Navigation, WithoutATabScreenTheStepsAfterTheSwitchDoNotRun)
{
    // Code 51 normally goes on to a feature and a button click; with no tab screen to act on, the
    // switch itself is the one call left.
    m_frame->setTabRoots(false);
    execute(Json{{"action", 2}, {"url", 51}});
    ASSERT_EQ(m_frame->frameCalls().size(), 1u);
    EXPECT_EQ(m_frame->frameCalls()[0]["call"], "setSelectedIndex");
}

TEST_F(Navigation, EveryCodeHasOneRow)
{
    // insert reports false in second for a code that is already in the set, so a duplicate row
    // fails with its code printed.
    std::set<int> codes;
    for (const auto& row : NavigationTable::rows())
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    // The number is fixed on purpose of the check: adding or removing a row of the table has to
    // change it here as well.
    EXPECT_EQ(codes.size(), 35u);
    EXPECT_EQ(NavigationTable::find(-1).kind, NavigationRow::Kind::Logout);
}

class Action : public PopupWorld {
protected:
    // The dialog is put into the scene because the tests recognise closing by a null parent; a
    // node never attached would pass without being closed.
    std::shared_ptr<engine::Node> offer()
    {
        auto dialog = engine::Node::create<engine::Node>();
        m_scene->addChild(dialog);
        return dialog;
    }
};

TEST_F(Action, AFailedRequestClosesTheDialogAndCallsBackWithNothing)
{
    auto dialog = offer();
    // This url fails without any server, and the result is already there when execute returns, so
    // no frame has to be stepped.
    execute(Json{{"action", 1}, {"url", "no_such_request"}}, dialog);
    EXPECT_EQ(dialog->getParent(), nullptr);
    ASSERT_EQ(m_ctrl->finished.size(), 1u);
    EXPECT_TRUE(m_ctrl->finished[0].first.is_null());
    EXPECT_EQ(m_ctrl->finished[0].second, "");
}

TEST_F(Action, EachKindClosesTheDialogAndOnlyWebPagesOpenTheBrowser)
{
    struct Case {
        Json action;
        std::vector<std::string> opened;
        size_t finished;   // calls of requestFinishAlertCallback
    };
    // Actions 1 and 3 reach the finishing step once even when the url is missing or refused.
    // Action 7 and a record without an action close the dialog but finish nothing. The file
    // address shows that action 3 does not pass every url on to the browser.
    const std::vector<Case> cases{
        {{{"action", 3}, {"url", "https://example.test/a"}}, {"https://example.test/a"}, 1},
        {{{"action", 3}, {"url", "file:///etc/passwd"}}, {}, 1},
        {{{"action", 3}}, {}, 1},
        {{{"action", 1}}, {}, 1},
        {{{"action", 7}, {"url", "https://example.test/b"}}, {}, 0},
        {{{"url", 2}}, {}, 0},
    };
    for (const auto& c : cases) {
        // Both records collect over the whole test, so they are emptied before each case to make
        // the counts below belong to it.
        m_opened.clear();
        m_ctrl->finished.clear();
        auto dialog = offer();
        execute(c.action, dialog);
        EXPECT_EQ(dialog->getParent(), nullptr) << c.action.dump();
        EXPECT_EQ(m_opened, c.opened) << c.action.dump();
        EXPECT_EQ(m_ctrl->finished.size(), c.finished) << c.action.dump();
    }
}

TEST_F(Action, ASpeakersChoiceRunsItsActionAndClosesTheDialog)
{
    m_ctrl->showAlert(Json{{"type", 3},
                           {"button", Json::array({{{"title", "go"}, {"action", 3}, {"url", "https://example.test/c"}}})}});
    EXPECT_TRUE(ALERT_SHOW());
    auto views = byClass("PopMessageView");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->getLocalZOrder(), ServerPopupViews::kSpeakerDepth);
    // The cast is unchecked and relies on byClass having matched the class name, with the size
    // assertion guarding the index.
    auto* view = static_cast<PopMessageView*>(views[0]);
    ASSERT_EQ(view->getButtons().size(), 1u);
    const auto button = view->getButtons()[0];
    // The tap also lets the click delay pass, so the view is gone and the action has run by the
    // time the next lines look.
    tap(*button);
    EXPECT_FALSE(ALERT_SHOW());
    EXPECT_EQ(m_opened, (std::vector<std::string>{"https://example.test/c"}));
    EXPECT_TRUE(byClass("PopMessageView").empty());
    EXPECT_EQ(m_ctrl->finished.size(), 1u);
}

}  // namespace
