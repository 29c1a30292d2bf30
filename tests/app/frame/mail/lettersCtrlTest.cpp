// The mail list against scripted mailboxes: paging through the load-more row,
// empty pages, the claim in place, every `btn` value and the row heights.
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/mail/MessageCell.h"
#include "app/frame/mail/lettersCtrl.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/AppHarness.h"
#include "app/frame/support/SignedClient.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double kBound = 10;
const engine::Size kSize{750, 1100};

using fakeserver::Json;

// An odd mid makes a new mail and an even one does not. The btn is passed as Json so that tests
// can also send text such as "x" or "1".
Json mail(int mid, const Json& btn, const std::string& content = "A short line.")
{
    return {{"mid", mid}, {"title", "Mail " + std::to_string(mid)}, {"time", "2024-01-01"}, {"content", content},
            {"face", {{"type", 9}, {"ico", 1001}, {"sort", 1}}}, {"is_new", mid % 2}, {"btn", btn}};
}

// A null total leaves page_total out of the reply altogether. Pages other than "1" are told apart
// by their page parameter, while the first route carries no such condition.
Json page(const std::string& number, Json list, const Json& total)
{
    Json data{{"list", std::move(list)}, {"info", "Page " + number + " is empty."}};
    if (!total.is_null())
        data["page_total"] = total;
    Json route{{"path", "/message"}, {"reply", {{"body", {{"ok", 1}, {"data", data}}}}}};
    if (number != "1")
        route["params"] = {{"page", number}};
    return route;
}

class LettersCtrlTest : public ::testing::Test {
protected:
    // The scripted routes are part of the options the harness is built from, so they have to
    // arrive through the constructor and cannot be added in a test body.
    explicit LettersCtrlTest(Json routes) : m_app(AppHarness::withCases("mail", Json{{"routes", std::move(routes)}}))
    {
        frametest::signForServer3(m_app);
    }
    // Takes the list out of the running scene first. After this body m_ctrl is released before
    // m_app, because it is declared later.
    ~LettersCtrlTest() override
    {
        m_app.runtime().replaceScene(createScene(engine::Node::create<engine::Node>()));
        m_app.advance(0.1);
    }

    [[nodiscard]] std::vector<fakeserver::Json> requestsTo(const std::string& path) const
    {
        return apptest::requestsTo(m_app, path);
    }
    // The count is the total sent to that path since the test began, not the number of new
    // requests. A request is recorded before its reply has been worked in, hence the extra 0.2
    // afterwards. A failed ASSERT only leaves this helper, and the calling test runs on.
    void waitForRequests(const std::string& path, size_t count)
    {
        ASSERT_TRUE(m_app.runUntil([&] { return requestsTo(path).size() >= count; }, kBound)) << path;
        m_app.advance(0.2);
    }
    std::shared_ptr<lettersCtrl> open()
    {
        m_ctrl = BaseCtrl::create<lettersCtrl>(kSize);
        m_app.runtime().replaceScene(createScene(m_ctrl));
        waitForRequests("/message", 1);
        return m_ctrl;
    }
    [[nodiscard]] engine::TableView& table() const { return *m_ctrl->getTable(); }
    // Gives null for an empty table and when the last row is no load-more row. The cast also turns
    // a missing cell into null, so callers check the result before using it.
    [[nodiscard]] LoadingMoreCell* moreRow() const
    {
        const size_t rows = table().numberOfCells();
        return rows ? dynamic_cast<LoadingMoreCell*>(table().cellAtIndex(rows - 1)) : nullptr;
    }
    // Scrolls the last row into sight and taps it.
    void tapMore()
    {
        table().setContentOffset({0, 0});
        m_app.advance(0.1);
        ASSERT_NE(moreRow(), nullptr);
        // Counted before the tap, so the wait below is for exactly one further request, whatever
        // was sent earlier.
        const size_t before = requestsTo("/message").size();
        m_app.tap(*moreRow()->getButton());
        waitForRequests("/message", before + 1);
    }

    AppHarness m_app;
    std::shared_ptr<lettersCtrl> m_ctrl;
};

class LettersPaging : public LettersCtrlTest {
protected:
    // The pages hold five mails, three mails, and then nothing followed by one mail on the
    // repeated third page. The claim route answers its three requests in order, which the claim
    // test depends on.
    LettersPaging()
        : LettersCtrlTest(Json::array({
              page("1", Json::array({mail(1, 1), mail(2, 1), mail(3, 1), mail(4, 2), mail(5, 2)}), 3),
              page("2", Json::array({mail(6, 0), mail(7, 0), mail(8, 0)}), 3),
              // page 3 is empty the first time, then holds one mail
              Json::parse(R"({"path": "/message", "params": {"page": "3"}, "replies": [
                  {"body": {"ok": 1, "data": {"list": [], "info": "Nothing yet."}}},
                  {"body": {"ok": 1, "data": {"list": [{"mid": 9, "title": "Last", "content": "x", "btn": 0}],
                                              "page_total": 3}}}]})"),
              // a claim, then a failure, then an info that is no mail
              Json{{"path", "/message/get_award"},
                   {"replies", Json::array({Json{{"body", {{"ok", 1}, {"data", {{"info", mail(3, 2, "Claimed.")}}}}}},
                                            Json::parse(R"({"body": {"ok": 0, "msg": {"type": 1, "content": "gone"}}})"),
                                            Json::parse(R"({"body": {"ok": 1, "data": {"info": "not a mail"}}})")})}},
          }))
    {
    }
};

TEST_F(LettersPaging, TheLoadMoreRowFollowsThePageTotalAndAnEmptyPageAsksAgain)
{
    open();
    EXPECT_EQ(m_ctrl->mails().size(), 5u);
    EXPECT_TRUE(m_ctrl->showMorebutton());
    // Five mails plus the load-more row make six rows.
    EXPECT_EQ(table().numberOfCells(), 6u);

    tapMore();
    EXPECT_EQ(apptest::param(requestsTo("/message").back(), "page"), "2");
    EXPECT_EQ(m_ctrl->mails().size(), 8u);
    EXPECT_TRUE(m_ctrl->showMorebutton());
    // the old rows' bottom stands at the view's bottom
    float held = 0;
    for (size_t i = 0; i < 5; ++i)
        held += m_ctrl->cellSizeForTable(table(), i).height;
    // Offsets count from the bottom, so the height of the five old rows minus the new container
    // height puts the fifth mail's lower edge at the view's bottom. If the old rows are shorter
    // than the view, the second term is larger and the table stands at its top instead.
    const float container = table().getContainerSize().height;
    EXPECT_FLOAT_EQ(table().getContentOffset().y, std::max(held - container, table().getViewSize().height - container));

    // An empty page must not count as loaded: the list stays at 8, loadedPages stays at 2 and the
    // load-more row remains, so the next tap can ask for page 3 again.
    tapMore();
    EXPECT_EQ(apptest::param(requestsTo("/message").back(), "page"), "3");
    EXPECT_EQ(m_ctrl->messageLabel()->getString(), "Nothing yet.");
    EXPECT_EQ(m_ctrl->mails().size(), 8u);
    EXPECT_EQ(m_ctrl->paging().loadedPages(), 2);
    EXPECT_TRUE(m_ctrl->showMorebutton());

    // This time page 3 brings one mail, 8 + 1 = 9. With three of three pages loaded the extra row
    // goes, leaving as many rows as mails, and the earlier message is cleared.
    tapMore();
    EXPECT_EQ(apptest::param(requestsTo("/message").back(), "page"), "3") << "the same page again";
    EXPECT_EQ(m_ctrl->messageLabel()->getString(), "");
    EXPECT_EQ(m_ctrl->mails().size(), 9u);
    EXPECT_FALSE(m_ctrl->showMorebutton());
    EXPECT_EQ(table().numberOfCells(), 9u);
}

TEST_F(LettersPaging, AClaimReplacesTheMailInPlaceAndAFailureOrABadInfoChangesNothing)
{
    open();
    // Moves the table off its resting place, so a reload that reset the scroll position would show
    // up in the offset check after the claim.
    table().setContentOffset({0, table().getContentOffset().y + 150});
    m_app.advance(0.1);
    const float offset = table().getContentOffset().y;
    const Json before = m_ctrl->mails();

    // The argument 3 leads to mid 3, which sits at position 2 of the zero-based list. Only that
    // entry may change, so its neighbour and the list size are compared with the copy taken
    // before.
    m_ctrl->buttonClickAtIndex(3);
    waitForRequests("/message/get_award", 1);
    EXPECT_EQ(apptest::param(requestsTo("/message/get_award").back(), "mid"), "3");
    EXPECT_EQ(m_ctrl->mails()[2]["content"], "Claimed.");
    EXPECT_EQ(m_ctrl->mails()[2]["btn"], 2);
    EXPECT_EQ(m_ctrl->mails()[1], before[1]);
    EXPECT_EQ(m_ctrl->mails().size(), before.size());
    EXPECT_FLOAT_EQ(table().getContentOffset().y, offset);

    const Json claimed = m_ctrl->mails();
    // The attempt number doubles as the running total of claim requests, as the successful claim
    // was the first. Attempt 2 is answered with ok 0 and attempt 3 with ok 1 but a text in place
    // of a mail. Both must leave the list as it was.
    for (size_t attempt = 2; attempt <= 3; ++attempt) {
        m_ctrl->buttonClickAtIndex(1);
        waitForRequests("/message/get_award", attempt);
        EXPECT_EQ(m_ctrl->mails(), claimed) << attempt;
    }
}

// A mail whose title is far longer than the row's title line.
Json longTitled(Json mail)
{
    mail["title"] = std::string(8000, 'M');
    return mail;
}

class LettersOnePage : public LettersCtrlTest {
protected:
    // The eight mails carry the btn values 0, 1, 2, 3, 4, 7, "x" and "1" in that order. The null
    // total leaves out page_total, so there must be no load-more row.
    LettersOnePage()
        : LettersCtrlTest(Json::array({page("1",
                                            Json::array({mail(1, 0), mail(2, 1), mail(3, 2), mail(4, 3), mail(5, 4),
                                                         longTitled(mail(6, 7)), mail(7, "x"), mail(8, "1")}),
                                            Json())}))
    {
        // Registers a creator for the arena screen that notes each opening, which lets the test
        // tell a screen change from a claim.
        m_app.context().screens().add(screen::ArenaCtrl, [this](const ScreenRegistry::Request& request) {
            opened.push_back("ArenaCtrl");
            return BaseCtrl::create<PlaceholderScreen>("ArenaCtrl", request.args, request.size);
        });
    }
    std::vector<std::string> opened;
};

TEST_F(LettersOnePage, EachBtnValueGivesItsControlAndNoPageTotalNoMoreRow)
{
    open();
    EXPECT_FALSE(m_ctrl->showMorebutton());
    EXPECT_EQ(table().numberOfCells(), 8u);

    struct Case {
        size_t index;
        std::string control;   // "": none
    };
    // The index counts mails from 1. The values 1, 3, 4, 7 and "1" give a button and 2 gives a
    // plain sprite, while 0 and "x" give nothing.
    const std::vector<Case> cases{{1, ""}, {2, "UIButton"}, {3, "Sprite"}, {4, "UIButton"},
                                  {5, "UIButton"}, {6, ""}, {7, ""}, {8, "UIButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mail " + std::to_string(c.index));
        // the row's top at the view's top, as far as the table scrolls
        const float rowTop = table().offsetFromIndex(c.index - 1).y + m_ctrl->cellSizeForTable(table(), c.index - 1).height;
        table().setContentOffset(
            {0, std::clamp(table().getViewSize().height - rowTop, table().minContainerOffset().y, 0.f)});
        // The cells for the new offset have to be in place before cellAtIndex is asked for one.
        m_app.advance(0.1);
        auto* cell = dynamic_cast<MessageCell*>(table().cellAtIndex(c.index - 1));
        ASSERT_NE(cell, nullptr);
        auto* title = dynamic_cast<engine::Label*>(engine::NodeQuery::findByName(*cell, "mailTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), c.index == 6 ? std::string(display::kNameChars - 1, 'M') + "\u2026"
                                                   : "Mail " + std::to_string(c.index));
        engine::Node* control = cell->getChildByName("mailControl");
        if (c.control.empty()) {
            EXPECT_EQ(control, nullptr);
            continue;
        }
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(std::string(control->className()), c.control);
    }

    // a claim button scrolled out above the table's top takes no tap
    {
        const float rowHeight = m_ctrl->cellSizeForTable(table(), 1).height;
        // The point lies 16 below the middle of the second row, and the offset lifts it 30 above
        // the view's top. In a row 200 high it is 84 above the lower edge, so 54 of the row stay
        // in sight and its cell can still be fetched.
        const float controlY = table().offsetFromIndex(1).y + rowHeight / 2 - 16;
        table().setContentOffset({0, table().getViewSize().height + 30 - controlY});
        m_app.advance(0.1);
        auto* cell = table().cellAtIndex(1);
        ASSERT_NE(cell, nullptr);
        engine::Node* claim = cell->getChildByName("mailControl");
        ASSERT_NE(claim, nullptr);
        // Checks the setup itself: if the button were still inside the table, the absence of a
        // request would say nothing about clipping.
        ASSERT_GT(claim->getWorldBoundingBox().midY(), table().getWorldBoundingBox().maxY());
        m_app.tap(*claim);
        m_app.advance(0.5);
        EXPECT_TRUE(requestsTo("/message/get_award").empty());
    }

    // 1 and "1" claim; 3 opens the arena and sends no claim
    m_ctrl->buttonClickAtIndex(4);
    m_app.advance(0.3);
    EXPECT_EQ(opened, std::vector<std::string>{"ArenaCtrl"});
    EXPECT_TRUE(requestsTo("/message/get_award").empty());
    // The btn of mail 8 is the text "1", which must claim just as the number does. It is the first
    // claim request of this test, so the total to wait for is 1.
    m_ctrl->buttonClickAtIndex(8);
    waitForRequests("/message/get_award", 1);
    EXPECT_EQ(apptest::param(requestsTo("/message/get_award").back(), "mid"), "8");
}

TEST_F(LettersOnePage, AOneLineMailIs200High)
{
    // 200 is the least height, which even empty content gets. The long body repeats a 26-character
    // phrase 20 times, 520 characters, and has to wrap past it.
    EXPECT_FLOAT_EQ(MessageCell::cellHeight("A short line."), 200);
    EXPECT_FLOAT_EQ(MessageCell::cellHeight(""), 200);
    std::string longBody;
    for (int i = 0; i < 20; ++i)
        longBody += "A longer body that wraps. ";
    EXPECT_GT(MessageCell::cellHeight(longBody), 200);
}

}  // namespace
