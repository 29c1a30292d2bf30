#pragma once

#include "app/frame/support/HomeWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/team/support/CardScreenStandIns.h"
#include "app/widgets/head/CompactHeadBar.h"
#include "app/team/TeamActionBar.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamListView.h"
#include "app/team/TeamSlotButton.h"
#include "data/JsonRead.h"
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace teamtest {

using hometest::kBound;

// The login reply of the demo world's role of its own on server `sid`.
inline Json roleLogin(const std::string& sid)
{
    const Json cases = hometest::readCaseFile("login.json");
    for (const Json& route : readArray(cases, "routes"))
        if (readString(field(route, "params"), "_sid") == sid)
            return field(field(route, "reply"), "body");
    return Json::object();
}

// The login reply of the demo world's team-tab role on server 2.
inline Json teamRoleLogin()
{
    return roleLogin("2");
}

// The real main scene over the team-tab role's state against the demo world,
// with tab 2 opened on its real team screen.
class TeamWorld : public hometest::HomeWorld {
protected:
    // `extra`: case documents over the demo world, whose routes win; `standIns`: the card
    // screens as recording stand-ins.
    explicit TeamWorld(engine::Size frame = {750, 1334}, bool standIns = true,
                       fakeserver::Json extra = fakeserver::Json())
        : HomeWorld(options(frame, std::move(extra)))
    {
        gameState().updateCommondData(teamRoleLogin());
        USER_DATA()["server"] = {{"host", app.gameHost()}, {"id", 2}, {"pfid", "demo"}};
        gameSys().token = "demo-token-100003";
        if (standIns)
            standInCardScreens(app.context().screens());
    }

    static AppHarness::Options options(engine::Size frame, fakeserver::Json extra = fakeserver::Json())
    {
        AppHarness::Options o = extra.is_null() ? AppHarness::demoWorld() : hometest::demoWith(std::move(extra));
        o.frameSize = frame;
        return o;
    }

    // Opens tab 2 with `page` as its argument; the live team screen. `change` edits the
    // state first, once the main scene's own refresh has landed.
    TeamCtrl& openTab(const Json& page = 0, const std::function<void()>& change = {})
    {
        if (!main) {
            main = std::static_pointer_cast<MainScene>(app.context().screens().create(screen::MainScene));
            app.runtime().replaceScene(createScene(main));
            app.advance(0.1);
            gameState().updateCommondData(teamRoleLogin());   // what the start-up may have reset
        }
        // Back on the home tab, which may refresh the whole record (and team) first.
        const size_t refreshes = requestsTo("/main/index");
        TabBarController::setSelectedIndex(1);
        app.runUntil([&] { return requestsTo("/main/index") > refreshes; }, 0.5);
        app.advance(0.2);
        if (change)
            change();
        TabBarController::setSelectedIndex(2, page);
        app.advance(0.2);
        EXPECT_NE(TeamCtrl::live(), nullptr);
        return *TeamCtrl::live();
    }
    [[nodiscard]] static TeamCtrl& team() { return *TeamCtrl::live(); }
    [[nodiscard]] static int page() { return team().pageView->getCurPageIndex(); }
    [[nodiscard]] static TeamSlotButton* slot(int index)
    {
        auto* view = team().teamEquipView.get();
        if (!view || !view->guideEquip.count(index))
            return nullptr;
        return dynamic_cast<TeamSlotButton*>(view->guideEquip.at(index).get());
    }
};

}  // namespace teamtest
