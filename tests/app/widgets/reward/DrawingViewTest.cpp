/*
 * Checks the drawing view, which shows a speech and a row of drafts and ends on a tap. A tap away
 * from the drafts closes only this view, while a tap on a draft also closes the modal view beneath
 * and opens the forge on that draft. The view is presented either modally over another view or in
 * a scene pushed on the stack, and it ignores taps until it has entered.
 */
#include "app/core/AppScene.h"
#include "app/widgets/reward/DrawingView.h"
#include "app/widgets/reward/support/RewardWorld.h"
#include "engine/core/Runtime.h"
#include "quillkit/ui/UIButton.h"

using rewardtest::RewardWorld;

namespace {

class DrawingTest : public RewardWorld {
protected:
    static Json drawing()
    {
        // The icos run from 700 to 703, so the ico passed on tells which draft was tapped: button
        // 1 carries 701.
        Json drafts = Json::array();
        for (int i = 0; i < 4; ++i)
            drafts.push_back({{"type", 5}, {"ico", 700 + i}, {"status", i == 0 ? 1 : 0}});
        return {{"face", {{"type", 1}, {"ico", 12}}},
                {"title", Json::array({{{"content", "hello "}}, {{"content", "smith"}, {"color", "ff0000"}}})},
                {"list", {{"sort", 2}, {"title", "set"}, {"list", drafts}}}};
    }

    // A modal view beneath, then the drawing on top of it.
    std::shared_ptr<DrawingView> presentOverAnother()
    {
        // The plain view beneath tells the two ways of closing apart: one modal view is left when
        // only the drawing closes, none when both do.
        frame->presenModelViewCtrl(BaseCtrl::create<BaseCtrl>());
        auto view = BaseCtrl::create<DrawingView>(drawing(), false, 0);
        frame->presenModelViewCtrl(view);
        return view;
    }
};

}  // namespace

TEST_F(DrawingTest, ReadsTheSpeechSegmentsAndBuildsTheDraftRow)
{
    auto view = presentOverAnother();
    ASSERT_EQ(view->record().title.size(), 2u);
    EXPECT_EQ(*view->record().title[0].content, "hello ");
    EXPECT_EQ(view->record().title[1].color, (engine::Color3B{255, 0, 0}));
    ASSERT_EQ(view->draftButtons().size(), 4u);
    EXPECT_EQ(view->draftButtons()[2]->data.value("ico", 0), 702);
    EXPECT_TRUE(view->isLoaded());
}

TEST_F(DrawingTest, ATapAwayFromTheDraftsClosesOnlyTheDrawing)
{
    auto view = presentOverAnother();
    tapAndSettle(engine::Vec2{10, 10});
    EXPECT_EQ(frame->modalCount(), 1u);
    EXPECT_EQ(frame->openedFeature, 0);
}

TEST_F(DrawingTest, ADraftTapOpensTheForgeOnThatDraftAndClosesTheView)
{
    auto view = presentOverAnother();
    tapAndSettle(*view->draftButtons()[1]);
    EXPECT_EQ(frame->selectedTab, DrawingView::kHomeTab);
    EXPECT_EQ(frame->openedFeature, DrawingView::kForgeFeature);
    EXPECT_EQ(frame->openedWith.value("ico", 0), 701);
    EXPECT_EQ(frame->modalCount(), 0u);
    EXPECT_EQ(view->getParent(), nullptr);
}

TEST_F(DrawingTest, ADraftTapAfterAFightReturnsToTheMainSceneWithTheForge)
{
    engine::Scene* mainScene = m_harness.scene();
    auto view = BaseCtrl::create<DrawingView>(drawing(), true, 1);
    m_harness.runtime().pushScene(createScene(view));
    tapAndSettle(*view->draftButtons()[3]);
    EXPECT_EQ(m_harness.scene(), mainScene);
    EXPECT_EQ(frame->openedWith.value("ico", 0), 703);
}

TEST_F(DrawingTest, TapsBeforeTheViewEnteredAreIgnored)
{
    // Created for a scene of its own but never attached, so it has not loaded. A close would pop a
    // scene, which the stack depth would show.
    auto view = BaseCtrl::create<DrawingView>(drawing(), true, 0);
    EXPECT_FALSE(view->isLoaded());
    const size_t depth = m_harness.runtime().getSceneStackDepth();
    view->onScreenTap();
    EXPECT_EQ(m_harness.runtime().getSceneStackDepth(), depth);
}
