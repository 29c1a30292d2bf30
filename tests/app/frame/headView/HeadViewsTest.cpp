/*
 * Drives the main bar, the two compact bars and the stamina panel by writing the shared USER_DATA
 * record, triggering a refresh and reading back texts, percentages, colours and node pointers. The
 * main bar is refreshed through static calls that reach whichever bar is registered as live, while
 * the compact bars refresh when the record's update event is dispatched. Nodes also read the
 * record as they are created, so a test fills it first and builds second. Taps and closing take
 * time, so the engine is advanced before their results are checked.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/core/AppContext.h"
#include "app/core/support/TestApp.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/head/HeadView1.h"
#include "app/frame/headView/HomeHeadView.h"
#include "app/widgets/head/UserInfoView.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/label/CharMapLabel.h"
#include "harness/EngineHarness.h"
#include "app/frame/support/ClickSounds.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

class HeadViewsTest : public ::testing::Test {
protected:
    HeadViewsTest() { m_engine.runEmptyScene(); }
    ~HeadViewsTest() override
    {
        // The live bar and the red dot sink are reached statically and outlive a test body, so
        // both are cleared while m_app still exists. A sink left in place would keep a reference
        // to a local list that is gone.
        AppContext::get().live().forget<HomeHeadView>();
        HomeHeadView::setRedDotSink({});
    }

    // The scene holds the bar as its child and the caller holds it too, so the bar can still be
    // read after it has left the scene.
    std::shared_ptr<HomeHeadView> addMainBar()
    {
        auto bar = engine::Node::create<HomeHeadView>("uiHome/home_top_bg.png");
        m_engine.scene()->addChild(bar);
        return bar;
    }
    // Both compact bars on a host node in the scene.
    struct CompactBars {
        std::shared_ptr<engine::Node> host;
        std::shared_ptr<HeadView> bar;
        std::shared_ptr<HeadView1> bar1;
    };
    // Each bar is handed the host when created and is then added to it as a child. The host
    // matters later: the panel opened by a tap is expected on it, not on the bar.
    CompactBars addCompactBars()
    {
        auto host = engine::Node::create<engine::Node>();
        m_engine.scene()->addChild(host);
        auto bar = BaseCtrl::create<HeadView>(host);
        auto bar1 = BaseCtrl::create<HeadView1>(host);
        host->addChild(bar);
        host->addChild(bar1);
        return {host, bar, bar1};
    }
    // Write USER_DATA first and call this second, because listeners take their new values when the
    // event arrives.
    static void userEvent()
    {
        engine::Runtime::instance()->getEventDispatcher().dispatchCustomEvent(NEED_UPDATE_USER_DATA);
    }

    // Declared before m_engine, so it is built first and destroyed last.
    apptest::TestApp m_app;
    EngineHarness m_engine;
};

TEST_F(HeadViewsTest, StaminaTextAndBarOfTheMainBar)
{
    struct Case {
        const char* name;
        Json ap;   // null: no ap1 at all
        std::string text;
        float percent;
    };
    // A maximum of zero or less must give 0 percent instead of dividing by it, while the text
    // still shows the raw pair. 20 of 40 gives 50 percent, and so does "30" of "60", since numbers
    // stored as text count as numbers.
    const std::vector<Case> cases{
        {"absent", nullptr, "0/0.1", 0},
        {"zero max", Json{{"value", 5}, {"max", 0}}, "5/0", 0},
        {"negative max", Json{{"value", 5}, {"max", -3}}, "5/-3", 0},
        {"half", Json{{"value", 20}, {"max", 40}}, "20/40", 50},
        {"text numbers", Json{{"value", "30"}, {"max", "60"}}, "30/60", 50},
    };
    for (const auto& c : cases) {
        // Starting from an empty record keeps an ap1 of an earlier case or test out of this round.
        USER_DATA() = Json::object();
        if (!c.ap.is_null())
            USER_DATA()["ap1"] = c.ap;
        auto bar = addMainBar();
        EXPECT_EQ(bar->apLabel()->getString(), c.text) << c.name;
        EXPECT_FLOAT_EQ(bar->apBar()->progress->getPercentage(), c.percent) << c.name;
        bar->removeFromParent();
    }
}

// Node identity is the evidence here: the same pointer means the face was kept, another pointer
// means it was built anew.
TEST_F(HeadViewsTest, FaceIsRedrawnOnlyWhenIcoOrVipChanges)
{
    USER_DATA() = Json{{"nickname", "Ann"}, {"v_level", 12}, {"v_money1", 100}, {"v_money3", 7},
                       {"face", {{"ico", 3}, {"vip", 1}, {"sort", 2}}}};
    auto bar = addMainBar();
    EXPECT_EQ(bar->nickName()->getString(), "Ann");
    EXPECT_EQ(bar->levelLabel()->getString(), "12");
    // The record has no v_money2, and the main bar shows a missing amount as empty text. The
    // compact bars show "0" for a missing premium amount.
    EXPECT_EQ(bar->money(1)->getString(), "");
    engine::Node* face = bar->userFace();
    ASSERT_NE(face, nullptr);

    // Only an amount changes, so the refresh must update the label and leave the face node
    // attached as it was.
    USER_DATA()["v_money1"] = 250;
    HomeHeadView::updateOtheData();
    EXPECT_EQ(bar->money(0)->getString(), "250");
    EXPECT_EQ(bar->userFace(), face);
    EXPECT_EQ(face->getParent(), bar.get());

    // The vip goes from 1 to 2 while ico stays 3, which is enough for a new face. The new node
    // must also be attached to the bar.
    USER_DATA()["face"]["vip"] = 2;
    HomeHeadView::updateOtheData();
    EXPECT_NE(bar->userFace(), face);
    EXPECT_EQ(bar->userFace()->getParent(), bar.get());

    // A set war_king starts an action on the name label, and 0 must stop it again. Without the
    // stop, the action would outlast the state it shows.
    USER_DATA()["war_king"] = 1;
    HomeHeadView::updateOtheData();
    EXPECT_GT(bar->nickName()->getNumberOfRunningActions(), 0u);   // the rainbow tint
    USER_DATA()["war_king"] = 0;
    HomeHeadView::updateOtheData();
    EXPECT_EQ(bar->nickName()->getNumberOfRunningActions(), 0u);

    // The bar still exists and is still in the scene, but the static updates can no longer find
    // it. The record says 1 while the label keeps 250.
    AppContext::get().live().forget<HomeHeadView>();
    USER_DATA()["v_money1"] = 1;
    HomeHeadView::updateOtheData();   // no live bar: nothing happens
    HomeHeadView::updateAp();
    EXPECT_EQ(bar->money(0)->getString(), "250");
}

TEST_F(HeadViewsTest, TheMainBarCutsALongNameAndShowsATableNameAsNone)
{
    // The cut name is kNameChars - 1 letters plus one ellipsis character, so exactly kNameChars
    // characters are shown.
    USER_DATA() = Json{{"nickname", std::string(8000, 'W')}, {"v_level", 12}, {"face", {{"ico", 3}}}};
    auto bar = addMainBar();
    EXPECT_EQ(bar->nickName()->getString(), std::string(display::kNameChars - 1, 'W') + "\u2026");
    USER_DATA()["nickname"] = Json::array({"Demo Player"});
    HomeHeadView::updateOtheData();
    EXPECT_EQ(bar->nickName()->getString(), "");
}

TEST_F(HeadViewsTest, MallDotFollowsRemindShop)
{
    std::vector<std::pair<int, int>> dots;
    HomeHeadView::setRedDotSink([&dots](int tab, int count) { dots.emplace_back(tab, count); });
    // A remind that is null or plain text counts as 0, and a shop count stored as "2" counts as 2.
    const std::vector<std::pair<Json, int>> cases{{nullptr, 0}, {Json{{"shop", 1}}, 1}, {Json{{"shop", 0}}, 0},
                                                  {Json{{"shop", "2"}}, 2}, {Json("bad"), 0}};
    auto bar = addMainBar();
    // Drops anything reported while the bar was being built, so the first case has to produce its
    // own report.
    dots.clear();
    // The list is not cleared between cases. Neighbouring expected counts differ (0, 1, 0, 2, 0),
    // so a refresh that reports nothing fails on the stale last entry.
    for (const auto& [remind, count] : cases) {
        USER_DATA()["remind"] = remind;
        HomeHeadView::updateOtheData();
        ASSERT_FALSE(dots.empty()) << remind.dump();
        EXPECT_EQ(dots.back(), std::make_pair(HomeHeadView::kMallTab, count)) << remind.dump();
    }
}

TEST_F(HeadViewsTest, RegisteredUnderItsName)
{
    // Creation through the screen registry must yield the right type and also register the node as
    // the live bar that the static updates use.
    auto node = AppContext::get().screens().create(screen::HomeHeadView);
    ASSERT_NE(dynamic_cast<HomeHeadView*>(node.get()), nullptr);
    EXPECT_EQ(HomeHeadView::live(), node.get());
}

TEST_F(HeadViewsTest, PanelCountdownText)
{
    struct Case {
        const char* name;
        Json ap;
        std::string right;
    };
    // The minutes are retime / 60, so 360 gives 6. The countdown is retime - remain: 360 - 100 =
    // 260 seconds, or 04:20. With 60 and 90 the difference is negative and is held at 00:00.
    // Without any data the zeros still produce the countdown form, not the "full" one.
    const std::vector<Case> cases{
        {"regenerating", Json{{"value", 20}, {"max", 50}, {"retime", 360}, {"remain", 100}}, "每6分钟恢复1点，下次恢复：04:20"},
        {"full", Json{{"value", 50}, {"max", 50}, {"retime", 360}, {"remain", 100}}, "每6分钟恢复1点，已满"},
        {"remain past retime", Json{{"value", 1}, {"max", 50}, {"retime", 60}, {"remain", 90}}, "每1分钟恢复1点，下次恢复：00:00"},
        {"absent", nullptr, "每0分钟恢复1点，下次恢复：00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserInfoView::recoverText(c.ap), c.right) << c.name;
}

TEST_F(HeadViewsTest, PanelFollowsTheCountdownEverySecondAndSwallowsTouches)
{
    USER_DATA() = Json{{"ap1", {{"value", 20}, {"max", 50}, {"retime", 360}, {"remain", 100}}}, {"v_money_p2", 9}};
    int below = 0;
    // This button covers the area under the panel and counts each tap that gets through. The panel
    // is added at order 10 so that it lies above the button.
    auto under = UIButton::create({0, 0, 750, 1334}, [&below](UIButton&) { ++below; });
    m_engine.scene()->addChild(under);
    auto panel = engine::Node::create<UserInfoView>();
    m_engine.scene()->addChild(panel, 10);
    EXPECT_EQ(panel->apLeft()->getString(), "行动力：20/50");
    EXPECT_EQ(panel->apRight()->getString(), "每6分钟恢复1点，下次恢复：04:20");
    EXPECT_EQ(panel->counter(0)->getString(), "0");
    EXPECT_EQ(panel->counter(1)->getString(), "9");

    // The test moves the record itself and lets one second pass so the panel reads it again: 360 -
    // 101 = 259 seconds, or 04:19.
    USER_DATA()["ap1"]["remain"] = 101;   // the main scene's tick
    m_engine.advance(1.0);
    EXPECT_EQ(panel->apRight()->getString(), "每6分钟恢复1点，下次恢复：04:19");

    // One tap closes the panel. The half second lets the closing finish before the parent is
    // checked, and the count below must still be 0.
    m_engine.tap({375, 600});
    m_engine.advance(0.5);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(below, 0);
}

TEST_F(HeadViewsTest, CompactBarsFollowTheRecordEventAndOpenThePanelOnTheHost)
{
    // A max of 0 covers the division case for the compact bar too, and the missing v_money3 has to
    // show as "0".
    USER_DATA() = Json{{"v_money1", 5}, {"ap1", {{"value", 3}, {"max", 0}}}, {"t_atk", 900}};
    auto [host, bar, bar1] = addCompactBars();
    EXPECT_EQ(bar->money(0)->valueLabel->getString(), "5");
    EXPECT_EQ(bar1->apLabel()->getString(), "3/0");
    EXPECT_FLOAT_EQ(bar1->apBar()->progress->getPercentage(), 0);
    EXPECT_EQ(bar1->premiumLabel()->getString(), "0");
    EXPECT_EQ(bar1->fightLabel()->getString(), "900");

    USER_DATA()["v_money1"] = 6;
    USER_DATA()["v_money3"] = 2;
    userEvent();
    EXPECT_EQ(bar->money(0)->valueLabel->getString(), "6");
    EXPECT_EQ(bar1->premiumLabel()->getString(), "2");

    m_engine.tap(*bar->tapButton());
    m_engine.advance(0.5);
    auto* panel = dynamic_cast<UserInfoView*>(m_engine.findByClass("UserInfoView"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), host.get());
    EXPECT_EQ(panel->getLocalZOrder(), 10);

    // The second call must change nothing. After the release the bar ignores the event, so its
    // label keeps 6 although the record already says 7.
    bar->freeCustomData();
    bar->freeCustomData();
    EXPECT_FALSE(bar->isListening());
    USER_DATA()["v_money1"] = 7;
    userEvent();
    EXPECT_EQ(bar->money(0)->valueLabel->getString(), "6");
    bar1->freeCustomData();
}

TEST_F(HeadViewsTest, CompactBarsAnchoredAtTheirTopCentreSpanTheHostsTop)
{
    const engine::Size visible = engine::Runtime::instance()->getVisibleSize();
    auto host = BaseCtrl::create<BaseCtrl>();   // a full-screen screen, as the bars' hosts are
    m_engine.scene()->addChild(host);
    const std::vector<std::shared_ptr<CompactHeadBar>> bars{BaseCtrl::create<HeadView>(host),
                                                            BaseCtrl::create<HeadView1>(host)};
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar->className());
        // With the anchor at the top centre and the position at half the width and the full
        // height, the box must run from 0 to the visible width and end at the visible top. That
        // holds only if the bar is as wide as the screen.
        bar->setAnchorPoint({0.5f, 1});
        bar->setPosition(visible.width / 2, visible.height);
        host->addChild(bar);
        const engine::Rect box = bar->getWorldBoundingBox();
        EXPECT_NEAR(box.minX(), 0, 0.5f);
        EXPECT_NEAR(box.maxX(), visible.width, 0.5f);
        EXPECT_NEAR(box.maxY(), visible.height, 0.5f);
        EXPECT_NEAR(box.minY(), visible.height - bar->getContentSize().height, 0.5f);
        bar->freeCustomData();
    }
}

TEST_F(HeadViewsTest, CurrenciesUseTheNamedYellowAndPurple)
{
    USER_DATA() = Json{{"v_money1", 1}, {"v_money2", 2}, {"v_money3", 3}};
    const GameSys& sys = gameSys();
    auto main = addMainBar();
    auto [host, compact, compact1] = addCompactBars();
    // The labels are raw pointers, so the bars that own them must stay in scope until the loop
    // ends. The first currency is white on HeadView but yellow on the main bar.
    const std::vector<std::tuple<const char*, engine::Label*, engine::Color3B>> cases{
        {"main bar, first", main->money(0), sys.yellowColor},
        {"main bar, second", main->money(1), sys.yellowColor},
        {"main bar, premium", main->money(2), sys.purpleColor},
        {"HeadView, first", compact->money(0)->valueLabel.get(), sys.WhiteColor},
        {"HeadView, second", compact->money(1)->valueLabel.get(), sys.yellowColor},
        {"HeadView, premium", compact->money(2)->valueLabel.get(), sys.purpleColor},
        {"HeadView1, premium", compact1->premiumLabel(), sys.purpleColor},
    };
    for (const auto& [what, label, colour] : cases) {
        ASSERT_NE(label, nullptr) << what;
        EXPECT_EQ(label->getColor(), colour) << what;
    }
    compact->freeCustomData();
    compact1->freeCustomData();
}

TEST_F(HeadViewsTest, TheCompactBarsAndThePanelClickLikeEveryButton)
{
    frametest::ClickSounds clicks;
    auto [host, bar, bar1] = addCompactBars();
    // addCompactBars gives neither bar a position, so the second is moved away to keep a tap meant
    // for one bar from landing on the other.
    bar1->setPosition(0, 300);
    for (UIButton* button : {bar->tapButton(), bar1->tapButton()}) {
        // The count is taken anew for each bar: opening must add exactly one click and closing
        // exactly one more.
        const int before = clicks.count();
        m_engine.tap(*button);
        m_engine.advance(0.5);
        EXPECT_EQ(clicks.count(), before + 1) << "the bar's tap";
        engine::Node* opened = m_engine.findByClass("UserInfoView");
        ASSERT_NE(opened, nullptr);
        const auto panel = opened->shared_from_this();   // held: the close frees it
        m_engine.tap({375, 1000});
        m_engine.advance(0.5);
        EXPECT_EQ(panel->getParent(), nullptr);
        EXPECT_EQ(clicks.count(), before + 2) << "the panel's close";
    }
    bar->freeCustomData();
    bar1->freeCustomData();
}

}  // namespace
