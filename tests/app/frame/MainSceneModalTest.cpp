/*
 * Drives the modal stack of the main scene: presenting, dismissing the top view, a given view or
 * all of them, and views that leave by themselves. Real dialogs are used to check placement and
 * self-closing, and logging screens to check order, as they write "enter:" and "free:" lines with
 * their name to m_log. Presenting puts a view on the stack and makes it a child of the main scene.
 * These are two separate facts: a view can leave its parent while its stack entry remains, and
 * several tests turn on how the next dismiss deals with that.
 */
#include "app/core/AppContext.h"
#include "app/frame/MainFrameServices.h"
#include "app/widgets/board/HeadBoardCtrl.h"
#include "app/widgets/board/ResetNameCtrl.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "app/widgets/reward/AwardPopView.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/reward/CustomPopView.h"
#include "app/widgets/reward/DrawingView.h"
#include "app/widgets/reward/RewardScreens.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Scene.h"
#include "app/widgets/alert/ShowMessage5Ctrl.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using frametest::Log;
using frametest::LogCtrl;

// The modal stack of the real main scene with the real views the frame shows.
class MainSceneModals : public frametest::MainSceneFixture {
protected:
    // A new reward list closes the older one that the context remembers as live. That record is
    // dropped here so that it does not carry over from this test.
    void TearDown() override
    {
        AppContext::get().live().forget<AwardPopView>();
        MainSceneFixture::TearDown();
    }

    void tap(const engine::Node& node)
    {
        const engine::Rect box = node.getWorldBoundingBox();
        m_runtime->handleTouch(engine::TouchPhase::Began, {box.midX(), box.midY()});
        m_runtime->handleTouch(engine::TouchPhase::Ended, {box.midX(), box.midY()});
        advance(0.3f);
    }
    // Stack positions count from 1 at the bottom, so the count itself is the index of the top
    // view.
    [[nodiscard]] std::shared_ptr<engine::Node> topModal() const
    {
        return m_main->getViewCtrlByIndex(static_cast<int>(m_main->modalCount()));
    }
    // Builds reward rows with running icons and names: entries(3, 2) gives icons 1000 and 1001
    // named e0 and e1, both of type 3 and sort 2.
    static Json entries(int type, int count)
    {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"type", type}, {"ico", 1000 + i}, {"name", "e" + std::to_string(i)}, {"sort", 2}});
        return list;
    }
    // The title is 8000 letters long to force the cut that the drawing case looks for.
    static Json drawing()
    {
        return {{"face", {{"type", 1}, {"ico", 12}}},
                {"list", {{"sort", 2}, {"title", std::string(8000, 'D')}, {"list", Json::array({{{"type", 5}, {"ico", 700}}})}}}};
    }
};

// Each edge may be off by half a unit, which leaves room for float rounding in the world boxes.
bool inside(const engine::Rect& box, engine::Size screen)
{
    constexpr float kSlack = 0.5f;
    return box.minX() >= -kSlack && box.minY() >= -kSlack && box.maxX() <= screen.width + kSlack &&
           box.maxY() <= screen.height + kSlack;
}

TEST_F(MainSceneModals, EachViewLiesOnTheScreenWithItsMiddleOnTheScreens)
{
    const engine::Size visible = m_runtime->getVisibleSize();
    const auto present = [this](std::shared_ptr<engine::Node> view) { m_main->presenModelViewCtrl(std::move(view)); };
    struct Case {
        std::string name;
        std::function<void()> open;
    };
    // The lambdas capture by reference and run later in this same function, so the locals they use
    // must stay declared before the list.
    std::vector<Case> cases{
        {"reward reveal", [&] { present(BaseCtrl::create<AwardShowCtrl>(entries(1, 2))); }},
        {"reward list", [&] { present(BaseCtrl::create<AwardPopView>(Json{{"type", 2}, {"list", entries(3, 6)}})); }},
        {"drawing",
         [&] {
             // The cut title has kNameChars characters in all: one letter fewer than that, then
             // the ellipsis.
             present(BaseCtrl::create<DrawingView>(drawing(), false, 0));
             EXPECT_NE(engine::NodeQuery::findByText(*topModal(), std::string(display::kNameChars - 1, 'D') + "\u2026"),
                       nullptr)
                 << "the set's long title is cut";
         }},
        {"pick dialog", [&] { present(RewardScreens::makeCustomPopView(Json{{"list", entries(9, 3)}}, false, {})); }},
        {"board dialog", [&] { present(HeadBoardCtrl::create({700, 600}, Json("board"))); }},
        {"rename dialog", [&] { present(ResetNameCtrl::create([](const std::string&) {})); }},
        {"confirmation", [&] { present(ShowMessage5Ctrl::create(Json{{"type", 6}}, {})); }},
        {"market", [&] { tabs().setTabBarIndex(0, Json{{"index", 2}}); }},
        {"pay screen", [] { TabBarController::goPayCtrl(); }},
        {"a view smaller than the screen",
         [&] {
             // A view smaller than the screen shows that it is centred and not pinned to a corner:
             // on a screen W wide its left edge belongs at (W - 600) / 2.
             auto view = screen("small");
             view->setContentSize({600, 400});
             present(view);
         }},
    };
    // Adds kinds 2, 3, 4 and 5. The kind is captured by value because the lambda runs after this
    // loop has ended.
    for (int kind = 2; kind <= 5; ++kind)
        cases.push_back(
            {"rules list " + std::to_string(kind), [&, kind] { present(RuleTipsCtrl::create({750, 1100}, kind)); }});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // The market and the pay screen are opened through the tab code and not through present(),
        // yet must land on the same stack as one entry.
        ASSERT_EQ(m_main->modalCount(), 1u);
        const auto view = topModal();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), m_main.get());
        const engine::Rect box = view->getWorldBoundingBox();
        // Both checks are needed: a small view could lie inside the screen but off its middle, and
        // an oversized one could be centred but stick out.
        EXPECT_TRUE(inside(box, visible))
            << box.minX() << "," << box.minY() << " to " << box.maxX() << "," << box.maxY();
        EXPECT_NEAR(box.midX(), visible.width / 2, 0.5f);
        EXPECT_NEAR(box.midY(), visible.height / 2, 0.5f);
        // Checked just for views that have such a node; the others skip this step.
        if (auto* close = engine::NodeQuery::findByName(*view, "rewardClose")) {
            EXPECT_TRUE(inside(close->getWorldBoundingBox(), visible)) << "the close button";
        }
        // Empties the stack so that the next case again starts from 0 and can expect 1.
        m_main->dismissAllModelViewCtrl();
    }
}

TEST_F(MainSceneModals, ALowerViewClosesWithOneDismissAfterAViewAboveTookItselfOff)
{
    struct Case {
        const char* name;
        bool freesItself;   // the view above ran its own teardown before leaving
    };
    for (const Case c : {Case{"removed itself", false}, Case{"freed and removed itself", true}}) {
        SCOPED_TRACE(c.name);
        auto lower = screen("lower"), above = screen("above");
        m_main->presenModelViewCtrl(lower);
        m_main->presenModelViewCtrl(above);
        // In the second case the view has already run its own teardown, so the dismiss below must
        // not run it again. In the first case that dismiss is what frees it. The log shows
        // "free:above" once either way.
        if (c.freesItself)
            above->freeCustomData();
        // This takes the view out of the node tree but leaves its stack entry. The single dismiss
        // that follows has to clear that entry and close the lower view too, taking the count from
        // 2 to 0.
        above->removeFromParent();
        m_main->dismissModelViewCtrl();
        EXPECT_EQ(lower->getParent(), nullptr);
        EXPECT_EQ(m_main->modalCount(), 0u);
        EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "free:above"), 1) << "freed once";
        EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "free:lower"), 1);
        m_log->clear();
    }
}

TEST_F(MainSceneModals, ViewsThatCloseThemselvesLeaveNoEntryBehind)
{
    struct Case {
        const char* name;
        std::function<void()> openAndClose;   // over a lower view; what stays above it is closed after
        int above;                            // views left above the lower one
    };
    const Case cases[] = {
        {"the confirmation answers",
         [this] {
             auto confirm = ShowMessage5Ctrl::create(Json{{"type", 7}}, {});
             m_main->presenModelViewCtrl(confirm);
             // One tap on a button must both detach and free the dialog, so no view is left above
             // the lower one and no dismiss is needed for it.
             tap(*confirm->getButtons().front());
             EXPECT_EQ(confirm->getParent(), nullptr);
             EXPECT_TRUE(confirm->isFreed());
         },
         0},
        {"a newer reward list replaces the older",
         [this] {
             auto older = BaseCtrl::create<AwardPopView>(Json{{"type", 2}, {"list", entries(3, 2)}});
             m_main->presenModelViewCtrl(older);
             // Opening the second list closes the first. Two were presented, one stays above the
             // lower view, hence the 1 in this case.
             m_main->presenModelViewCtrl(BaseCtrl::create<AwardPopView>(Json{{"type", 2}, {"list", entries(3, 4)}}));
             EXPECT_EQ(older->getParent(), nullptr);
             EXPECT_TRUE(older->isFreed());
         },
         1},
        {"the pick dialog's reply opens a reward above it",
         [this] {
             auto pick = RewardScreens::makeCustomPopView(
                 Json{{"list", entries(9, 3)}, {"button", {{"btn_event", {{"url", "/x"}}}}}}, false,
                 [this](int, const Json&, std::function<void(const Json&)> done) {
                     // The reward is presented before done() is called, so the pick dialog closes
                     // itself while another view stands above it. It has to take its own entry
                     // out, not the top one.
                     m_main->presenModelViewCtrl(screen("reward"));
                     done(Json());
                 });
             m_main->presenModelViewCtrl(pick);
             tap(*engine::NodeQuery::findByName(*pick, "customPopConfirm"));
             EXPECT_EQ(pick->getParent(), nullptr);
             EXPECT_TRUE(pick->isFreed());
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lower = screen("lower");
        m_main->presenModelViewCtrl(lower);
        c.openAndClose();
        // Closes exactly the views expected to remain above. A stale entry of a self-closed view
        // would upset this count, and the lower view would be closed too early or not by the one
        // dismiss that follows.
        for (int i = 0; i < c.above; ++i)
            m_main->dismissModelViewCtrl();
        ASSERT_EQ(lower->getParent(), m_main.get()) << "the lower view stays open";
        m_main->dismissModelViewCtrl();
        EXPECT_EQ(lower->getParent(), nullptr) << "and one more close takes it";
        EXPECT_EQ(m_main->modalCount(), 0u);
        // The next case must not find this case's reward list recorded as live.
        AppContext::get().live().forget<AwardPopView>();
    }
}

TEST_F(MainSceneModals, PresentingEntersAViewOnceAndAReturnEntersOnlyTheTopOne)
{
    m_main->presenModelViewCtrl(screen("m1"));
    m_main->presenModelViewCtrl(screen("m2"));
    // Presenting m2 over m1 logs nothing for m1: a view is told of its entry when it is presented,
    // not when it is covered.
    EXPECT_EQ(*m_log, (Log{"enter:m1", "enter:m2"}));
    m_log->clear();
    // Covers the main scene with another one and uncovers it again. The zero-length steps let each
    // scene change take effect. On return just the top view, m2, is entered, although m1 is also a
    // child of the scene.
    m_runtime->pushScene(engine::Node::create<engine::Scene>());   // a fight
    m_runtime->step(0);
    m_runtime->popScene();
    m_runtime->step(0);
    EXPECT_EQ(*m_log, (Log{"enter:m2"}));
    m_log->clear();
    m_main->dismissModelViewCtrl();
    EXPECT_EQ(*m_log, (Log{"free:m2"})) << "nothing else is told when a view becomes the top again";
}

}  // namespace

// The fixture's unnamed namespace is closed above, but its name can still be used in this
// translation unit.
TEST_F(MainSceneModals, AViewIsDismissedByIdentityWhereverItStands)
{
    auto bottom = screen("bottom"), middle = screen("middle"), top = screen("top");
    for (const auto& view : {bottom, middle, top})
        m_main->presenModelViewCtrl(view);
    // Passing a view picks it by identity instead of taking the top. The entries above move down
    // by one, so top goes from index 3 to index 2 while bottom stays at 1.
    m_main->dismissModelViewCtrl(middle);
    EXPECT_EQ(m_main->modalCount(), 2u);
    EXPECT_EQ(middle->getParent(), nullptr);
    EXPECT_EQ(m_main->getViewCtrlByIndex(1), bottom);
    EXPECT_EQ(m_main->getViewCtrlByIndex(2), top);
    EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "free:middle"), 1);

    // Already dismissed, or never presented: nothing changes.
    m_main->dismissModelViewCtrl(middle);
    m_main->dismissModelViewCtrl(screen("stranger"));
    m_main->dismissModelViewCtrl(nullptr);
    EXPECT_EQ(m_main->modalCount(), 2u);
    EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "free:middle"), 1) << "freed once";
    EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "free:stranger"), 0);
    m_main->dismissAllModelViewCtrl();
}
