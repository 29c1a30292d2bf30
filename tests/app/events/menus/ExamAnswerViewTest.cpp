// The quiz from the daily list's row 17 against the demo world's questions:
// the marks of an answer, the chain of panels run by the list's step callback,
// and the modal stack that holds only the live panel.
#include "app/events/support/DayListWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/frame/TabBarController.h"
#include "app/layout/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using eventtest::kBound;

// The demo world with one answer of /activity/exam replaced.
AppHarness::Options examReply(fakeserver::Json params, fakeserver::Json data)
{
    fakeserver::Json route{{"path", "/activity/exam"}, {"reply", {{"body", {{"ok", 1}, {"data", std::move(data)}}}}}};
    // Null params leave the entry out, which QuizWithoutStep uses to replace the reply to the
    // opening request. The other two worlds name an answer, so the quiz still opens with the demo
    // question and only that answer's reply changes.
    if (!params.is_null())
        route["params"] = std::move(params);
    return eventtest::demoWith({{{"routes", fakeserver::Json::array({route})}}});
}

// Drives the quiz through the daily list, as the list's step callback is what opens each next
// panel. Derived worlds change one reply through the options.
class Quiz : public eventtest::DayListWorld {
protected:
    explicit Quiz(AppHarness::Options options = AppHarness::demoWorld()) : DayListWorld(std::move(options)) {}

    // The first panel, over the `act_exam` answer.
    ExamAnswerView& start()
    {
        openList();
        list->buttonClick(17);
        EXPECT_TRUE(app.runUntil([&] { return topPanel() != nullptr; }, kBound));
        return *topPanel();
    }
    // The 0.3 seconds let the reply arrive but stay inside the pause, so the marks can be read
    // before the panel goes.
    void answer(ExamAnswerView& panel, size_t index)
    {
        ASSERT_LT(index, panel.buttons().size());
        app.tap(*panel.buttons()[index]);
        app.advance(0.3);
    }
    // An index past the last button counts as unmarked, so callers need no range check of their
    // own.
    [[nodiscard]] static bool marked(const ExamAnswerView& panel, size_t index, const char* mark)
    {
        return index < panel.buttons().size() && panel.buttons()[index]->getChildByName(mark) != nullptr;
    }
    // Waits out the answer's pause and the chain's next request.
    void settle() { app.advance(ExamAnswerView::kAnswerDelay + 0.3); }
};

// The result names the right button counted from 0, so 2 is the third one. Tapping it gives a
// single check mark; tapping button 0 adds a failed mark there, while the check mark still goes to
// button 2. Button 1 stays bare in both cases.
TEST_F(Quiz, TheMarksGoByTheResultOfTwo)
{
    struct Case {
        size_t tapped;
        bool topFailed;
    };
    for (const Case c : {Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << "tapped " << c.tapped);
        ExamAnswerView& panel = start();
        ASSERT_EQ(panel.buttons().size(), 3u);
        if (c.tapped == 2) {
            // The speaker rises above the board and leaves the question and the answers clear.
            app.advance(0.5);
            layouttest::LayoutCheck check{app, {}};
            const auto breaches = check.check("quiz");
            EXPECT_TRUE(breaches.empty()) << layouttest::LayoutCheck::describe(breaches);
        }
        answer(panel, c.tapped);
        ASSERT_TRUE(app.runUntil([&] { return marked(panel, 2, "checkedMark"); }, kBound));
        EXPECT_EQ(marked(panel, 0, "failedMark"), c.topFailed);
        EXPECT_FALSE(marked(panel, 1, "checkedMark") || marked(panel, 1, "failedMark"));
        EXPECT_FALSE(marked(panel, 2, "failedMark"));
        EXPECT_FALSE(marked(panel, 0, "checkedMark"));
        clearStacks();
    }
}

// Only answer "0" gets this reply. Its result, 7, lies past the three buttons, and it carries no
// next step.
class QuizResultSeven : public Quiz {
protected:
    QuizResultSeven() : Quiz(examReply({{"answer", "0"}}, {{"result", 7}})) {}
};

// With no button 7 to mark as right, the panel must skip the check mark instead of indexing past
// its buttons, and the missing step must still close it after the pause.
TEST_F(QuizResultSeven, APlacePastTheButtonsMarksTheTappedOneFailedAloneAndTheChainGoesOn)
{
    ExamAnswerView& panel = start();
    answer(panel, 0);
    ASSERT_TRUE(app.runUntil([&] { return marked(panel, 0, "failedMark"); }, kBound));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(marked(panel, i, "checkedMark")) << i;
    settle();
    EXPECT_EQ(main->modalCount(), 0u) << "a reply without a step closes the panel";
}

TEST_F(Quiz, ASecondTapWhileTheAnswerIsPendingDoesNothingAndClosingInThePauseStopsTheChain)
{
    ExamAnswerView& panel = start();
    // The panel is read through a reference after it has left the stack; this owner keeps it alive
    // until the test ends.
    const auto first = panel.shared_from_this();
    answer(panel, 0);
    answer(panel, 1);
    ASSERT_TRUE(app.runUntil([&] { return marked(panel, 2, "checkedMark"); }, kBound));
    EXPECT_EQ(requestsTo("/activity/exam"), 2u) << "the opening request and one answer";
    ASSERT_NE(panel.closeButton(), nullptr);
    // The close comes after the marks but before the pause runs out, so the pending step must
    // notice that its panel is gone.
    tapAndSettle(*panel.closeButton());
    EXPECT_EQ(main->modalCount(), 0u);
    settle();
    EXPECT_EQ(main->modalCount(), 0u) << "no next panel after the close";
    EXPECT_EQ(requestsTo("/activity/exam"), 2u);
}

TEST_F(Quiz, TheChainRunsThroughADialogueRequestAndEndsWithOnlyTheLivePanelOnTheStack)
{
    ExamAnswerView& question = start();
    const auto first = question.shared_from_this();
    answer(question, 2);
    settle();
    ExamAnswerView* dialogue = topPanel();
    ASSERT_NE(dialogue, nullptr);
    // Besides keeping the dialogue alive, this stops a later panel from being created at the same
    // address, which would defeat the pointer comparison below.
    const auto held = dialogue->shared_from_this();
    EXPECT_NE(dialogue, first.get());
    EXPECT_EQ(main->modalCount(), 1u) << "the question panel went by identity under the dialogue";
    EXPECT_TRUE(question.isClosed());
    EXPECT_NE(BaseCtrl::currentCtrl().get(), dialogue) << "a panel never becomes the current controller";
    ASSERT_EQ(dialogue->buttons().size(), 3u);

    // Action 1 without an answer: sent at once, no marks, the reply's step follows.
    const size_t before = requestsTo("/activity/exam");
    // The button is held by its own pointer because the marks are read after the tap, when the
    // panel may already be closing.
    const auto button = dialogue->buttons()[0];
    app.tap(*button);
    ASSERT_TRUE(waitForRequests("/activity/exam", before + 1));
    EXPECT_EQ(button->getChildByName("checkedMark"), nullptr);
    EXPECT_EQ(button->getChildByName("failedMark"), nullptr);
    ASSERT_TRUE(app.runUntil([&] { return topPanel() != dialogue; }, kBound));
    ExamAnswerView* last = topPanel();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(main->modalCount(), 1u);
    EXPECT_EQ(requestsTo("/activity/exam"), before + 1);

    // A button without an action closes the panel.
    ASSERT_EQ(last->buttons().size(), 1u);
    tapAndSettle(*last->buttons()[0]);
    EXPECT_EQ(main->modalCount(), 0u);
}

// The reply to answer "1" carries both a next step, under msg, and a jump, under data with action
// 2 and code 15.
class QuizJump : public Quiz {
protected:
    QuizJump()
        : Quiz(examReply({{"answer", "1"}},
                         {{"result", 1},
                          {"msg", {{"title", {{{"content", "跳转"}}}}, {"button", {{{"title", {{{"content", "好"}}}}}}}}},
                          {"data", {{"action", 2}, {"url", 15}}}}))
    {
    }
};

// Order matters here: the next panel is presented first and the jump's board comes to rest above
// it. The answered panel has to be removed by identity, since by then it is no longer on top.
TEST_F(QuizJump, AnAnswerWithAStepAndAJumpOpensTheStepDropsTheOldPanelAndJumps)
{
    standIns({screen::SanctuaryTreasureCtrl});
    ExamAnswerView& question = start();
    const auto first = question.shared_from_this();
    answer(question, 1);
    settle();
    ASSERT_EQ(main->modalCount(), 2u) << "the next panel and the jump's board; the old panel went";
    // With two modals on the stack, index 1 is the lower one; the board is the top.
    auto* next = dynamic_cast<ExamAnswerView*>(main->getViewCtrlByIndex(1).get());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first.get());
    EXPECT_TRUE(question.isClosed());
    auto* board = dynamic_cast<PlaceholderScreen*>(topModal().get());
    ASSERT_NE(board, nullptr) << "navigation code 15 presented the treasure board";
    EXPECT_EQ(board->screenName(), "SanctuaryTreasureCtrl");
}

// The opening request itself gets an empty data object, so there is no question to build a panel
// from.
class QuizWithoutStep : public Quiz {
protected:
    QuizWithoutStep() : Quiz(examReply(fakeserver::Json(), fakeserver::Json::object())) {}
};

TEST_F(QuizWithoutStep, AnExamAnswerWithoutAStepOpensNothing)
{
    openList();
    list->buttonClick(17);
    ASSERT_TRUE(waitForRequests("/activity/exam", 1));
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
}

}  // namespace
