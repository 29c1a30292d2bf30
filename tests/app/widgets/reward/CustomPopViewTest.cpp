/*
 * Checks the pick dialog, in which the player chooses one entry of a list and confirms. The
 * fixture presents it with a callback that records the event sent and then calls done, which lets
 * the dialog close. Confirming adds the ico of the picked entry to the event's parm as item_id; in
 * the read-only form picks are ignored and confirming only closes.
 */
#include "app/widgets/reward/CustomPopView.h"
#include "app/widgets/reward/support/RewardWorld.h"
#include "quillkit/display/CellButton.h"

#include <optional>
#include <vector>

using rewardtest::RewardWorld;

namespace {

class CustomPopTest : public RewardWorld {
protected:
    static Json message(const Json& event)
    {
        // btn_event is left out when event is null, which gives the case of a button without an
        // event.
        Json button{{"btn_name", "pick"}};
        if (!event.is_null())
            button["btn_event"] = event;
        return {{"type", 6}, {"title", Json::array({{{"content", "choose"}}})}, {"list", entries(9, 7)},
                {"button", button}};
    }

    std::shared_ptr<CustomPopView> present(const Json& event, bool readOnly = false)
    {
        // The read-only form gets an empty callback, so confirming there must not depend on one.
        auto view = BaseCtrl::create<CustomPopView>(
            message(event),
            readOnly ? CustomPopView::ConfirmCallback{}
                     : [this](int index, const Json& sent, std::function<void()> done) {
                           EXPECT_EQ(index, 0);
                           events.push_back(sent);
                           done();
                       },
            readOnly);
        frame->presenModelViewCtrl(view);
        return view;
    }

    // How many check marks show, in the cells in sight.
    size_t visibleChecks() const
    {
        size_t count = 0;
        m_harness.scene()->forEachInDrawOrder([&count](engine::Node& node) {
            if (node.getName() == "customPopCheck" && node.isVisible())
                ++count;
        });
        return count;
    }

    std::vector<Json> events;
};

}  // namespace

TEST_F(CustomPopTest, ConfirmSendsThePickedIcoAsItemId)
{
    const Json withParm{{"url", "/bag/use"}, {"parm", {{"id", 5}}}};
    const Json withoutParm{{"url", "/bag/use"}};
    struct Case {
        Json event;
        std::vector<size_t> picks;
        Json expected;
    };
    // The icos of the entries run from 1000 upwards, so index 1 sends 1001 and index 6 sends 1006.
    // An existing parm keeps its id beside item_id, and a missing one is created.
    const Case cases[] = {
        {withParm, {}, withParm},                                                        // nothing picked: unchanged
        {withParm, {1}, {{"url", "/bag/use"}, {"parm", {{"id", 5}, {"item_id", 1001}}}}},
        {withParm, {0, 6}, {{"url", "/bag/use"}, {"parm", {{"id", 5}, {"item_id", 1006}}}}},   // the later pick
        {withoutParm, {2}, {{"url", "/bag/use"}, {"parm", {{"item_id", 1002}}}}},
        {Json(), {3}, {{"parm", {{"item_id", 1003}}}}},                                  // no event at all
    };
    for (const Case& c : cases) {
        events.clear();
        auto view = present(c.event);
        for (const size_t index : c.picks)
            view->pick(index);
        // Two picks must still leave one mark: choosing entry 6 clears the mark on entry 0.
        EXPECT_EQ(visibleChecks(), c.picks.empty() ? 0u : 1u);
        view->confirm();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], c.expected);
        EXPECT_EQ(frame->modalCount(), 0u);
    }
}

TEST_F(CustomPopTest, TappingAnEntryPicksIt)
{
    auto view = present(Json{{"url", "/x"}});
    auto* cell = view->tableview()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // A cell's children stand in entry order, so child 2 of the first row is entry 2.
    tapAndSettle(*cell->getChildren()[2]);
    EXPECT_EQ(view->pickedIndex(), std::optional<size_t>(2));
    EXPECT_EQ(visibleChecks(), 1u);
}

TEST_F(CustomPopTest, PreviewPicksNothingAndConfirmOnlyCloses)
{
    auto view = present(Json{{"url", "/x"}}, true);
    view->pick(1);
    EXPECT_FALSE(view->pickedIndex());
    tapAndSettle(*view->confirmButton()->button);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(frame->modalCount(), 0u);
}

TEST_F(CustomPopTest, AMissingButtonGivesTheDefaultCaption)
{
    // The dialog is created but not presented, as its message can already be read then. The
    // missing title also gives one segment.
    auto view = BaseCtrl::create<CustomPopView>(Json{{"list", entries(9, 1)}});
    EXPECT_EQ(view->message().button.value("btn_name", ""), CustomPopMessage::kDefaultCaption);
    ASSERT_EQ(view->message().title.size(), 1u);
}
