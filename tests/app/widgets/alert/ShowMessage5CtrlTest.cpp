/*
 * Checks the two-button message dialog: its captions, the answer each button gives and how it
 * leaves the modal stack. Each round presents a new dialog through the frame, taps one side and
 * reads the answer caught by the callback. The title test only builds dialogs and searches their
 * text.
 */
#include "app/widgets/alert/ShowMessage5Ctrl.h"

#include "app/core/FrameServices.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/support/WithTestApp.h"
#include "engine/core/NodeQuery.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/WidgetFixture.h"

#include <string>

namespace {

using ShowMessage5CtrlTest = apptest::WithTestApp<WidgetFixture>;

std::string captionOf(const UIButton& button)
{
    const auto* label = engine::NodeQuery::findByClass(const_cast<UIButton&>(button), "Label");
    return label ? label->dumpText() : "<none>";
}

TEST_F(ShowMessage5CtrlTest, AnswersWithTheTypeTimesOneOrTwo)
{
    struct Case {
        int type;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {6, "langCN1001329", "langCN1001330"},
        {7, "langCN1001014", "langCN1001033"},
        {5, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        for (int side = 0; side < 2; ++side) {
            Json answer;
            auto ctrl = ShowMessage5Ctrl::create(Json{{"type", c.type}, {"content", Json::array()}},
                                                 [&](const Json& given) { answer = given; });
            AppContext::get().frame().presenModelViewCtrl(ctrl);
            const auto& buttons = ctrl->getButtons();
            ASSERT_EQ(buttons.size(), 2u);
            EXPECT_EQ(captionOf(*buttons[0]), c.left ? langCN(c.left) : "") << c.type;
            EXPECT_EQ(captionOf(*buttons[1]), c.right ? langCN(c.right) : "") << c.type;
            EXPECT_LT(buttons[0]->getPositionX(), buttons[1]->getPositionX());
            h().tap(*buttons[static_cast<size_t>(side)]);
            h().advance(0.2);
            // The left button answers with the type itself and the right one with its double: type
            // 7 gives 7 or 14.
            EXPECT_EQ(answer, (Json{{"type", c.type * (side + 1)}})) << c.type;
            EXPECT_EQ(ctrl->getParent(), nullptr) << "answering dismisses it through the modal stack";
            EXPECT_TRUE(ctrl->isFreed());
            // Index 1 is the first modal, so null here means the stack is empty again before the
            // next round.
            EXPECT_EQ(AppContext::get().frame().getViewCtrlByIndex(1), nullptr);
        }
    }
}

TEST_F(ShowMessage5CtrlTest, TitleFallsBackToItsDefault)
{
    // The record has no title, so the default text must appear; the second dialog's own title
    // replaces it.
    auto ctrl = ShowMessage5Ctrl::create(Json{{"type", 6}}, {});
    EXPECT_NE(engine::NodeQuery::findByText(*ctrl, langCN("langCN1001171")), nullptr);
    auto titled = ShowMessage5Ctrl::create(Json{{"type", 6}, {"title", "Reset?"}}, {});
    EXPECT_NE(engine::NodeQuery::findByText(*titled, "Reset?"), nullptr);
}

}  // namespace
