/*
 * Checks the guild war's line-up dialog, where members are moved between nine posts and a bench,
 * inspired, and saved. Tests that need exact data create the dialog from a handmade reply, while
 * the others tap the bar's formation button and use what the fake server answers. Edits are read
 * back through savedLineUp(), which turns the dialog's current teams into the string that the save
 * request carries, so one format serves for comparing and for sending. Two derived fixtures change
 * the server's answers: one makes the viewer read-only, the other refuses the save.
 */
#include "app/guild/support/WarWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/frame/support/SignedClient.h"
#include "app/guild/war/GuiFightInspireCtrl.h"
#include "app/guild/war/GuiTeamPosCtrl.h"
#include "app/chat/BarrageCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/LangCN.h"
#include "engine/clip/ScissorClip.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "quillkit/display/DisplayColor.h"
#include "harness/RecordedRequests.h"
#include "quillkit/display/DisplayText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A member with no `t_atk` and no `vip`, and with a buff list that is present but empty. Tests
// that need power, a VIP icon or buffs add them to the reply themselves.
Json member(int uid, const std::string& name)
{
    return {{"uid", uid}, {"name", name}, {"type", 1}, {"ico", 301}, {"sort", 3}, {"war_buff", Json::array()}};
}

// The posts are an object keyed by the post's number as a string, with posts 4 to 9 simply absent,
// while the bench is an array whose order is the order of its tiles. Without `bench` the
// `alternate_list` key is missing altogether, not empty.
Json payload(bool bench = true)
{
    Json reply{{"i_grade", 1}, {"arena_list", {{"1", member(11, "A")}, {"2", member(12, "B")}, {"3", member(13, "C")}}}};
    if (bench)
        reply["alternate_list"] = Json::array({member(21, "M1"), member(22, "M2"), member(23, "M3")});
    return reply;
}

// Tells whether a node is a sprite drawn from the given file. A sprite that could not load its
// picture keeps the path as its missing file, and that is compared first, so the check also works
// where the picture is not installed. Otherwise the texture must be the very object the cache
// holds for the path. A null node or one of another type gives false, because the cast yields
// null.
bool shows(const engine::Node* node, const std::string& path)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite)
        return false;
    if (!sprite->getMissingFile().empty())
        return sprite->getMissingFile() == path;
    return sprite->getTexture() && sprite->getTexture() == engine::ResourceContext::current().textures().get(path);
}

size_t countNamed(engine::Node& within, const std::string& name)
{
    return engine::NodeQuery::findAll(within, [&](const engine::Node& n) { return n.getName() == name; }).size();
}

std::string labelText(engine::Node& within, const std::string& name)
{
    auto* label = dynamic_cast<engine::Label*>(guildtest::findIn(within, name));
    return label ? label->getString() : "<none>";
}

// Keeps the list's order, so comparing the result also checks the order of the bench.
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
    // Field n is the uid found under key "n", and the fields are joined with bars. In the third
    // case post 2 has an entry without a uid and gives 0, while the text uid "x9" of post 9 is
    // passed on unchanged as the last field. A null value instead of an object gives nine zeros.
    const std::vector<Case> cases{
        {"three members", payload()["arena_list"], "11|12|13|0|0|0|0|0|0"},
        {"no posts", Json(), "0|0|0|0|0|0|0|0|0"},
        {"an entry without uid", Json{{"2", {{"name", "X"}}}, {"9", {{"uid", "x9"}}}}, "0|0|0|0|0|0|0|0|x9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(c.teams), c.sort) << c.name;
}

// Offers two ways into the dialog: present() with a reply of the test's choosing, and
// openFromBar() with the server's. Derived fixtures pass other world options through the
// constructor.
class WarFormation : public wartest::WarWorld {
protected:
    explicit WarFormation(AppHarness::Options options = AppHarness::demoWorld()) : WarWorld(std::move(options)) {}
    // `readOnly` is handed over on its own and decides the mode: payload() has the same `i_grade`
    // for both modes. The tests that go through the bar cover how the mode follows from the
    // server's reply.
    GuiTeamPosCtrl& present(const Json& reply, bool readOnly)
    {
        main->presenModelViewCtrl(app.context().screens().create(
            screen::GuiTeamPosCtrl, {std::nullopt, Json{{"reply", reply}, {"readOnly", readOnly}}}));
        app.advance(0.2);
        auto* shown = dynamic_cast<GuiTeamPosCtrl*>(topModal());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // The bar's formation button, in the battle's waiting phase.
    GuiTeamPosCtrl* openFromBar()
    {
        GuiFightBottomCtrl& shown = openBar(wartest::warIndex(11, {{"rpt_state", 1}}));
        tapNamed(*shown.phaseArea(), "formationButton");
        EXPECT_TRUE(waitForRequests("/guild/war_guild_team", 1));
        app.advance(0.3);
        // This is null when another modal or none is on top, so callers assert the pointer before
        // they use it.
        return dynamic_cast<GuiTeamPosCtrl*>(topModal());
    }
};

TEST_F(WarFormation, EditingSwapsPostsAndBringsBenchMembersUp)
{
    // `selected` is the post chosen first and `movePost` the post that the chosen one is then
    // moved to. When `movePost` is 0, `benchPlace` names the bench member to bring up, counted
    // from 1.
    struct Case {
        const char* name;
        int selected;
        int movePost;                               // 0: a bench move instead
        size_t benchPlace;
        std::string sort;
        std::vector<int> bench;
        std::string selectedAfter;
    };
    // In the first case uid 11 goes from post 1 to post 4, leaves 0 behind, and the selection
    // follows it. In the second, 22 fills the empty post 5 and the bench shrinks to two. In the
    // third, 21 takes post 2 and the displaced 12 lands on the bench in the place that 21 left, so
    // the bench keeps its length.
    const std::vector<Case> cases{
        {"post 1 onto empty post 4", 1, 4, 0, "0|12|13|11|0|0|0|0|0", {21, 22, 23}, "4"},
        {"bench member 2 onto empty post 5", 5, 0, 2, "11|12|13|0|22|0|0|0|0", {21, 23}, "5"},
        {"bench member 1 onto post 2", 2, 0, 1, "11|21|13|0|0|0|0|0|0", {12, 22, 23}, "2"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so the edits of one do not reach the next.
        GuiTeamPosCtrl& dialog = present(payload(), false);
        dialog.selectPost(c.selected);
        if (c.movePost)
            dialog.movePost(c.movePost);
        else
            dialog.moveFromBench(c.benchPlace);
        EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(dialog.currentTeams()), c.sort) << c.name;
        EXPECT_EQ(uids(dialog.bench()), c.bench) << c.name;
        EXPECT_EQ(dialog.currentIndex(), c.selectedAfter) << c.name;
        // The bench is numbered again after a move. This matters most in the third case, where the
        // first entry is a member who has just come from a post.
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
    // The bench adds 270 to the height, 1605 against 1335. Read-only mode drops to 1235 although
    // its reply has a bench too, so the mode and not the data decides there that no bench is
    // drawn.
    const std::vector<Case> cases{
        {"edit without bench", payload(false), false, 1335},
        {"edit with bench", payload(), false, 1605},
        {"read-only with bench", payload(), true, 1235},
    };
    for (const Case& c : cases) {
        GuiTeamPosCtrl& dialog = present(c.reply, c.readOnly);
        EXPECT_EQ(dialog.scrollView()->getContainerSize().height, c.height) << c.name;
        // The minimum offset is the top of the content here. A dialog that kept offset 0 would
        // open at its bottom end.
        EXPECT_EQ(dialog.scrollView()->getContentOffset(), dialog.scrollView()->minContainerOffset()) << c.name << ": top";
        EXPECT_EQ(guildtest::findIn(dialog, "saveButton") != nullptr, !c.readOnly) << c.name;
        // 1605 belongs to just one case, the editable one with a bench, so the height serves as
        // the flag for the strip.
        EXPECT_EQ(guildtest::findIn(dialog, "benchStrip") != nullptr, c.height == 1605) << c.name;
        EXPECT_EQ(guildtest::findIn(*dialog.post(2), "moveButton") != nullptr, !c.readOnly) << c.name;
        main->dismissAllModelViewCtrl();
        app.advance(0.3);
    }
}

// From the bar: swap two posts, bring a bench member up, inspire a post, save.
TEST_F(WarFormation, FromTheBarTheLineUpIsEditedInspiredAndSaved)
{
    GuiTeamPosCtrl* dialog = openFromBar();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->readOnly());

    // Post 1 is the selected one when the dialog opens, so the move button on post 2 swaps these
    // two and the selection goes along to post 2.
    tapAndSettle(*guildtest::findIn(*dialog->post(2), "moveButton"));
    EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(dialog->currentTeams()), "200002|200001|200003|0|0|0|0|0|0");
    EXPECT_EQ(dialog->currentIndex(), "2");
    // Tapping a face only selects: the line-up stays as it was, and post 4 becomes the target of
    // the bench move below.
    tapAndSettle(*guildtest::findIn(*dialog->post(4), "faceButton"));
    EXPECT_EQ(dialog->currentIndex(), "4");

    // The bench lies at the content's bottom: scroll down to it, tap, and back to the top.
    engine::ScrollView& scroll = *dialog->scrollView();
    scroll.setContentOffset({0, 0});
    app.advance(0.05);
    // The bench starts as 200004, 200005, 200006. Its first member goes to the selected post 4,
    // which was empty, so nobody comes back in exchange and two are left.
    tapAndSettle(*guildtest::findIn(*guildtest::findIn(*dialog, "bench1"), "moveButton"));
    EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(dialog->currentTeams()), "200002|200001|200003|200004|0|0|0|0|0");
    EXPECT_EQ(uids(dialog->bench()), (std::vector<int>{200005, 200006})) << "the bench closes up";
    scroll.setContentOffset(scroll.minContainerOffset());
    app.advance(0.05);

    // Rook was swapped from post 1 to post 2 above, so finding the buffs here shows that they move
    // with the member and are not tied to the post.
    EXPECT_EQ(countNamed(*dialog->post(2), "postBuff"), 3u) << "Rook's three buffs";
    engine::Node* inspire = guildtest::findIn(*dialog->post(2), "inspireButton");
    ASSERT_NE(inspire, nullptr) << "Rook carries buffs";
    tapAndSettle(*inspire);
    ASSERT_TRUE(waitForRequests("/guild/war_inspire", 1));
    EXPECT_EQ(apptest::param(lastRequest("/guild/war_inspire"), "to_uid"), "200001");
    app.advance(0.2);
    // Both the data and the drawing must go from 3 to 4 buffs while the dialog stays open.
    // Checking one alone would miss a stale picture or a redraw from stale data.
    EXPECT_EQ(dialog->currentTeams()["2"]["war_buff"].size(), 4u) << "the opening reply's buffs";
    EXPECT_EQ(countNamed(*dialog->post(2), "postBuff"), 4u) << "redrawn on the formation";
    // Takes away just the top modal, the one the inspire button opened, so the line-up with its
    // edits must come to light again.
    main->dismissModelViewCtrl();
    app.advance(0.3);
    EXPECT_EQ(topModal(), dialog);

    // The settle time is kept short so that the dialog can be caught still open after the request.
    // The longer advance below then gives it time to close.
    tapAndSettle(*guildtest::findIn(*dialog, "saveButton"), 0.05);
    ASSERT_TRUE(waitForRequests("/guild/war_sweep_position", 1));
    EXPECT_EQ(apptest::param(lastRequest("/guild/war_sweep_position"), "sort"),
              "200002|200001|200003|200004|0|0|0|0|0");
    EXPECT_EQ(topModal(), dialog) << "not at once";
    app.advance(0.4);
    EXPECT_EQ(main->modalCount(), 0u);
}

TEST_F(WarFormation, TheBoardThePostsAndTheBenchDrawTheirPictures)
{
    Json reply = payload();
    // The three statuses are 1, 0 and absent, and all three buffs are expected on the panel, so a
    // buff is drawn whatever its status says.
    reply["arena_list"]["1"]["war_buff"] = Json::array({{{"type", 9}, {"ico", 1}, {"status", 1}},
                                                        {{"type", 9}, {"ico", 2}, {"status", 0}},
                                                        {{"type", 9}, {"ico", 3}}});
    // Post 2 loses the key itself, unlike post 3, which keeps the empty list from member().
    reply["arena_list"]["2"].erase("war_buff");
    reply["arena_list"]["2"]["vip"] = 3;
    reply["arena_list"]["3"]["type"] = 2;
    reply["arena_list"]["3"]["t_atk"] = 777;
    reply["alternate_list"][0]["t_atk"] = 50004;
    reply["alternate_list"][1]["vip"] = 2;
    reply["arena_list"]["2"]["name"] = std::string(8000, 'P');
    reply["alternate_list"][1]["name"] = std::string(8000, 'B');
    GuiTeamPosCtrl& dialog = present(reply, false);
    // The ellipsis takes the place of the last allowed character, so a cut name is kNameChars
    // characters long in all.
    const auto cut = [](char c) { return std::string(display::kNameChars - 1, c) + "\u2026"; };
    EXPECT_EQ(labelText(*dialog.post(1), "postName"), "A");
    EXPECT_EQ(labelText(*dialog.post(2), "postName"), cut('P')) << "a long name is cut to its plate";
    EXPECT_EQ(labelText(*guildtest::findIn(dialog, "bench2"), "benchName"), cut('B')) << "and on the bench";

    // The stage picture fills the board's width inside a clip.
    auto clips = engine::NodeQuery::findAll(dialog, [](const engine::Node& n) { return n.className() == std::string("ScissorClip"); });
    ASSERT_EQ(clips.size(), 1u);
    ASSERT_FALSE(clips[0]->getChildren().empty());
    engine::Node& backdrop = *clips[0]->getChildren().front();
    EXPECT_TRUE(shows(&backdrop, "fight/stage_bg_4.png"));
    // The bounding box includes the sprite's scale, which the content size would not, so this
    // compares the width as drawn.
    EXPECT_FLOAT_EQ(backdrop.getBoundingBox().size.width, dialog.getContentSize().width);

    struct Case {
        int post;
        bool plate;
        int vip;                                    // 0: no icon
        size_t buffs;                               // drawn on the panel
        bool panel, notOnPost;
        std::string power;
    };
    // Post 1 has buffs but no power in the reply, so its line ends in 0. Post 3 has an empty buff
    // list and still gets the panel, whereas post 2, whose list was erased, gets neither the panel
    // nor a power line.
    const std::vector<Case> cases{
        {1, true, 0, 3, true, false, langCN("langCN10046") + "0"},   // a big face; no power given
        {2, true, 3, 0, false, false, "<none>"},                      // no buffs: no panel, no inspire
        {3, true, 0, 0, true, true, langCN("langCN10046") + "777"},  // not a role card
        {4, false, 0, 0, false, true, "<none>"},                      // empty
    };
    for (const Case& c : cases) {
        engine::Node& post = *dialog.post(c.post);
        SCOPED_TRACE("post " + std::to_string(c.post));
        engine::Node* plate = guildtest::findIn(post, "namePlate");
        ASSERT_EQ(plate != nullptr, c.plate);
        if (plate) {
            EXPECT_TRUE(shows(plate, "uiHome/team_sub_title_bug.png"));
            // The plate is 30 wider than the name as shown, so it has to be sized after a long
            // name has been cut.
            EXPECT_FLOAT_EQ(plate->getBoundingBox().size.width,
                            guildtest::findIn(post, "postName")->getContentSize().width + 30);
        }
        engine::Node* vip = guildtest::findIn(post, "vipIcon");
        // The assertion settles whether an icon may be there at all; the block after it then runs
        // just for posts that have one.
        ASSERT_EQ(vip != nullptr, c.vip > 0);
        if (vip) {
            EXPECT_TRUE(shows(vip, "uiIcon/ico_vip" + std::to_string(c.vip) + ".png"));
            EXPECT_FLOAT_EQ(vip->getScale(), 0.8f);
        }
        EXPECT_EQ(guildtest::findIn(post, "buffPanel") != nullptr, c.panel);
        EXPECT_EQ(guildtest::findIn(post, "inspireButton") != nullptr, c.panel);
        EXPECT_EQ(countNamed(post, "postBuff"), c.buffs);
        EXPECT_EQ(labelText(post, "postPower"), c.power);
        const std::string notOnPost = langCN("langCN10047");
        // This caption is found by its text within the face button. The search result being empty
        // is compared with the negated flag, so both a missing and an unwanted caption fail.
        EXPECT_EQ(engine::NodeQuery::findAll(*guildtest::findIn(post, "faceButton"), [&](const engine::Node& n) {
                      return n.dumpText() == notOnPost;
                  }).empty(),
                  !c.notOnPost);
    }
    auto buffs = engine::NodeQuery::findAll(*dialog.post(1), [](const engine::Node& n) { return n.getName() == "postBuff"; });
    ASSERT_EQ(buffs.size(), 3u);
    EXPECT_FLOAT_EQ(buffs[1]->getPositionX() - buffs[0]->getPositionX(), 70);
    EXPECT_FLOAT_EQ(buffs[0]->getPositionY() - buffs[2]->getPositionY(), 60) << "the third on the second line";
    EXPECT_FLOAT_EQ(buffs[0]->getScale(), 0.45f);

    // The bench: its divider 280 above the content's bottom, the caption over it, each member's power line.
    engine::Node* divider = guildtest::findIn(dialog, "benchDivider");
    ASSERT_NE(divider, nullptr);
    EXPECT_TRUE(shows(divider, "uiHome/guide_line.png"));
    EXPECT_FLOAT_EQ(divider->getPositionY(), 280);
    engine::Node* caption = guildtest::findIn(dialog, "benchCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->dumpText(), langCN("langCN10048"));
    EXPECT_GT(caption->getPositionY(), divider->getPositionY());
    struct Member {
        const char* tile;
        std::string power;
        int vip;
    };
    // bench1 has the power 50004 and no VIP level; bench2 is the other way round. Its power label
    // must exist and be empty, unlike a post's line, which shows 0 when no power is given.
    for (const Member& m : {Member{"bench1", "50004", 0}, Member{"bench2", "", 2}}) {
        engine::Node& tile = *guildtest::findIn(dialog, m.tile);
        EXPECT_EQ(labelText(tile, "benchPowerCaption"), langCN("langCN10046")) << m.tile;
        EXPECT_EQ(labelText(tile, "benchPower"), m.power) << m.tile;
        auto* captionLabel = dynamic_cast<engine::Label*>(guildtest::findIn(tile, "benchPowerCaption"));
        auto* powerLabel = dynamic_cast<engine::Label*>(guildtest::findIn(tile, "benchPower"));
        EXPECT_EQ(captionLabel->getColor(), display::nickNameColor(Json(3))) << m.tile;
        EXPECT_EQ(powerLabel->getColor(), (engine::Color3B{255, 255, 255})) << m.tile;
        EXPECT_EQ(guildtest::findIn(tile, "vipIcon") != nullptr, m.vip > 0) << m.tile;
    }
}

TEST_F(WarFormation, OnEnterTheBarrageShowsTheWorldAndTheGuildChannels)
{
    USER_DATA()["guild_id"] = 0;                     // the common hook would drop the guild channel
    present(payload(), false);
    auto* barrage = dynamic_cast<BarrageCtrl*>(main->barrageCtrl());
    ASSERT_NE(barrage, nullptr);
    ASSERT_NE(barrage->leftListData(), nullptr);
    // The whole list is compared, so the order counts too: the world channel first, then the
    // guild's, and nothing else.
    EXPECT_EQ(*barrage->leftListData(), Json::array({{{"chat_type", 1}, {"title", "世界"}},
                                                     {{"chat_type", 7}, {"title", "公会"}, {"subtype", 0}}}));
}

// A member whose `i_grade` is 2 sees the line-up read-only from the bar.
class WarFormationViewer : public WarFormation {
protected:
    WarFormationViewer() : WarFormation(AppHarness::demoWorldWith({wartest::variant("guild-war-team-viewer.json")})) {}
};

TEST_F(WarFormationViewer, TheBarOpensItReadOnlyAndAMemberTapOpensHisLineup)
{
    GuiTeamPosCtrl* dialog = openFromBar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->readOnly());
    EXPECT_EQ(dialog->scrollView()->getContainerSize().height, 1235);
    // Each name is searched for in the whole dialog, so the buttons that belong to single posts
    // are ruled out on all posts at once.
    for (const char* absent : {"saveButton", "cancelButton", "benchStrip", "benchDivider", "selectionFrame",
                               "moveButton", "inspireButton"})
        EXPECT_EQ(guildtest::findIn(*dialog, absent), nullptr) << absent;

    // The empty post is tapped first, while the line-up is still the top modal. The tap on a
    // member puts another dialog over it.
    tapAndSettle(*guildtest::findIn(*dialog->post(5), "faceButton"));
    EXPECT_EQ(topModal(), dialog) << "an empty post does nothing";
    tapAndSettle(*guildtest::findIn(*dialog->post(1), "faceButton"));
    ASSERT_NE(topModal(), dialog);
    EXPECT_STREQ(topModal()->className(), "EnemyFormationCtrl");
    main->dismissAllModelViewCtrl();
    app.advance(0.3);
}

// The server refuses the line-up.
class WarFormationSaveFails : public WarFormation {
protected:
    WarFormationSaveFails() : WarFormation(AppHarness::demoWorldWith({wartest::variant("guild-war-save-failed.json")})) {}
};

TEST_F(WarFormationSaveFails, TheDialogStaysOpenWithTheEditsAndSavesAgainOnTheNextTap)
{
    // The dialog is built from a handmade reply, but the save still goes to the server, whose
    // variant refuses it.
    GuiTeamPosCtrl& dialog = present(payload(), false);
    tapAndSettle(*guildtest::findIn(*dialog.post(3), "moveButton"));
    const std::string edited = "13|12|11|0|0|0|0|0|0";
    // Asserted before saving, so that a later mismatch can be put down to the refusal and not to
    // the edit.
    ASSERT_EQ(GuiTeamPosCtrl::savedLineUp(dialog.currentTeams()), edited);
    tapAndSettle(*guildtest::findIn(dialog, "saveButton"));
    ASSERT_TRUE(waitForRequests("/guild/war_sweep_position", 1));
    app.advance(0.5);
    EXPECT_NE(app.findByText("The line-up can no longer be changed."), nullptr) << "the server's popup";
    ASSERT_TRUE(dialog.isRunning());
    EXPECT_EQ(GuiTeamPosCtrl::savedLineUp(dialog.currentTeams()), edited);
    // Half a second has passed since the tap, and the count must still be one: sending again is
    // left to the user.
    EXPECT_EQ(requestsTo("/guild/war_sweep_position"), 1u) << "nothing retried";

    app.advance(3);                                 // the popup goes
    tapAndSettle(*guildtest::findIn(dialog, "saveButton"));
    ASSERT_TRUE(waitForRequests("/guild/war_sweep_position", 2));
    // The second request must carry the same edits as the first. That shows two things: the
    // refusal did not reset the line-up, and the save button still works after a failed attempt.
    EXPECT_EQ(apptest::param(lastRequest("/guild/war_sweep_position"), "sort"), edited);
    app.advance(0.5);
    EXPECT_TRUE(dialog.isRunning());

    main->dismissAllModelViewCtrl();
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
}

}  // namespace
