/*
 * Puts a test on the team tab of the level-30 role: the constructor starts the demo world and
 * writes the login state, and `openTab` builds the main scene on its first call, passes through
 * the home tab and then selects tab 2. The other helpers read or scroll the team screen that is
 * live at that moment, so they need an `openTab` before them. A test can reopen the tab as often
 * as it likes, since the main scene is kept.
 */
#pragma once

#include "app/frame/support/HomeWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/team/support/TeamWorld.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/team/SupportSlot.h"
#include "app/team/Team1Ctrl.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamExtView.h"
#include "app/team/TeamListView.h"
#include "data/JsonRead.h"
#include "engine/views/ScrollView.h"
#include "harness/AppHarness.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace supporttest {

using hometest::kBound;

// The login reply of the demo world's level-30 role on server 1.
inline Json supportRoleLogin()
{
    return teamtest::roleLogin("1");
}

// The real main scene over the level-30 role's state against the demo world.
class SupportWorld : public hometest::HomeWorld {
protected:
    explicit SupportWorld(fakeserver::Json extra = fakeserver::Json(), engine::Size frame = {750, 1334})
        : HomeWorld(options(std::move(extra), frame))
    {
        login();
    }

    static AppHarness::Options options(fakeserver::Json extra, engine::Size frame)
    {
        // Without extra cases the plain demo world is used; a null document is the default.
        AppHarness::Options o = extra.is_null() ? AppHarness::demoWorld() : hometest::demoWith(std::move(extra));
        o.frameSize = frame;
        return o;
    }

    void login()
    {
        gameState().updateCommondData(supportRoleLogin());
        USER_DATA()["server"] = {{"host", app.gameHost()}, {"id", 1}, {"pfid", "demo"}};
        gameSys().token = "demo-token-100004";
    }
    // Opens tab 2 with `page` as its argument; `change` edits the state first.
    Team1Ctrl& openTab(const Json& page = 0, const std::function<void()>& change = {})
    {
        selectTeamTab(page, change);
        EXPECT_NE(Team1Ctrl::live1(), nullptr);
        return *Team1Ctrl::live1();
    }
    // The same for whichever team screen the tab builds.
    void selectTeamTab(const Json& page, const std::function<void()>& change)
    {
        if (!main) {
            main = std::static_pointer_cast<MainScene>(app.context().screens().create(screen::MainScene));
            app.runtime().replaceScene(createScene(main));
            app.advance(0.1);
            // Start-up may have reset the user data, so the login state is written a second time.
            login();
        }
        // Counted before going to the home tab, so that only a new refresh ends the wait below.
        // The tab may not refresh at all, so running out of the 0.5 seconds is no failure.
        const size_t refreshes = requestsTo("/main/index");
        TabBarController::setSelectedIndex(1);
        app.runUntil([&] { return requestsTo("/main/index") > refreshes; }, 0.5);
        app.advance(0.2);
        // Edits come after the refresh, which could otherwise overwrite them, and before tab 2 is
        // selected, so that the screen is built from them.
        if (change)
            change();
        TabBarController::setSelectedIndex(2, page);
        app.advance(0.2);
    }
    [[nodiscard]] static Team1Ctrl& team() { return *Team1Ctrl::live1(); }
    [[nodiscard]] static int page() { return team().pageView->getCurPageIndex(); }
    [[nodiscard]] static float gridOffset() { return team().gridArea()->getContentOffset().x; }
    // The support page in view, if it is one.
    [[nodiscard]] TeamExtView* supportPage()
    {
        TeamExtView* found = nullptr;
        const int current = page();
        // Several support pages can be in the scene at once; the one whose tag equals the current
        // page index is meant. The result stays null when the page in view is of another kind.
        forEachNode(app.runtime().getRunningScene(), [&](engine::Node& node) {
            if (auto* view = dynamic_cast<TeamExtView*>(&node); view && view->getTag() == current)
                found = view;
        });
        return found;
    }
    // Gives the recorded requests themselves, where the inherited `requestsTo(path)` gives their
    // number.
    [[nodiscard]] std::vector<fakeserver::Json> sentTo(const std::string& path) const
    {
        return apptest::requestsTo(app, path);
    }
    void scrollTo(int target)
    {
        team().pageView->scrollToPage(target, false);
        app.advance(0.1);
    }

private:
    // Visits a node before its children, depth first; a null root, as with no running scene,
    // visits nothing.
    static void forEachNode(engine::Node* node, const std::function<void(engine::Node&)>& visit)
    {
        if (!node)
            return;
        visit(*node);
        for (const auto& child : node->getChildren())
            forEachNode(child.get(), visit);
    }
};

}  // namespace supporttest
