/*
 * Drives the server popups end to end: a JSON record goes into the controller's showAlert, and the
 * tests read the resulting nodes, flags and frame calls. The record's type selects a dialog,
 * toast, speaker, banner stack, floating texts or a request view, and a record without one is a
 * dialog. ALERT_SHOW is the shared state that admits one dialog at a time, while gmjling on the
 * controller blocks repeated requests. Timed effects are checked by advancing the runtime in fixed
 * frames.
 */
#include "data/JsonRead.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/core/popups/FloatingTexts.h"
#include "app/core/popups/PopupRequestGuard.h"
#include "app/core/popups/support/PopupWorld.h"
#include "engine/label/Label.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/ui/UIButton.h"

namespace {

using popuptest::PopupWorld;

class ServerPopups : public PopupWorld {
protected:
    // Toasts are AlertView nodes as well, so the class name alone is not enough and the type field
    // sorts them out. The pointers do not own the views and must be fetched again after a dialog
    // has closed.
    [[nodiscard]] std::vector<AlertView*> dialogs() const
    {
        std::vector<AlertView*> found;
        for (auto* node : byClass("AlertView"))
            if (auto* view = static_cast<AlertView*>(node); view->type == AlertView::kDialog)
                found.push_back(view);
        return found;
    }
    // Null until a banner has been shown, because the stack is looked up by its tag among the
    // direct children of the running scene.
    [[nodiscard]] BannerStack* stack() const
    {
        return dynamic_cast<BannerStack*>(m_runtime->getRunningScene()->getChildByTag(BannerStack::kTag));
    }
};

TEST_F(ServerPopups, APopupWithoutTypeIsADialogWithOneConfirmButton)
{
    m_ctrl->showAlert(Json{{"content", "x"}});
    ASSERT_EQ(dialogs().size(), 1u);
    ASSERT_EQ(dialogs()[0]->getButtons().size(), 1u);
    EXPECT_EQ(engine::NodeQuery::findByClass(*dialogs()[0]->getButtons()[0], "Label")->dumpText(), "确定");
    EXPECT_TRUE(ALERT_SHOW());
}

TEST_F(ServerPopups, ADialogWhoseContentIsNotTextIsNotOpened)
{
    // Covers an object, an array, a boolean and null. The flag is checked along with the view,
    // since a flag left set would block the dialogs that follow.
    for (const Json& content : {Json{{"a", Json::array({"1"})}}, Json::array({"x"}), Json(true), Json()}) {
        m_ctrl->showAlert(Json{{"content", content}, {"name", 5}});
        EXPECT_TRUE(dialogs().empty()) << content.dump() << " is no text";
        EXPECT_FALSE(ALERT_SHOW());
    }
    m_ctrl->showAlert(Json{{"content", 42}});
    ASSERT_EQ(dialogs().size(), 1u) << "a number is shown as its text";
    EXPECT_EQ(dialogs()[0]->dumpText(), "42");
}

TEST_F(ServerPopups, AMessageThatIsNotTextShowsNoDumpAndNoNumberCaption)
{
    // Reads the captions in button order, so the comparison also fixes how many buttons there are.
    const auto captions = [](const AlertView& dialog) {
        std::vector<std::string> texts;
        for (const auto& button : dialog.getButtons())
            texts.push_back(engine::NodeQuery::findByClass(*button, "Label")->dumpText());
        return texts;
    };
    m_ctrl->showAlert(Json{{"type", 1}, {"content", Json{{"a", Json::array({"1"})}}}});
    // Here the whole record is an array, not an object, and must produce no view either.
    m_ctrl->showAlert(Json::array({"x"}));
    EXPECT_TRUE(byClass("AlertView").empty()) << "a table is no toast text";

    m_ctrl->showAlert(Json{{"type", 0}, {"content", "real"}, {"name", 5}});
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(captions(*dialogs()[0]), (std::vector<std::string>{"确定"})) << "5 is no caption";
    // The first dialog has to be closed before the next showAlert, since a second dialog does not
    // open while one is up.
    tap(*dialogs()[0]->getButtons()[0]);
    ASSERT_TRUE(dialogs().empty());
    EXPECT_FALSE(ALERT_SHOW());

    m_ctrl->showAlert(Json{{"type", 0}, {"content", "pick"},
                           {"button", Json::array({{{"name", {{"a", 1}}}}, {{"name", "Go"}}})}});
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(captions(*dialogs()[0]), (std::vector<std::string>{"", "Go"})) << "a table caption shows as empty";
}

TEST_F(ServerPopups, OnlyTheFirstOfTwoDialogsOpensWhileToastsAndSpeakersStillShow)
{
    m_ctrl->showAlert(Json{{"type", 0}, {"content", "first"}, {"name", "ok"}});
    m_ctrl->showAlert(Json{{"type", 0}, {"content", "second"}, {"name", "ok"}});
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0]->dumpText(), "first");

    m_ctrl->showAlert(Json{{"type", 1}, {"content", "toast"}});
    m_ctrl->showAlert(Json{{"type", 3}, {"title", "speech"}});
    EXPECT_EQ(byClass("PopMessageView").size(), 1u);
    // The two are the first dialog and the toast; the speaker has a class of its own, and the
    // second dialog was never created.
    EXPECT_EQ(byClass("AlertView").size(), 2u);
}

TEST_F(ServerPopups, ADialogButtonClosesTheDialogThenRunsItsAction)
{
    m_ctrl->showAlert(Json{{"content", "x"},
                           {"button", Json::array({{{"name", "later"}},
                                                   {{"name", "go"}, {"action", 3}, {"url", "https://example.test/d"}}})}});
    ASSERT_EQ(dialogs().size(), 1u);
    ASSERT_EQ(dialogs()[0]->getButtons().size(), 2u);
    // The second button is the one that carries an action; the first has just a name and would
    // open nothing.
    tap(*dialogs()[0]->getButtons()[1]);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_FALSE(ALERT_SHOW());
    EXPECT_EQ(m_opened, (std::vector<std::string>{"https://example.test/d"}));
}

TEST_F(ServerPopups, TheDialogFlagFallsWhenTheDialogLeavesTheSceneWhateverClosedIt)
{
    m_ctrl->showAlert(Json{{"content", "x"}});
    ASSERT_TRUE(ALERT_SHOW());
    m_runtime->step(0.1f);
    // This bypasses the button's handler, so the flag can fall here just through the dialog
    // leaving the scene.
    dialogs()[0]->removeFromParent();   // closed by something other than its button
    m_runtime->step(0.1f);
    EXPECT_FALSE(ALERT_SHOW());
    // A new dialog proves that the flag no longer blocks, beyond its reading as false.
    m_ctrl->showAlert(Json{{"content", "again"}});
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(ServerPopups, ThreeBannerRowsComeApartAndStackUp)
{
    // A row is itself an array of segments, so the content sent below is an array of three such
    // arrays.
    const Json row = Json::array({{{"type", 0}, {"content", "a"}}});
    m_ctrl->showAlert(Json{{"type", 4}, {"content", Json::array({row, row, row})}});
    // (wait, rows shown after it): the rows come at 0, 0.2 and 0.4 s
    const std::vector<std::pair<float, size_t>> timeline{{0.1f, 1}, {0.2f, 2}, {0.2f, 3}};
    // Each wait counts from the check before it, so the checks fall at 0.1, 0.3 and 0.5 s, halfway
    // between the starts of two rows.
    for (const auto& [wait, rows] : timeline) {
        advance(wait);
        ASSERT_NE(stack(), nullptr);
        EXPECT_EQ(stack()->getChildren().size(), rows);
    }
    advance(0.05f);
    const float centre = stack()->getContentSize().height / 2;
    std::vector<float> lifts;
    for (const auto& child : stack()->getChildren())
        lifts.push_back(child->getPosition().y - centre);
    // The children are in order of arrival, so the oldest row is highest. Neighbours are one row
    // height of 76 apart: 3 x 76 = 228, then 152, then 76.
    EXPECT_EQ(lifts, (std::vector<float>{228, 152, 76}));
    EXPECT_EQ(stack()->getLocalZOrder(), BannerStack::kDepth);
    // The controller refers to the stack weakly, hence the lock; it must be the same node that the
    // tag lookup finds.
    EXPECT_EQ(m_ctrl->message3Node.lock().get(), stack());
}

TEST_F(ServerPopups, ABannerRowSkipsUnknownSegmentsAndFallsBackOnABadColour)
{
    const auto row = BannerStack::buildRow(Json::array({{{"type", 0}, {"content", "ab"}, {"color", "zzzzzz"}},
                                                        {{"type", 7}, {"content", "skipped"}},
                                                        {{"type", 0}, {"content", "cd"}, {"color", "ff0000"}}}));
    std::vector<engine::Label*> labels;
    for (const auto& child : row->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            labels.push_back(label);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->dumpText(), "ab");
    // "zzzzzz" is no hex colour, and such a segment is shown in white instead of being dropped.
    EXPECT_EQ(labels[0]->getColor(), engine::Color3B::white());
    EXPECT_EQ(labels[1]->getColor(), (engine::Color3B{255, 0, 0}));
    // The row has a margin of 30 on each side and the widths of the two labels between them; the
    // skipped segment takes no room.
    const float width = 30 + labels[0]->getContentSize().width + labels[1]->getContentSize().width + 30;
    EXPECT_FLOAT_EQ(row->getContentSize().width, width);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 76);
    EXPECT_FLOAT_EQ(labels[1]->getPosition().x, 30 + labels[0]->getContentSize().width);
}

TEST_F(ServerPopups, FloatingTextsStartInTurnAndShowWithABadColour)
{
    m_ctrl->showAlert(Json{{"type", 7},
                           {"pop", Json::array({{{"text", "a"}}, {{"text", "b"}, {"color", "nope"}}, {{"text", "c"}}})}});
    auto texts = byClass("Label");
    ASSERT_EQ(texts.size(), 3u);
    // A bad colour gives black here, whereas a banner segment falls back to white.
    EXPECT_EQ(static_cast<engine::Label*>(texts[1])->getColor(), engine::Color3B::black());
    // (time, how many have begun to show)
    const std::vector<std::pair<float, int>> checks{{0.08f, 0}, {0.13f, 1}, {0.43f, 2}, {0.73f, 3}};
    float now = 0;
    for (const auto& [at, shown] : checks) {
        // The table holds times from the start, while advance takes a duration: the second check
        // moves on by 0.13 - 0.08 = 0.05 s.
        advance(at - now);
        now = at;
        int visible = 0;
        for (auto* text : texts)
            visible += text->getOpacity() > 0 ? 1 : 0;
        EXPECT_EQ(visible, shown) << "at " << at;
    }
    // Texts are numbered from 1, so this is the start of the third one, 0.03 s before the last
    // check above.
    EXPECT_FLOAT_EQ(FloatingTexts::startTime(3), 0.7f);
}

TEST_F(ServerPopups, TheGuardHoldsUntilAfterTheReply)
{
    const Json record{{"url", "no_such_request"}};   // fails at once, as a refused request does
    EXPECT_TRUE(PopupRequestGuard::send(*m_ctrl, record, {}));
    EXPECT_TRUE(m_ctrl->gmjling);
    // The first request has failed already, yet the guard stays up, so a quick second tap is
    // refused even after a failure.
    EXPECT_FALSE(PopupRequestGuard::send(*m_ctrl, record, {}));
    advance(0.25f);
    EXPECT_TRUE(m_ctrl->gmjling);
    // By now 0.35 s have passed since the first send; the guard was still held at 0.25 s and is
    // released in between.
    advance(0.1f);
    EXPECT_FALSE(m_ctrl->gmjling);
    EXPECT_TRUE(PopupRequestGuard::send(*m_ctrl, record, {}));
}

TEST_F(ServerPopups, TheBuyTipAndPickOneViewsRequestThroughTheGuard)
{
    // Set by hand to stand for a guard left over from an earlier view.
    m_ctrl->gmjling = true;
    m_ctrl->showAlert(Json{{"type", 5}, {"content", {{"id", 1}}}});
    EXPECT_FALSE(m_ctrl->gmjling);   // a new view starts unguarded
    ASSERT_TRUE(m_frame->lastViewRequest());
    // Calls the handler that the frame recorded, as the opened view would on a choice; the guard
    // going up shows that the request took that way.
    m_frame->lastViewRequest()(1, Json{{"url", "no_such_request"}}, {});
    EXPECT_TRUE(m_ctrl->gmjling);

    m_ctrl->showAlert(Json{{"type", 9}, {"content", {{"data", "hello"}}}});
    EXPECT_EQ(m_frame->frameCalls().back(),
              (Json{{"call", "setHttpMsgWithText"}, {"value", {{"msg", "hello"}, {"sys", Json::object()}}}}));
}

TEST_F(ServerPopups, RewardsOpenByType)
{
    struct Case {
        Json award;
        const char* screen;   // "" : nothing opens
    };
    // With an empty list, type 1 opens nothing but type 2 still opens its view. A record without a
    // type opens the show screen if its list has an entry, and type 5 opens nothing even with one.
    const std::vector<Case> cases{
        {Json{{"type", 1}, {"list", Json::array()}}, ""},
        {Json{{"list", Json::array({{{"id", 1}}})}}, "AwardShowCtrl"},
        {Json{{"type", 2}, {"list", Json::array()}}, "AwardPopView"},
        {Json{{"type", 5}, {"list", Json::array({1})}}, ""},
    };
    for (const auto& c : cases) {
        const auto before = m_frame->frameCalls().size();
        m_ctrl->showAwardData(c.award);
        const auto& calls = m_frame->frameCalls();
        if (std::string(c.screen).empty()) {
            EXPECT_EQ(calls.size(), before) << c.award.dump();
        } else {
            // An assertion, not an expectation, because calls.back() would otherwise read an older
            // call or an empty list.
            ASSERT_EQ(calls.size(), before + 1) << c.award.dump();
            EXPECT_EQ(readString(calls.back()["value"], "screen"), c.screen);
        }
    }
}

}  // namespace
