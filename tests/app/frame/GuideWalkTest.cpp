// The demo world's new role walks guide 0 from the role creation to its end,
// on a tall and on a short window, on the real team tab and level-up screen and
// over stand-in screens that put a button under each hole for the rest.
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/GuideView.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/items/ReplaceEquipCtrl.h"
#include "app/shops/market/BaoxiangCell.h"
#include "app/shops/market/MarketCtrl.h"
#include "app/shops/market/MysteryMarketView.h"
#include "app/shops/market/StarMarketView.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamListView.h"
#include "app/widgets/item/EquipCell.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "harness/LoggedInWorld.h"
#include "harness/RecordedRequests.h"
#include "support/GuideStandIn.h"
#include "support/NewRole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using logintest::kBound;

// One row of a walk: the step, and what the player does there.
enum class Do { TapAnywhere, TapHole };
struct WalkRow {
    int step;
    Do what;
};

// Guide 0 as the player plays it: talk steps go on with a tap, hole steps
// with a tap in the hole (the control reports or requests, or the guide acts).
const std::vector<WalkRow> kGuide0Walk{
    {1, Do::TapAnywhere}, {2, Do::TapHole},  {3, Do::TapHole},     {4, Do::TapHole},  {5, Do::TapAnywhere},
    {6, Do::TapHole},     {7, Do::TapHole},  {8, Do::TapAnywhere}, {9, Do::TapHole},  {10, Do::TapHole},
    {11, Do::TapAnywhere}, {12, Do::TapHole}, {13, Do::TapHole},   {14, Do::TapHole}, {15, Do::TapHole},
    {16, Do::TapAnywhere}, {17, Do::TapHole}, {18, Do::TapHole},   {19, Do::TapHole}, {20, Do::TapHole},
    {21, Do::TapAnywhere}, {22, Do::TapHole},
};

const std::vector<ScreenName> kStandIns{screen::FBCtrl, screen::Team1Ctrl, screen::MarketCtrl, screen::SkillDetailCtrl};

// The team tab and the level-up screen are the real ones; the picker asks for its list as it
// opens, and goes back once it has equipped. `realPicker` keeps the real slot picker, and
// `realMarkets` the real market frame.
void registerStandIns(ScreenRegistry& screens, const std::shared_ptr<int>& clicks, bool realPicker = false,
                      bool realMarkets = false)
{
    std::vector<ScreenName> standIns = kStandIns;
    if (realMarkets)
        std::erase(standIns, screen::MarketCtrl);
    frametest::GuideStandIn::registerOver(screens, standIns, clicks);
    if (!realPicker)
        frametest::GuideStandIn::registerOver(screens, {screen::ReplaceEquipCtrl}, clicks,
                                              {"chooseCardList", "cardDoActive"});
}

class GuideWalk : public apptest::LoggedInWorld<::testing::TestWithParam<engine::Size>> {
protected:
    GuideWalk() : LoggedInWorld(AppHarness::demoWorldAt(GetParam())) {}

    void createRole(bool realPicker = false)
    {
        registerStandIns(app.context().screens(), clicks, realPicker);
        frametest::createRole(app, driver);        // "New Dawn" has no role for this account
    }

    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

// Plays the running guide by `rows`, from the step it stands at; each hole step also checks
// its hole and that a tap outside it is swallowed. When the rows reach the guide's last step,
// ends when the guide has ended. `beforeHole` sees each hole step before its taps.
using HoleCheck = std::function<void(int step, const GuideStep& hole)>;
void walk(AppHarness& app, const std::vector<WalkRow>& rows, const std::shared_ptr<int>& clicks,
          const HoleCheck& beforeHole = {})
{
    GuideView* guide = GuideView::live();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(MUST_GUIDE_STATE());
    const int stepCount = static_cast<int>(guide->steps().size());
    if (rows.front().step == 1)
        ASSERT_EQ(guide->steps().size(), rows.size());
    const engine::Size window = guide->getContentSize();
    for (const WalkRow& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        guide = GuideView::live();
        ASSERT_NE(guide, nullptr);
        ASSERT_EQ(guide->currentGuideIndex(), row.step);
        const GuideStep& step = guide->steps()[static_cast<size_t>(row.step) - 1];
        if (row.what == Do::TapAnywhere) {
            ASSERT_TRUE(step.isTalk());
            app.tap(engine::Vec2{window.width / 2, window.height - 100});
        } else {
            ASSERT_FALSE(step.isTalk());
            ASSERT_TRUE(guide->holeShown());
            if (beforeHole)
                beforeHole(row.step, step);
            const engine::Rect hole = step.holeRect();
            const int before = *clicks;
            const engine::Vec2 outside{hole.midX(), hole.minY() > 60 ? hole.minY() - 40 : hole.maxY() + 40};
            app.tap(outside);
            app.advance(0.2);
            ASSERT_EQ(GuideView::live(), guide);
            EXPECT_EQ(guide->currentGuideIndex(), row.step);
            EXPECT_EQ(*clicks, before) << "a tap outside the hole reaches nothing";
            app.tap(engine::Vec2{hole.midX(), hole.midY()});
        }
        const bool last = row.step == stepCount;
        ASSERT_TRUE(app.runUntil(
            [&] {
                GuideView* now = GuideView::live();
                return last ? now == nullptr : now && now->currentGuideIndex() == row.step + 1;
            },
            kBound));
    }
    if (rows.back().step == stepCount) {
        EXPECT_EQ(GuideView::live(), nullptr);
        EXPECT_FALSE(MUST_GUIDE_STATE());
    }
}

TEST_P(GuideWalk, ANewRoleWalksGuide0ToItsEnd)
{
    createRole();
    walk(app, kGuide0Walk, clicks);
    ASSERT_NE(TabBarController::live(), nullptr);
    EXPECT_EQ(TabBarController::live()->currentIndex(), 3);
    EXPECT_EQ(TabBarController::getTopCtrl()->getName(), "FBCtrl");
    // The level-up ran on the real screen: its first material picked and fed.
    const auto upgrades = apptest::requestsTo(app, "/card/do_upgrade");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_NE(std::find(upgrades[0]["params"].begin(), upgrades[0]["params"].end(),
                        fakeserver::Json::array({"stuff", "9101"})),
              upgrades[0]["params"].end())
        << upgrades[0]["params"].dump();
}

// Guide 1's team steps on the real team tab: the tab opened on slot 3's page, its empty
// equipment slot 3 to the picker, then the equipped slot's bar and its strengthen button.
TEST_P(GuideWalk, ANewRoleEquipsAndStrengthensOnTheRealTeamTab)
{
    createRole();
    walk(app, kGuide0Walk, clicks);
    EXPECT_EQ(readInt(element(readArray(USER_DATA(), "team"), 2), "status"), 0) << "slot 3 was filled";
    MUST_GUIDE_STATE() = false;
    GuideView::showGuide(1);
    ASSERT_NE(GuideView::live(), nullptr);
    GuideView::live()->startGuide(11);
    const std::vector<WalkRow> rows{{11, Do::TapAnywhere}, {12, Do::TapHole}, {13, Do::TapHole},
                                    {14, Do::TapAnywhere}, {15, Do::TapHole}, {16, Do::TapHole}};
    walk(app, rows, clicks);
    EXPECT_EQ(apptest::requestsTo(app, "/card/do_upequip").size(), 1u);
    auto* team = dynamic_cast<TeamCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(TeamListView::slotOfPage(team->pageView->getCurPageIndex()), 3);
}

// Whether the hole covers the centre of a visible row's button of the real picker on top.
bool holeOverAPickerButton(const engine::Rect& hole)
{
    auto* picker = dynamic_cast<ReplaceEquipCtrl*>(TabBarController::getTopCtrl().get());
    if (!picker)
        return false;
    for (const size_t index : picker->tableView()->visibleCellIndices()) {
        auto* cell = dynamic_cast<EquipCell*>(picker->tableView()->cellAtIndex(index));
        if (!cell || !cell->rightButton())
            continue;
        const engine::Rect box = cell->rightButton()->getBoundingBox();
        const engine::Vec2 centre = cell->convertToWorldSpace({box.midX(), box.midY()});
        if (hole.containsPoint(centre))
            return true;
    }
    return false;
}

// The picker steps of guides 0 and 1 on the real slot picker: each hole lies over a row's button.
TEST_P(GuideWalk, ThePickerStepsHoldTheirHolesOverRowButtonsOfTheRealPicker)
{
    createRole(true);
    std::vector<int> checked;
    int chooseStep = 15;                          // the step that waits for the pick
    const HoleCheck overAButton = [&checked, &chooseStep](int step, const GuideStep& hole) {
        if (step != chooseStep)
            return;
        checked.push_back(step);
        EXPECT_NE(dynamic_cast<ReplaceEquipCtrl*>(TabBarController::getTopCtrl().get()), nullptr);
        EXPECT_TRUE(holeOverAPickerButton(hole.holeRect())) << "step " << step;
    };
    walk(app, kGuide0Walk, clicks, overAButton);
    EXPECT_EQ(checked, std::vector<int>{15});
    EXPECT_EQ(apptest::requestsTo(app, "/card/do_active").size(), 1u);
    MUST_GUIDE_STATE() = false;
    GuideView::showGuide(1);
    ASSERT_NE(GuideView::live(), nullptr);
    GuideView::live()->startGuide(11);
    checked.clear();
    chooseStep = 13;
    walk(app, {{11, Do::TapAnywhere}, {12, Do::TapHole}, {13, Do::TapHole}}, clicks, overAButton);
    EXPECT_EQ(checked, std::vector<int>{13});
}

INSTANTIATE_TEST_SUITE_P(Windows, GuideWalk, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return "750x" + std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace

// Guides 20 to 22 start from the chapter map; here they start over the real
// home tab of the demo player, whose desk rows hold the holes' icons.
class HomeGuideWalk : public apptest::LoggedInWorld<::testing::TestWithParam<engine::Size>> {
protected:
    HomeGuideWalk() : LoggedInWorld(AppHarness::demoWorldAt(GetParam())) {}
    void logIn(bool realMarkets = false)
    {
        registerStandIns(app.context().screens(), clicks, false, realMarkets);
        ASSERT_NE(LoggedInWorld::logIn(), nullptr);
    }
    // Starts a guide over the home tab with nothing open, and gives its rows.
    std::vector<WalkRow> fromHome(int id)
    {
        main->dismissAllModelViewCtrl();
        TabBarController::setSelectedIndex(1);
        app.advance(0.3);
        return rowsOf(id);
    }
    [[nodiscard]] static std::vector<WalkRow> rowsOf(int id)
    {
        std::vector<WalkRow> rows;
        GuideView::showGuide(id);
        const GuideView* guide = GuideView::live();
        if (!guide)
            return rows;
        for (size_t i = 0; i < guide->steps().size(); ++i)
            rows.push_back({static_cast<int>(i) + 1, guide->steps()[i].isTalk() ? Do::TapAnywhere : Do::TapHole});
        return rows;
    }

    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

TEST_P(HomeGuideWalk, TheMarketAndSkillGuidesRunToTheirEnds)
{
    logIn();
    struct Case {
        int id;
        size_t steps;
        int tab;                                   // where the guide leaves the player
        const char* topModal;                      // nullptr: none open
    };
    const Case cases[] = {{20, 13, 3, nullptr}, {21, 5, 2, nullptr}, {22, 5, 1, "SkillDetailCtrl"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("guide " + std::to_string(c.id));
        const auto rows = fromHome(c.id);
        ASSERT_EQ(rows.size(), c.steps);
        walk(app, rows, clicks);
        app.advance(0.3);
        EXPECT_EQ(TabBarController::live()->currentIndex(), c.tab);
        if (c.id == 21) {
            auto* team = dynamic_cast<TeamCtrl*>(TabBarController::getTopCtrl().get());
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->pageView->getCurPageIndex(), 0);
        }
        const auto top = main->getViewCtrlByIndex(static_cast<int>(main->modalCount()));
        if (c.topModal) {
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->getName(), c.topModal);
        } else {
            EXPECT_EQ(top, nullptr);
        }
    }
}

// The centre of the first offer's buy button of the market view on top, in window space.
std::optional<engine::Vec2> firstOfferButton(MainScene& main)
{
    auto* market = dynamic_cast<MarketCtrl*>(main.getViewCtrlByIndex(static_cast<int>(main.modalCount())).get());
    if (!market)
        return std::nullopt;
    engine::Node* button = nullptr;
    engine::TableView* table = nullptr;
    if (auto* star = dynamic_cast<StarMarketView*>(market->currentView())) {
        table = star->goodsTable();
        if (auto* cell = table ? dynamic_cast<MallTypeCell*>(table->cellAtIndex(0)) : nullptr)
            button = cell->rightButton();
    } else if (auto* mystery = dynamic_cast<MysteryMarketView*>(market->currentView())) {
        table = mystery->goodsTable();
        if (auto* cell = table ? dynamic_cast<BaoxiangCell*>(table->cellAtIndex(0)) : nullptr)
            button = cell->buyButton();
    }
    if (!button)
        return std::nullopt;
    const engine::Size size = button->getContentSize();
    return button->convertToWorldSpace({size.width / 2, size.height / 2});
}

// Guides 20 and 21 buy in the real star and mystery markets: the purchase step's hole lies
// over the first offer's buy button, and the tap in the hole buys it.
TEST_P(HomeGuideWalk, TheMarketGuidesBuyTheFirstOfferOfTheRealMarkets)
{
    logIn(true);
    const struct {
        int id;
        const char* view;
        const char* from;
    } cases[] = {{20, "StarMarketView", "3"}, {21, "MysteryMarketView", "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("guide " + std::to_string(c.id));
        const auto rows = fromHome(c.id);
        const size_t buys = apptest::requestsTo(app, "/shop/buy").size();
        bool checked = false;
        walk(app, rows, clicks, [&](int, const GuideStep& hole) {
            if (hole.waitApi != "/shop/buy")
                return;
            // The list comes with its reply: wait for the first row.
            ASSERT_TRUE(app.runUntil([&] { return firstOfferButton(*main).has_value(); }, kBound));
            app.advance(0.3);
            auto* market = dynamic_cast<MarketCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
            ASSERT_NE(market, nullptr);
            EXPECT_STREQ(market->currentView()->className(), c.view);
            const auto centre = firstOfferButton(*main);
            ASSERT_TRUE(centre.has_value());
            EXPECT_TRUE(hole.holeRect().containsPoint(*centre))
                << "the button at " << centre->x << ", " << centre->y;
            checked = true;
        });
        EXPECT_TRUE(checked);
        const auto sent = apptest::requestsTo(app, "/shop/buy");
        ASSERT_EQ(sent.size(), buys + 1);
        EXPECT_EQ(apptest::param(sent.back(), "from"), c.from);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HomeGuideWalk, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return "750x" + std::to_string(static_cast<int>(info.param.height));
                         });

namespace {

// The skill guide's train step, completed through the real road: by a reply
// whose sender closed first, and by a reply with a failure status.
AppHarness::Options refusedSkillTraining()
{
    AppHarness::Options options = AppHarness::demoWorld();
    options.settings = {{"serverApi", {{"doroleskilltrain", "/t/refused"}}}};   // no route: HTTP 404, ok 0
    return options;
}

class GuideRoad : public apptest::LoggedInWorld<> {
protected:
    GuideRoad() : LoggedInWorld(refusedSkillTraining()) {}
};

TEST_F(GuideRoad, AFreedSendersReplyAndAFailureReplyCompleteTheirStep)
{
    ASSERT_NE(logIn(), nullptr);

    struct Case {
        const char* path;
        bool freeSender;
    };
    for (const Case& c : {Case{"/card/do_upgrade", true}, Case{"/t/refused", false}}) {
        SCOPED_TRACE(c.path);
        if (GuideView* old = GuideView::live())
            old->removeFromParent();
        MUST_GUIDE_STATE() = false;
        GuideView::showGuide(c.freeSender ? 0 : 22);
        GuideView* guide = GuideView::live();
        ASSERT_NE(guide, nullptr);
        const int waiting = c.freeSender ? 20 : 4;     // guide 0's upgrade button, guide 22's train button
        guide->startGuide(waiting);
        ASSERT_EQ(*guide->currentStep()->waitApi, c.path);
        auto sender = BaseCtrl::create<BaseCtrl>();
        main->addChild(sender);
        sender->sendRequest(c.path, [](const Json&) {});
        if (c.freeSender) {
            sender->freeCustomData();
            sender->removeFromParent();
            sender.reset();
        }
        ASSERT_TRUE(app.runUntil([&] { return GuideView::live() && GuideView::live()->currentGuideIndex() == waiting + 1; },
                                 kBound));
        if (sender)
            sender->removeFromParent();
    }
    if (GuideView* old = GuideView::live())
        old->removeFromParent();
}

}  // namespace
