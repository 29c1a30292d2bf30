/*
 * Checks the list of guild applications: its opening, its rows, accepting and rejecting, and
 * loading further pages. Most tests hand the first page to present() as a payload, so the first
 * /guild/apply_list request they can cause is for page 2; one test goes through the hall, where
 * page 1 is itself a request. answer() and tapMore() act on the dialog as a player would, and
 * names() shows which applicants are left once the replies have landed. Two fixtures change the
 * server's replies, one delaying accepts and one sending an empty page first.
 */
#include "app/guild/members/GuiApplyCell.h"
#include "app/guild/members/GuiShenqing.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;

// Wraps data in the ok envelope of a successful reply. The delay key is written only when it is
// above zero, so a plain reply has none.
fakeserver::Json replyOf(fakeserver::Json data, double delay = 0)
{
    fakeserver::Json reply{{"body", {{"ok", 1}, {"data", std::move(data)}}}};
    if (delay > 0)
        reply["delay"] = delay;
    return reply;
}

class GuildApplications : public GuildWorld {
protected:
    explicit GuildApplications(AppHarness::Options options = AppHarness::demoWorld()) : GuildWorld(std::move(options)) {}

    // The payload is the first page, so no request is needed to fill the list. It can be called
    // again in one test if the earlier dialog is dismissed first.
    GuiShenqing& present(const Json& payload)
    {
        if (!main)
            open();
        dialog = GuiShenqing::create(payload);
        main->presenModelViewCtrl(dialog);
        app.advance(0.2);
        return *dialog;
    }
    // Null for the load-more row as well, because that row is a cell of another type.
    [[nodiscard]] GuiApplyCell* row(size_t idx) const
    {
        return dynamic_cast<GuiApplyCell*>(dialog->table()->cellAtIndex(idx));
    }
    [[nodiscard]] std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& record : dialog->rows())
            found.push_back(readString(record, "nickname"));
        return found;
    }
    // Scrolls to the end first, since the load-more cell has to be on screen to be tapped. Its
    // index is the number of records: with three applicants in rows 0 to 2 it is row 3. The helper
    // fails when the list offers no further page.
    void tapMore()
    {
        dialog->table()->setContentOffset({0, 0});
        app.advance(0.1);
        auto* more = dynamic_cast<LoadingMoreCell*>(dialog->table()->cellAtIndex(dialog->rows().size()));
        ASSERT_NE(more, nullptr) << "the load-more row";
        app.tap(*more->getButton());
    }
    // idx is the row's place at the moment of the tap, so it shifts once an earlier answer has
    // removed a row. Accepting sends type 10 and rejecting type 11.
    void answer(size_t idx, bool accept)
    {
        GuiApplyCell* cell = row(idx);
        ASSERT_NE(cell, nullptr) << "row " << idx;
        app.tap(accept ? *cell->acceptButton() : *cell->rejectButton());
    }

    std::shared_ptr<GuiShenqing> dialog;
};

// Uids count up from firstUid in the order of the names: for Ada, Bo and Cy, Bo is 200021. Tests
// rely on this to tell from to_uid which row was answered.
Json applicants(std::initializer_list<const char*> names, int firstUid = 200020)
{
    Json list = Json::array();
    int uid = firstUid;
    for (const char* name : names)
        list.push_back({{"uid", uid++}, {"nickname", name}, {"t_atk", 1000}});
    return list;
}

TEST_F(GuildApplications, AnEmptyOpeningShowsItsTextOrTheDefault)
{
    // The server's msg is shown only when it is text; the number 5 and a payload without list or
    // msg both give the default line.
    const struct {
        Json payload;
        std::string shown;
    } cases[]{{{{"list", Json::array()}, {"msg", "Nobody yet."}}, "Nobody yet."},
              {{{"list", Json::array()}, {"msg", 5}}, "暂无申请"},
              {Json::object(), "暂无申请"}};
    for (const auto& c : cases) {
        GuiShenqing& list = present(c.payload);
        EXPECT_EQ(list.infoLabel()->getString(), c.shown) << c.payload.dump();
        EXPECT_EQ(list.table()->numberOfCells(), 0u);
        EXPECT_FALSE(dialog->showMorebutton());
        // Takes the dialog away so that the next case does not open on top of it.
        main->dismissAllModelViewCtrl();
        app.advance(0.1);
    }
}

TEST_F(GuildApplications, ARowShowsNamePowerWithAFullWidthColonAndADefaultOfZero)
{
    Json list = applicants({"Ada", "Bo"});
    // Bo loses the power value, and his row must then show 0 instead of an empty label.
    list[1].erase("t_atk");
    present({{"list", list}, {"page_total", 1}});
    EXPECT_EQ(dialog->table()->numberOfCells(), 2u) << "one page of one: no load-more row";
    EXPECT_EQ(row(0)->nameLabel()->getString(), "Ada");
    EXPECT_EQ(row(0)->powerCaption()->getString(), "战力：");
    EXPECT_EQ(row(0)->powerLabel()->getString(), "1000");
    EXPECT_EQ(row(1)->powerLabel()->getString(), "0");
    // Drawing a row writes its place, counted from 1, into the record, so the second record holds
    // 2.
    EXPECT_EQ(readInt(dialog->rows()[1], "idx"), 2) << "written when drawn";
}

TEST_F(GuildApplications, RejectingTheSecondOfThreeLeavesTheFirstAndThirdInOrder)
{
    present({{"list", applicants({"Ada", "Bo", "Cy"})}, {"page_total", 1}});
    const size_t before = requestsTo("/guild/grade_guild");
    // The middle row shows that the right record goes: the request names Bo (200021), and Ada and
    // Cy keep their order.
    answer(1, false);
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", before + 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "type"), "11");
    EXPECT_EQ(apptest::param(app.requests().back(), "to_uid"), "200021");
    app.advance(0.2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ada", "Cy"}));
    // The information line stays blank while applicants remain.
    EXPECT_EQ(dialog->infoLabel()->getString(), "");
}

TEST_F(GuildApplications, AcceptingTheLastShowsTheInformationLine)
{
    present({{"list", applicants({"Ada"})}, {"page_total", 1}});
    answer(0, true);
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "type"), "10");
    app.advance(0.2);
    EXPECT_TRUE(dialog->rows().empty());
    EXPECT_EQ(dialog->infoLabel()->getString(), "No more applications.") << "the reply's msg";
}

// Both answers leave before either reply lands.
fakeserver::Json slowAnswers()
{
    // Matches accepts alone (type 10) and holds each reply back by 0.5, long enough for a second
    // tap.
    return {{"routes",
             {{{"path", "/guild/grade_guild"}, {"params", {{"type", "10"}}}, {"reply", replyOf({{"msg", "ok"}}, 0.5)}}}}};
}

class GuildApplicationsSlow : public GuildApplications {
protected:
    GuildApplicationsSlow() : GuildApplications(hometest::demoWith(slowAnswers())) {}
};

// A reply has to remove its applicant, not the index that was tapped. Once Ada is gone Cy has
// moved from index 2 to 1; removing index 2 then would take Di and leave Bo and Cy.
TEST_F(GuildApplicationsSlow, AcceptingTheFirstAndThirdBeforeEitherReplyRemovesExactlyThose)
{
    present({{"list", applicants({"Ada", "Bo", "Cy", "Di"})}, {"page_total", 1}});
    answer(0, true);
    answer(2, true);
    // Much shorter than the 0.5 delay, so both replies are still on their way and all four rows
    // must stand.
    app.advance(0.05);
    EXPECT_EQ(names().size(), 4u) << "nothing goes before its reply";
    ASSERT_TRUE(app.runUntil([&] { return names().size() == 2; }, hometest::kBound));
    EXPECT_EQ(names(), (std::vector<std::string>{"Bo", "Di"}));
}

TEST_F(GuildApplications, TheHallsApplicationsLoadFurtherPagesAndAnswerRows)
{
    GuildHallCtrl& hall = openHall();
    app.tap(*hall.button(115));
    ASSERT_TRUE(waitForRequests("/guild/apply_list", 1));
    dialog = std::dynamic_pointer_cast<GuiShenqing>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
    ASSERT_NE(dialog, nullptr) << "the applications button presents the list";
    ASSERT_EQ(names(), (std::vector<std::string>{"Wren", "Finch", "Lark"}));
    EXPECT_TRUE(dialog->showMorebutton());

    for (int page : {2, 3}) {
        // Height before the page arrives; the growth from here decides where the table is scrolled
        // to afterwards.
        const float held = dialog->table()->getContainerSize().height;
        // Held before the tap so that page 2 stays pending while the second tap is made; otherwise
        // the reply could land first and that tap would ask for page 3.
        if (page == 2)
            app.holdReplies("/guild/apply_list");
        tapMore();
        ASSERT_TRUE(waitForRequests("/guild/apply_list", static_cast<size_t>(page)));
        if (page == 2) {
            tapMore();   // a second tap inside the pending page
            app.advance(0.3);
            EXPECT_EQ(requestsTo("/guild/apply_list"), 2u) << "the page is asked for once";
            app.releaseReplies("/guild/apply_list");
        }
        EXPECT_EQ(apptest::param(app.requests().back(), "p"), std::to_string(page));
        app.advance(0.2);
        engine::TableView& table = *dialog->table();
        // The wanted offset depends on the growth alone, and the table then limits it to its
        // scroll range, so the expected value is clamped in the same way.
        const float wanted = GuiShenqing::pageOffset(table.getContainerSize().height - held);
        EXPECT_FLOAT_EQ(table.getContentOffset().y,
                        std::clamp(wanted, table.minContainerOffset().y, table.maxContainerOffset().y));
    }
    EXPECT_EQ(GuiShenqing::pageOffset(0), -152);
    EXPECT_EQ(names().size(), 7u);
    EXPECT_FALSE(dialog->showMorebutton()) << "all three pages in";
    EXPECT_EQ(dialog->table()->numberOfCells(), 7u);

    // Back to the start of the list, as Wren and Finch need cells on screen before they can be
    // answered.
    dialog->table()->setContentOffset(dialog->table()->minContainerOffset());
    app.advance(0.1);
    const size_t before = requestsTo("/guild/grade_guild");
    // The lower row is answered first, so Wren stays at index 0 whether or not Finch's row has
    // been removed by then.
    answer(1, false);                                   // Finch
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", before + 1));
    answer(0, true);                                    // Wren
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", before + 2));
    app.advance(0.2);
    const auto requests = app.requests();
    EXPECT_EQ(apptest::param(requests[requests.size() - 2], "to_uid"), "200021");
    EXPECT_EQ(apptest::param(requests.back(), "to_uid"), "200020");
    EXPECT_EQ(names(), (std::vector<std::string>{"Lark", "Heron", "Swift", "Plover", "Crane"}));
}

// Page 2 comes back empty once, then with an applicant.
fakeserver::Json emptyThenFull()
{
    // Both replies report two pages in total, so the load-more row depends on whether page 2 has
    // really delivered rows.
    const fakeserver::Json one{{"list", {{{"uid", 200030}, {"nickname", "Late"}}}}, {"page_total", 2}};
    return {{"routes",
             {{{"path", "/guild/apply_list"},
               {"params", {{"p", "2"}}},
               {"replies", {replyOf({{"list", fakeserver::Json::array()}, {"page_total", 2}}), replyOf(one)}}}}}};
}

class GuildApplicationsEmptyPage : public GuildApplications {
protected:
    GuildApplicationsEmptyPage() : GuildApplications(hometest::demoWith(emptyThenFull())) {}
};

// An empty page must not move the page count on. If it did, the second tap would send p=3, or the
// load-more row would vanish and Late could not be reached.
TEST_F(GuildApplicationsEmptyPage, AnEmptyPageChangesNothingAndTheNextTapAsksForItAgain)
{
    present({{"list", applicants({"Ada"})}, {"page_total", 2}});
    tapMore();
    ASSERT_TRUE(waitForRequests("/guild/apply_list", 1));
    app.advance(0.2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ada"}));
    EXPECT_TRUE(dialog->showMorebutton()) << "the load-more row stays";

    tapMore();
    ASSERT_TRUE(waitForRequests("/guild/apply_list", 2));
    EXPECT_EQ(apptest::param(app.requests().back(), "p"), "2");
    app.advance(0.2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ada", "Late"}));
    EXPECT_FALSE(dialog->showMorebutton());
}

}  // namespace
