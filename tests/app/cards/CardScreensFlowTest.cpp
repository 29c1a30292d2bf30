// The card screens through the demo world from the team tab, with real taps: the
// team page opens the detail page, its level-up button the level-up screen, which
// loads, takes picks and upgrades; the detail page below reloads silently and keeps
// its place. Centre button 1 of the team tab opens the same level-up screen.
#include "app/cards/CardDetailCtrl.h"
#include "app/cards/UpgradeCell.h"
#include "app/cards/UpgradeCtrl.h"
#include "app/team/support/TeamWorld.h"
#include "app/widgets/card/DetailInfoCell.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIActivityIndicator.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using apptest::param;

// The demo world with card 6001's detail answered at once the first time and a second
// later afterwards, so that what a refresh shows while it waits can be seen.
fakeserver::Json slowRefresh()
{
    const Json cases = hometest::readCaseFile("cards.json");
    for (const Json& route : readArray(cases, "routes"))
        if (readString(route, "path") == "/card/card_info" && readString(field(route, "params"), "bid") == "6001") {
            auto reply = fakeserver::Json::parse(field(route, "reply").dump());
            auto slow = reply;
            slow["delay"] = 1.0;
            fakeserver::Json route6001{{"path", "/card/card_info"}, {"params", {{"bid", "6001"}}}};
            route6001["replies"] = fakeserver::Json::array({reply, slow});
            return {{"routes", fakeserver::Json::array({route6001})}};
        }
    return fakeserver::Json::object();
}

class CardScreensFlow : public teamtest::TeamWorld {
protected:
    CardScreensFlow() : TeamWorld({750, 1334}, false, slowRefresh()) {}

    template <class T>
    [[nodiscard]] static T* top()
    {
        return dynamic_cast<T*>(TabBarController::getTopCtrl().get());
    }
    [[nodiscard]] bool indicatorPending() const
    {
        auto* activity = dynamic_cast<UIActivityIndicator*>(app.findByClass("UIActivityIndicator"));
        return activity && (activity->isSpinnerShown() || activity->indicator->getNumberOfRunningActions() > 0);
    }
};

TEST_F(CardScreensFlow, FromTheTeamPageThroughTheDetailToALevelUpAndBack)
{
    TeamCtrl& screen = openTab(0);
    const engine::Rect pages = screen.pageView->getWorldBoundingBox();
    app.tap(engine::Vec2{pages.midX(), pages.midY()});   // the page on show: slot 1's card
    ASSERT_TRUE(waitForRequests("/card/card_info", 1));
    CardDetailCtrl* detail = top<CardDetailCtrl>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(param(app.requests().back(), "type"), "1");
    EXPECT_EQ(param(app.requests().back(), "bid"), "6001");
    ASSERT_EQ(detail->tableView->numberOfCells(), 6u);
    std::set<int> kinds;
    for (const Json& section : readArray(detail->currentTeam, "list"))
        kinds.insert(readInt(section, "type"));
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5}));

    // Scrolled down a way, then the level-up button.
    const engine::Vec2 offset{0, detail->tableView->minContainerOffset().y + 300};
    detail->tableView->setContentOffset(offset);
    app.advance(0.2);
    ASSERT_NE(detail->sjbt, nullptr);
    app.tap(*detail->sjbt);
    ASSERT_TRUE(waitForRequests("/card/card_upgrade_info", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "6001");
    UpgradeCtrl* levelUp = top<UpgradeCtrl>();
    ASSERT_NE(levelUp, nullptr);
    ASSERT_EQ(levelUp->materials().size(), 12u);

    auto* row = dynamic_cast<UpgradeCell*>(levelUp->tableView->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    app.tap(*row->leftItem);
    app.advance(0.3);
    app.tap(*row->rightItem);
    app.advance(0.3);
    EXPECT_EQ(levelUp->picks().size(), 2u);
    EXPECT_EQ(levelUp->addlevelLalbel->getString(), "+1");

    app.tap(*levelUp->upgradeButton);
    ASSERT_TRUE(waitForRequests("/card/do_upgrade", 1));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/do_upgrade"), "stuff"), "8100,8101");
    // The reply sends need_refresh_detail: the page under the level-up screen asks again, quietly.
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/card/card_info") >= 2; }, hometest::kBound));
    app.advance(0.5);
    EXPECT_FALSE(indicatorPending()) << "the refresh goes out without the indicator";
    app.advance(1.0);
    EXPECT_TRUE(levelUp->picks().empty());

    TabBarController::popCtrl();
    app.advance(0.3);
    ASSERT_EQ(top<CardDetailCtrl>(), detail);
    EXPECT_FLOAT_EQ(detail->tableView->getContentOffset().y, offset.y) << "the refresh kept the place";
    EXPECT_EQ(detail->updateType, "2");
}

TEST_F(CardScreensFlow, CentreButton1OfTheTeamTabOpensTheSameLevelUp)
{
    openTab(0);
    TeamCtrl::controllerButtonSelectedIndex(1);
    ASSERT_TRUE(waitForRequests("/card/card_upgrade_info", 1));
    EXPECT_EQ(param(app.requests().back(), "bid"), "6001");
    UpgradeCtrl* levelUp = top<UpgradeCtrl>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->nickName->getString(), "Aria");
    EXPECT_EQ(levelUp->levelLalbel->getString(), "LV 42/50");
}

}  // namespace
