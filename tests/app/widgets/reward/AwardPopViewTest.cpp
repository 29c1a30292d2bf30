/*
 * Presents the award list dialog on the test frame and checks its rows, panel height, cell
 * contents and title. It also checks that a new list dialog takes the place of the one already
 * open. The current view and award are kept in live state held by the app context and read through
 * static calls, so TearDown forgets that state before the next test.
 */
#include "app/core/AppContext.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/NameFace.h"
#include "app/widgets/reward/AwardPopView.h"
#include "app/widgets/reward/support/RewardWorld.h"
#include "engine/label/Label.h"

using rewardtest::RewardWorld;

namespace {

class AwardPopTest : public RewardWorld {
protected:
    void TearDown() override { AppContext::get().live().forget<AwardPopView>(); }

    std::shared_ptr<AwardPopView> present(size_t count, const Json& title = Json())
    {
        // The title key is left out when no title is given, since a missing title is one of the
        // cases under test.
        Json award{{"type", 2}, {"list", entries(9, count)}};
        if (!title.is_null())
            award["title"] = title;
        auto view = BaseCtrl::create<AwardPopView>(award);
        frame->presenModelViewCtrl(view);
        return view;
    }
};

}  // namespace

TEST_F(AwardPopTest, RowsOfFiveSizeTheTableAndThePanel)
{
    struct Case {
        size_t entries;
        size_t rows;
        float panelHeight;
    };
    // Rows are the entries divided by five, rounded up: 6 gives 2 and 11 gives 3. The panel is 190
    // high up to one row and 260 for both two and three rows.
    for (const Case& c : {Case{0, 0, 190}, Case{1, 1, 190}, Case{5, 1, 190}, Case{6, 2, 260}, Case{11, 3, 260}}) {
        auto view = present(c.entries);
        EXPECT_EQ(view->getItemNumbers(), c.rows) << c.entries;
        EXPECT_EQ(view->tableView()->numberOfCells(), c.rows) << c.entries;
        EXPECT_FLOAT_EQ(view->panel()->getContentSize().height, c.panelHeight) << c.entries;
        frame->dismissModelViewCtrl();
    }
}

TEST_F(AwardPopTest, ARowShowsItsFiveEntriesFromTheLeftInStepsOf133)
{
    auto view = present(7);
    EXPECT_EQ(view->cellSizeForTable(*view->tableView(), 0), (engine::Size{128, 174}));
    auto* second = view->tableView()->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->getChildrenCount(), 2u);              // entries 6 and 7
    // Tags count through the whole list from 0, so the second entry of the second row has 5 + 1 =
    // 6.
    EXPECT_EQ(second->getChildren()[1]->getTag(), 6);
    EXPECT_FLOAT_EQ(second->getChildren()[1]->getPositionX(), 10 + 133);
}

TEST_F(AwardPopTest, TitleFallsBackToTheDefaultText)
{
    EXPECT_EQ(present(1)->titleLabel->getString(), langCN("langCN1001209"));
    EXPECT_EQ(present(1, "got")->titleLabel->getString(), "got");
}

TEST_F(AwardPopTest, OneListDialogAtATime)
{
    auto first = present(3);
    auto second = present(8);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(AwardPopView::moduleView(), second);
    EXPECT_EQ(AwardPopView::moduleAward()["list"].size(), 8u);
    EXPECT_EQ(frame->modalCount(), 1u);
    tapAndSettle(*m_harness.findByName("awardPopOk"));
    EXPECT_EQ(frame->modalCount(), 0u);
    // The test still holds both views, so the null below comes from forgetting the state and not
    // from the views being destroyed.
    AppContext::get().live().forget<AwardPopView>();
    EXPECT_EQ(AwardPopView::moduleView(), nullptr);
    EXPECT_TRUE(AwardPopView::moduleAward().is_null());
}
