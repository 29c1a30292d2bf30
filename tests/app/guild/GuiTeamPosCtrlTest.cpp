/*
 * Checks how the guild war line-up is edited, shown and saved. savedLineUp() is tested on bare
 * JSON first, then serves the other tests as a compact way to read the dialog's posts. The
 * table-driven tests present the dialog with a hand-made reply, while the last one reaches it from
 * the war bar and follows the edits into the save request. Posts and bench places are counted from
 * 1 throughout, and an empty post reads as 0.
 */
#include "app/guild/support/WarWorld.h"
#include "app/frame/support/SignedClient.h"
#include "app/guild/GuiFightInspireCtrl.h"
#include "app/guild/GuiTeamPosCtrl.h"
#include "engine/views/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Json member(int uid, const std::string& name)
{
    return {{"uid", uid}, {"name", name}, {"type", 1}, {"ico", 301}, {"sort", 3}, {"war_buff", Json::array()}};
}

// Posts 1 to 3 are filled, and the other six have no key at all. Without a bench the
// alternate_list key is left out, not sent as an empty array.
Json payload(bool bench = true)
{
    Json reply{{"i_grade", 1}, {"arena_list", {{"1", member(11, "A")}, {"2", member(12, "B")}, {"3", member(13, "C")}}}};
    if (bench)
        reply["alternate_list"] = Json::array({member(21, "M1"), member(22, "M2"), member(23, "M3")});
    return reply;
}

std::vector<int> uids(const Json& list)
{
    std::vector<int> found;
    for (const auto& entry : list)
        found.push_back(readInt(entry, "uid"));
    return found;
}

TEST(GuildWarLineUp, TheSavedLineUpHasNineFieldsWithZeroForEveryPostWithoutAUid)
{
    struct Case {
        const char* name;
        Json teams;
        std::string sort;
    };
    // The last case shows that a uid is copied as text, x9 included, and that an entry with a name
    // but no uid counts as an empty post.
    const std::vector<Case> cases{
        {"three members", payload()["arena_list"], "11|12|13|0|0|0|0|0|0"},
        {"no posts", Json(), "0|0|0|0|0|0|0|0|0"},
        {"an entry without uid", Json{{"2", {{"name", "X"}}}, {"9", {{"uid", "x9"}}}}, "0|0|0|0|0|0|0|0|x9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(c.teams), c.sort) << c.name;
}

class WarFormation : public wartest::WarWorld {
protected:
    // The dialog is created by name through the screen registry, with the reply and the mode
    // packed into one JSON argument. The reference stays good only until the modal is dismissed.
    GuiTeamPosCtrl& present(const Json& reply, bool readOnly)
    {
        main->presenModelViewCtrl(app.context().screens().create(
            "GuiTeamPosCtrl", {std::nullopt, Json{{"reply", reply}, {"readOnly", readOnly}}}));
        app.advance(0.2);
        auto* shown = dynamic_cast<GuiTeamPosCtrl*>(topModal());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
};

TEST_F(WarFormation, EditingSwapsPostsAndBringsBenchMembersUp)
{
    struct Case {
        const char* name;
        int selected;
        int movePost;                               // 0: a bench move instead
        size_t benchPlace;
        std::string sort;
        std::vector<int> bench;
        std::string selectedAfter;
    };
    // In the first case 11 leaves post 1 for the empty post 4 and the selection follows it. In the
    // second, 22 fills the selected post 5 and the bench shrinks to two. In the third, 21 takes
    // post 2 and the displaced 12 gets its place at the front of the bench.
    const std::vector<Case> cases{
        {"post 1 onto empty post 4", 1, 4, 0, "0|12|13|11|0|0|0|0|0", {21, 22, 23}, "4"},
        {"bench member 2 onto empty post 5", 5, 0, 2, "11|12|13|0|22|0|0|0|0", {21, 23}, "5"},
        {"bench member 1 onto post 2", 2, 0, 1, "11|21|13|0|0|0|0|0|0", {12, 22, 23}, "2"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new payload and a new dialog, so no move carries over into the
        // next one.
        GuiTeamPosCtrl& dialog = present(payload(), false);
        dialog.selectPost(c.selected);
        if (c.movePost)
            dialog.movePost(c.movePost);
        else
            dialog.moveFromBench(c.benchPlace);
        EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(dialog.currentTeams()), c.sort) << c.name;
        EXPECT_EQ(uids(dialog.bench()), c.bench) << c.name;
        EXPECT_EQ(dialog.currentIndex(), c.selectedAfter) << c.name;
        // The payload's members have no position, so this value comes from the dialog. In the
        // third case it belongs to 12, who has just joined the bench.
        EXPECT_EQ(readInt(dialog.bench()[0], "position"), 1) << c.name;
        main->dismissAllModelViewCtrl();
        app.advance(0.3);
    }
}

TEST_F(WarFormation, TheModesSetTheContentHeightAndWhatIsShown)
{
    struct Case {
        const char* name;
        Json reply;
        bool readOnly;
        float height;
    };
    // Showing the bench adds 270 to the edit height, from 1335 to 1605. The read-only case has
    // bench members in its reply too, yet is the lowest of the three.
    const std::vector<Case> cases{
        {"edit without bench", payload(false), false, 1335},
        {"edit with bench", payload(), false, 1605},
        {"read-only with bench", payload(), true, 1235},
    };
    for (const Case& c : cases) {
        GuiTeamPosCtrl& dialog = present(c.reply, c.readOnly);
        EXPECT_EQ(dialog.scrollView()->getContainerSize().height, c.height) << c.name;
        EXPECT_EQ(dialog.scrollView()->getContentOffset(), dialog.scrollView()->minContainerOffset()) << c.name << ": top";
        EXPECT_EQ(guildtest::findIn(dialog, "saveButton") != nullptr, !c.readOnly) << c.name;
        // 1605 stands for the one case that shows the strip: the reply needs a bench and the
        // dialog must be editable.
        EXPECT_EQ(guildtest::findIn(dialog, "benchStrip") != nullptr, c.height == 1605) << c.name;
        EXPECT_EQ(guildtest::findIn(*dialog.post(2), "moveButton") != nullptr, !c.readOnly) << c.name;
        main->dismissAllModelViewCtrl();
        app.advance(0.3);
    }
}

// From the bar: swap two posts, bring a bench member up, inspire a post, save.
TEST_F(WarFormation, FromTheBarTheLineUpIsEditedInspiredAndSaved)
{
    GuiFightBottomCtrl& shown = openBar(wartest::warIndex(11, {{"rpt_state", 1}}));
    tapNamed(*shown.phaseArea(), "formationButton");
    ASSERT_TRUE(waitForRequests("/guild/war_guild_team", 1));
    app.advance(0.3);
    auto* dialog = dynamic_cast<GuiTeamPosCtrl*>(topModal());
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->readOnly());

    // The test has selected no post yet, and the button on post 2 swaps it with post 1: the dialog
    // opens with post 1 selected.
    tapAndSettle(*guildtest::findIn(*dialog->post(2), "moveButton"));
    EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(dialog->currentTeams()), "200002|200001|200003|0|0|0|0|0|0");
    EXPECT_EQ(dialog->currentIndex(), "2");
    dialog->selectPost(4);
    dialog->moveFromBench(1);
    EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(dialog->currentTeams()), "200002|200001|200003|200004|0|0|0|0|0");

    // After the swap post 2 holds 200001, which is why the inspire request below must name that
    // uid and not 200002.
    engine::Node* inspire = guildtest::findIn(*dialog->post(2), "inspireButton");
    ASSERT_NE(inspire, nullptr) << "Rook carries buffs";
    tapAndSettle(*inspire);
    ASSERT_TRUE(waitForRequests("/guild/war_inspire", 1));
    EXPECT_EQ(frametest::param(app.requests().back(), "to_uid"), "200001");
    app.advance(0.2);
    EXPECT_EQ(dialog->currentTeams()["2"]["war_buff"].size(), 4u) << "the opening reply's buffs";
    // Closes only the inspire dialog on top; the formation under it must keep its edits for the
    // save.
    main->dismissModelViewCtrl();
    app.advance(0.3);
    EXPECT_EQ(topModal(), dialog);

    // The short settle time leaves the dialog still open when the request is checked; the 0.4 s
    // further down let it close.
    tapAndSettle(*guildtest::findIn(*dialog, "saveButton"), 0.05);
    ASSERT_TRUE(waitForRequests("/guild/war_sweep_position", 1));
    EXPECT_EQ(frametest::param(app.requests().back(), "sort"), "200002|200001|200003|200004|0|0|0|0|0");
    EXPECT_EQ(topModal(), dialog) << "not at once";
    app.advance(0.4);
    EXPECT_EQ(main->modalCount(), 0u);
}

}  // namespace
