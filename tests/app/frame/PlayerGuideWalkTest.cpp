// Guides 2, 20, 21 and 22 played by taps alone on the demo world, on a tall and a
// short window: the demo player's login names the guide, the player opens the
// topmost chapter on screen, whose map starts it, and follows it on the real screens (the
// star-award box and its reward list, the team tab and its card picker, the home
// tab, the star and mystery markets and their purchases, the skill-training modal).
#include "app/core/login/LoginWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/GuideView.h"
#include "app/frame/MainScene.h"
#include "app/frame/support/GuidePlayer.h"
#include "app/frame/TabBarController.h"
#include "app/shops/market/BaoxiangCell.h"
#include "app/shops/market/MarketCtrl.h"
#include "app/shops/market/MysteryMarketView.h"
#include "app/shops/market/StarMarketView.h"
#include "app/stages/FBAwardCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/FBListCell.h"
#include "app/stages/StageCtrl.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamListView.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/views/TableView.h"
#include "harness/LoggedInWorld.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using frametest::GuidePlayer;
using logintest::kBound;

// The demo world, with the server naming guide `id` in the demo player's tutorial flags.
fakeserver::Json loginNamingGuide(int id)
{
    std::ifstream file(AppHarness::demoWorld().casesDir + "/login.json");
    const fakeserver::Json login = fakeserver::Json::parse(file);
    fakeserver::Json routes = fakeserver::Json::array();
    for (const auto& route : login["routes"])
        if (route["path"] == "/login" && route.contains("reply") && route["reply"]["body"].contains("guide")) {
            fakeserver::Json named = route;
            named["reply"]["body"]["guide"]["stage_clear"] = id;
            routes.push_back(named);
        }
    return {{"routes", routes}};
}

// The centre of the first offer's buy button of the market on top, in window space.
engine::Node* firstOfferButton()
{
    auto main = MainScene::getInstance();
    auto* market = main ? dynamic_cast<MarketCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get())
                        : nullptr;
    if (!market)
        return nullptr;
    if (auto* star = dynamic_cast<StarMarketView*>(market->currentView())) {
        auto* cell = star->goodsTable() ? dynamic_cast<MallTypeCell*>(star->goodsTable()->cellAtIndex(0)) : nullptr;
        return cell ? cell->rightButton() : nullptr;
    }
    if (auto* mystery = dynamic_cast<MysteryMarketView*>(market->currentView())) {
        auto* cell = mystery->goodsTable() ? dynamic_cast<BaoxiangCell*>(mystery->goodsTable()->cellAtIndex(0)) : nullptr;
        return cell ? cell->buyButton() : nullptr;
    }
    return nullptr;
}

// The demo world's chapter maps, with their second star box ready to claim: guide 2
// starts once the player's stars reach it.
fakeserver::Json secondBoxReady()
{
    std::ifstream file(AppHarness::demoWorld().casesDir + "/stages.json");
    const fakeserver::Json stages = fakeserver::Json::parse(file);
    fakeserver::Json routes = fakeserver::Json::array();
    for (const auto& route : stages["routes"])
        if (route["path"] == "/game/stage_normal_sub_list") {
            fakeserver::Json ready = route;
            for (auto& box : ready["reply"]["body"]["data"]["star_award"])
                if (box["aid"] == 2)
                    box["status"] = 1;
            routes.push_back(ready);
        }
    return {{"routes", routes}};
}

using Walk = std::tuple<int, engine::Size>;

// Guide `id` played by taps on a window of `size`, in a client context of its own: the
// parameterised walks below, and two runs one after the other in one process.
template <class Base>
class GuideRun : public apptest::LoggedInWorld<Base> {
public:
    GuideRun(int id, engine::Size size) : apptest::LoggedInWorld<Base>(options(id, size)), m_id(id) {}

    [[nodiscard]] static StageCtrl* map() { return dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get()); }
    [[nodiscard]] AppHarness& harness() { return this->app; }

    // Logs the demo player in, taps the stage tab and the topmost chapter row on screen: its map starts the guide.
    void openTheMap()
    {
        AppHarness& app = this->app;
        ASSERT_NE(this->logIn(1, true, 0), nullptr);
        engine::Node* stageTab = nullptr;
        ASSERT_TRUE(app.runUntil(
            [&] { return TabBarController::live() && (stageTab = TabBarController::live()->tabbar().button(3)) != nullptr; },
            kBound));
        app.tap(*stageTab);
        FBListCell* row = nullptr;
        ASSERT_TRUE(app.runUntil(
            [&] {
                auto* tab = dynamic_cast<FBCtrl*>(TabBarController::getTopCtrl().get());
                const auto shown = tab ? tab->tableView()->visibleCellIndices() : std::vector<size_t>{};
                row = shown.empty() ? nullptr : dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(shown.front()));
                return row != nullptr;
            },
            kBound));
        app.tap(*row->rowButton());
        ASSERT_TRUE(app.runUntil([&] { return GuideView::live() != nullptr; }, kBound)) << "the map starts the guide";
    }

    // From the map, every step by taps, then where the guide leaves the player and what it sent.
    void playToTheEnd()
    {
        const int id = m_id;
        const GuidePlayer::Control box = []() -> engine::Node* { return map() ? map()->boxItem(2) : nullptr; };
        const GuidePlayer::Control claim = []() -> engine::Node* {
            auto dialog = FBAwardCtrl::live();
            return dialog && dialog->currentbuttonSatate() ? dialog->sdConbt() : nullptr;
        };
        const size_t buys = this->requestCount("/shop/buy");
        switch (id) {
        case 2:
            player.play(2, {{1, box}, {2, claim}});
            break;
        case 20:
            player.play(20, {{5, firstOfferButton}});
            break;
        case 21:
            player.play(21, {{4, firstOfferButton}});
            break;
        default:
            player.play(id);
            break;
        }
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(GuideView::live(), nullptr);
        EXPECT_FALSE(MUST_GUIDE_STATE());
        auto main = MainScene::getInstance();
        ASSERT_NE(main, nullptr);
        const auto top = main->getViewCtrlByIndex(static_cast<int>(main->modalCount()));
        struct End {
            int id;
            size_t steps;
            int tab;                                   // where the guide leaves the player
            const char* topModal;                      // nullptr: none open
            std::vector<const char*> requests;         // the requests the guide must send
        };
        const End ends[] = {
            {2, 8, 3, nullptr, {"/award/get_star_award", "/card/choose_card_list", "/card/do_active"}},
            {20, 13, 3, nullptr, {"/shop/buy", "/card/do_off", "/card/do_active_equip", "/card/do_upequip"}},
            {21, 5, 2, nullptr, {"/shop/buy"}},
            {22, 5, 1, "SkillDetailCtrl", {"/card/do_role_skill_train"}},
        };
        for (const End& end : ends) {
            if (end.id != id)
                continue;
            EXPECT_EQ(player.played.size(), end.steps);
            EXPECT_EQ(TabBarController::live()->currentIndex(), end.tab);
            if (end.topModal) {
                ASSERT_NE(top, nullptr);
                EXPECT_EQ(top->getName(), end.topModal);
            } else {
                EXPECT_EQ(top, nullptr);
            }
            for (const char* path : end.requests)
                EXPECT_FALSE(this->requestsTo(path).empty()) << path;
        }
        if (id == 20 || id == 21) {
            const auto sent = this->requestsTo("/shop/buy");
            ASSERT_EQ(sent.size(), buys + 1);
            EXPECT_EQ(apptest::param(sent.back(), "from"), id == 20 ? "3" : "4");
        }
        if (id == 21) {
            auto* team = dynamic_cast<TeamCtrl*>(TabBarController::getTopCtrl().get());
            ASSERT_NE(team, nullptr);
            EXPECT_EQ(team->pageView->getCurPageIndex(), 0);
        }
    }

private:
    static AppHarness::Options options(int id, engine::Size size)
    {
        std::vector<fakeserver::Json> extra{loginNamingGuide(id)};
        if (id == 2)
            extra.push_back(secondBoxReady());
        AppHarness::Options o = AppHarness::demoWorldWith(extra);
        o.frameSize = size;
        return o;
    }

    int m_id;

public:
    GuidePlayer player{this->app};
};

class PlayerGuideWalk : public GuideRun<::testing::TestWithParam<Walk>> {
protected:
    PlayerGuideWalk() : GuideRun(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

TEST_P(PlayerGuideWalk, TheGuideRunsToItsEndByTapsAlone)
{
    openTheMap();
    ASSERT_FALSE(HasFatalFailure());
    playToTheEnd();
}

// A second client context in the same process starts as fresh as the first: the guide's
// holes follow the second window, not the first one's screens.
struct Standalone {
    virtual ~Standalone() = default;
};

TEST(FreshContexts, ASecondClientInTheProcessKeepsNothingOfTheFirst)
{
    {
        GuideRun<Standalone> first(2, {750, 1334});
        first.openTheMap();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        first.playToTheEnd();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    GuideRun<Standalone> second(2, {750, 1000});
    EXPECT_EQ(second.harness().context().state().modules().size(), 0u);
    second.openTheMap();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    second.playToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayerGuideWalk,
                         ::testing::Combine(::testing::Values(2, 20, 21, 22),
                                            ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000})),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                             return "guide" + std::to_string(std::get<0>(info.param)) + "_750x" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param).height));
                         });

}  // namespace

