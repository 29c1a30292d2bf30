/*
 * Checks the guild member list from row layout up to server traffic. The two layout tests call
 * static functions of the cell and need no world; the others run a main scene over a fake server.
 * There a test first gets the list on screen, through present() or the hall's button, and stores
 * it in `dialog`, which row() and names() read and which must therefore be set before either is
 * called. Taps then go out as requests, and the tests compare the recorded parameters, the records
 * held and the cells drawn. The long-list fixture swaps in twelve records to test text cutting and
 * scrolling.
 */
#include "app/battle/lineup/EnemyFormationCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/guild/members/GuiMemberCell.h"
#include "app/guild/members/GuiMemberCtrl.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;

// The codes the shown buttons of a row stand for, by place ("" for an empty place).
std::vector<std::string> shownPlaces(const GuiMemberCell& cell)
{
    // An empty place counts as an entry, so the result tells a button in the second place ("",
    // "memberAction2", "") from one in the first.
    std::vector<std::string> names;
    for (const auto& button : cell.buttons())
        names.push_back(button ? button->getName() : "");
    return names;
}

// A single button sits at half the row height (90 of 180). Two buttons take the first two places
// of the three-button layout, and a list of five still gives three places, so a fourth button has
// nowhere to go.
TEST(GuiMemberCellLayout, ListLengthsGiveTheirPlaces)
{
    const engine::Size row{700, 180};
    const std::vector<engine::Vec2> three{{500, 120}, {620, 120}, {620, 60}};
    const struct {
        size_t count;
        std::vector<engine::Vec2> places;
    } cases[]{{0, {}}, {1, {{620, 90}}}, {2, {three[0], three[1]}}, {3, three}, {5, three}};
    for (const auto& c : cases)
        EXPECT_EQ(GuiMemberCell::buttonPlaces(c.count, row), c.places) << c.count << " buttons";
}

// The number runs against the picture: 3 gives picture 1 and the text "2" is read as a number and
// gives picture 2. Values outside that range (7, 0, -1) fall to picture 4, while a missing bg
// gives picture 3, so missing and 0 are different cases.
TEST(GuiMemberCellLayout, BgPicksTheRowPicture)
{
    const struct {
        Json bg;
        const char* picture;
    } cases[]{{3, "uiHome/list_item_bg_1.png"}, {7, "uiHome/list_item_bg_4.png"}, {Json(), "uiHome/list_item_bg_3.png"},
              {0, "uiHome/list_item_bg_4.png"}, {"2", "uiHome/list_item_bg_2.png"}, {-1, "uiHome/list_item_bg_4.png"}};
    for (const auto& c : cases)
        EXPECT_EQ(GuiMemberCell::background(c.bg), c.picture) << c.bg.dump();
}

class GuildMembers : public GuildWorld {
protected:
    explicit GuildMembers(AppHarness::Options options = AppHarness::demoWorld()) : GuildWorld(std::move(options)) {}

    // Opens the home first if the test has not, then presents the list and returns once its
    // records are in. Without args the server is asked for the player's own guild; a mode and gid
    // select another.
    GuiMemberCtrl& present(const Json& args = Json::object())
    {
        if (!main)
            open();
        // Counted before the screen is created, so the wait below is met by this list's request
        // and not by one from an earlier present() in the same test.
        const size_t asked = requestsTo("/guild/member_list");
        main->presenModelViewCtrl(app.context().screens().create(screen::GuiMemberCtrl, {std::nullopt, args}));
        EXPECT_TRUE(waitForRequests("/guild/member_list", asked + 1));
        app.advance(0.2);
        // The modal count serves as the index of the topmost controller, so this fetches the list
        // just presented.
        dialog = std::dynamic_pointer_cast<GuiMemberCtrl>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Null when the table has no member cell at idx, which includes a row scrolled out of view;
    // scroll to a row before reading it.
    [[nodiscard]] GuiMemberCell* row(size_t idx) const
    {
        return dynamic_cast<GuiMemberCell*>(dialog->table()->cellAtIndex(idx));
    }
    // Reads the records the dialog holds, not the drawn cells, so it also covers rows that are off
    // screen.
    [[nodiscard]] std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& record : dialog->list())
            found.push_back(readString(record, "nickname"));
        return found;
    }
    [[nodiscard]] engine::Node* topModal() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
    }

    // Set by present(), or by the test itself when the list is opened from the hall.
    std::shared_ptr<GuiMemberCtrl> dialog;
};

TEST_F(GuildMembers, TheHallsListShowsEachRowItsOwnFieldsAndAConfirmedActionReplacesTheList)
{
    GuildHallCtrl& hall = openHall();
    // Tapping the hall's own button, instead of calling present(), also covers the path from the
    // hall to the list; `dialog` then has to be filled by hand.
    app.tap(*hall.button(114));
    ASSERT_TRUE(waitForRequests("/guild/member_list", 1));
    dialog = std::dynamic_pointer_cast<GuiMemberCtrl>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
    ASSERT_NE(dialog, nullptr) << "the members button presents the list";
    // The player's own guild is asked for without a gid; the list of another guild sends one.
    EXPECT_EQ(apptest::param(app.requests().back(), "gid"), apptest::kNotSent);
    ASSERT_EQ(names(), (std::vector<std::string>{"Rook", "Wren", "Kestrel"}));

    EXPECT_EQ(row(0)->backgroundPicture(), "uiHome/list_item_bg_1.png");
    EXPECT_EQ(row(0)->label("memberTotal")->getString(), "5200");
    EXPECT_EQ(row(0)->label("memberLogin")->getString(), "Online");
    EXPECT_EQ(shownPlaces(*row(0)), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(shownPlaces(*row(1)), (std::vector<std::string>{"memberAction1", "", ""}));
    EXPECT_EQ(row(1)->buttons()[0]->getPosition(), GuiMemberCell::buttonPlaces(1, row(1)->getContentSize())[0]);
    EXPECT_EQ(row(2)->label("memberPower")->getString(), "0") << "no t_atk";
    EXPECT_EQ(row(2)->backgroundPicture(), "uiHome/list_item_bg_3.png") << "no bg";

    // Both waits below count from here: +1 is the tap on the row's button, +2 is the repeat sent
    // by the confirm popup.
    const size_t before = requestsTo("/guild/grade_guild");
    app.tap(*row(1)->buttons()[0]);
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", before + 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "type"), "12");
    EXPECT_EQ(apptest::param(app.requests().back(), "to_uid"), "200003");
    EXPECT_EQ(names().size(), 3u) << "the direct reply changes nothing";

    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr) << "the server's confirm popup";
    app.tap(*confirm);
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", before + 2));
    // The popup repeats the request with sure=1, and it is the reply to this second request that
    // brings the new list.
    EXPECT_EQ(apptest::param(app.requests().back(), "sure"), "1");
    app.advance(0.3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Rook", "Wren"}));
    // The table has to be reloaded with the records; a list of two over a table of three would
    // draw a row that has no record.
    EXPECT_EQ(dialog->table()->numberOfCells(), 2u);
    EXPECT_EQ(shownPlaces(*row(1)), (std::vector<std::string>{"", "", ""})) << "the new record has no button";
}

TEST_F(GuildMembers, FollowUpsActOnlyOnTheMembershipPath)
{
    GuiMemberCtrl& list = present();
    const Json two = Json::array({guildtest::member(1, "A"), guildtest::member(2, "B")});

    // The callback is called directly, so no server reply is involved. The first call carries a
    // valid list under the wrong path, the second has neither data nor path; the three demo
    // records must survive both.
    list.requestFinishAlertCallback({{"list", two}}, "/guild/info");
    list.requestFinishAlertCallback(Json(), "");
    EXPECT_EQ(names().size(), 3u) << "another path, or a failed follow-up";

    list.requestFinishAlertCallback({{"list", two}}, "/guild/grade_guild");
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));
    // On the right path a reply without a list counts as an empty list, so the two records just
    // set are dropped and the table goes to zero rows.
    list.requestFinishAlertCallback(Json::object(), "/guild/grade_guild");
    EXPECT_TRUE(dialog->list().empty()) << "no list empties it";
    EXPECT_EQ(list.table()->numberOfCells(), 0u);
}

TEST_F(GuildMembers, APopupThatAsksAnotherPathLeavesTheList)
{
    GuiMemberCtrl& list = present();
    const size_t info = requestsTo("/guild/info");
    // Type 14 makes the server answer with a popup whose button asks /guild/info instead of
    // repeating the membership request. The request is sent through the list itself so that the
    // follow-up comes back to it.
    list.sendRequest("guild_grade_guild", BaseCtrl::SuccessCallback{}, Json{{"type", 14}, {"to_uid", 200003}});
    ASSERT_TRUE(app.runUntil([&] { return app.findByText("确定") != nullptr; }, hometest::kBound));
    app.tap(*app.findByText("确定"));
    ASSERT_TRUE(waitForRequests("/guild/info", info + 1));
    app.advance(0.3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Rook", "Wren", "Kestrel"}));
}

TEST_F(GuildMembers, AFaceTapOpensTheLineupWithTheRowsRecordThePlayersOwnToo)
{
    present();
    // Row 2 is the player, uid 100001. Its record has no face, yet the default face must still be
    // a button that opens the lineup.
    GuiMemberCell* player = row(2);
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->faceButton(), nullptr) << "a row without face shows the default one";
    const size_t asked = requestsTo("/user/info");
    app.tap(*player->faceButton());
    ASSERT_TRUE(waitForRequests("/user/info", asked + 1));
    EXPECT_NE(dynamic_cast<EnemyFormationCtrl*>(topModal()), nullptr);
    EXPECT_EQ(apptest::param(app.requests().back(), "uid"), "100001");
}

TEST_F(GuildMembers, AnotherGuildsRowsShowGradeNameAndPowerOnly)
{
    // Mode 1 with a gid is the view of a foreign guild: rows have no action buttons, and the total
    // and login labels are not created at all, hence the null checks instead of empty strings.
    present({{"mode", 1}, {"gid", 11}});
    EXPECT_EQ(apptest::param(app.requests().back(), "gid"), "11");
    EXPECT_EQ(dialog->mode(), 1);
    ASSERT_EQ(names(), (std::vector<std::string>{"Storm", "Gale"}));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shownPlaces(*row(i)), (std::vector<std::string>{"", "", ""})) << i;
        EXPECT_EQ(row(i)->label("memberTotal"), nullptr);
        EXPECT_EQ(row(i)->label("memberLogin"), nullptr);
        EXPECT_EQ(row(i)->label("memberGrade")->getString(), i == 0 ? "Leader" : "Member");
    }
    EXPECT_EQ(row(0)->label("memberPower")->getString(), "161000");
    // The same gap reads "0" in the player's own guild list, so the two modes must keep separate
    // defaults.
    EXPECT_EQ(row(1)->label("memberPower")->getString(), "") << "no t_atk: empty";
}

// Twelve members, of whom the second has one button and the fifth a bad key and a good one.
fakeserver::Json longList()
{
    // Uids run from 200101, so the fifth record is 200105, the value the scrolling test expects in
    // its request. Each button is an object with one key, and that key becomes the request's type:
    // {"13": "Demote"} sends type 13.
    fakeserver::Json list = fakeserver::Json::array();
    for (int i = 1; i <= 12; ++i) {
        fakeserver::Json record{{"uid", 200100 + i}, {"nickname", "M" + std::to_string(i)}};
        if (i == 2)
            record["button"] = {{{"12", "Promote"}}};
        if (i == 5)
            record["button"] = {{{"x", "Bad"}}, {{"13", "Demote"}}};
        if (i == 1)
            record["nickname"] = fakeserver::Json::array({"Demo Player"});   // a name that is not text
        if (i == 3) {
            record["nickname"] = std::string(8000, 'W');
            record["grade_name"] = std::string(8000, 'G');
        }
        list.push_back(record);
    }
    return {{"routes", {{{"path", "/guild/member_list"}, {"reply", {{"body", {{"ok", 1}, {"data", {{"list", list}}}}}}}}}}};
}

class GuildMembersLong : public GuildMembers {
protected:
    GuildMembersLong() : GuildMembers(hometest::demoWith(longList())) {}

    // Looks at the visible rows alone, as the others may have no cell. Index 1 is the second
    // record and index 4 the fifth, whose bad first key leaves place one empty without moving the
    // good button up. A cell that kept a button from a row it showed earlier would fail here.
    void checkVisibleRows()
    {
        for (size_t idx : dialog->table()->visibleCellIndices()) {
            const std::vector<std::string> expected = idx == 1   ? std::vector<std::string>{"memberAction1", "", ""}
                                                      : idx == 4 ? std::vector<std::string>{"", "memberAction2", ""}
                                                                 : std::vector<std::string>{"", "", ""};
            EXPECT_EQ(shownPlaces(*row(idx)), expected) << "row " << idx;
        }
    }
};

TEST_F(GuildMembersLong, ALongNameAndGradeAreCutBeforeLayoutAndATableNameShowsAsNone)
{
    present();
    ASSERT_NE(row(0), nullptr);
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(0)->label("memberName")->getString(), "");
    // The ellipsis takes the last of the kNameChars characters, so that many minus one are left of
    // the 8000.
    EXPECT_EQ(row(2)->label("memberName")->getString(), std::string(display::kNameChars - 1, 'W') + "\u2026");
    EXPECT_EQ(row(2)->label("memberGrade")->getString(), std::string(display::kNameChars - 1, 'G') + "\u2026");
    // The width shows that the label was given the cut text; 8000 wide letters would run far past
    // 2000.
    EXPECT_LT(row(2)->label("memberName")->getContentSize().width, 2000) << "laid out cut";
}

TEST_F(GuildMembersLong, RowsScrolledAwayAndBackShowOnlyTheirOwnButtonsAndABadKeyKeepsItsPlaceEmpty)
{
    present();
    ASSERT_EQ(names().size(), 12u);
    checkVisibleRows();
    engine::TableView& table = *dialog->table();
    table.setContentOffset({0, 0});                 // the end of the list
    app.advance(0.1);
    checkVisibleRows();
    // View height minus container height is the offset at the start of the list, the opposite end
    // from y = 0.
    table.setContentOffset({0, table.getViewSize().height - table.getContainerSize().height});
    app.advance(0.1);
    checkVisibleRows();

    // Two rows of 180 further down from the start, which brings the fifth row into view so that
    // its button can be tapped.
    table.setContentOffset({0, table.getViewSize().height - table.getContainerSize().height + 2 * 180});
    app.advance(0.1);
    ASSERT_NE(row(4), nullptr);
    const size_t before = requestsTo("/guild/grade_guild");
    // Index 1, because the place of the bad key at index 0 holds no button.
    app.tap(*row(4)->buttons()[1]);
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", before + 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "type"), "13");
    EXPECT_EQ(apptest::param(app.requests().back(), "to_uid"), "200105");
}

}  // namespace
