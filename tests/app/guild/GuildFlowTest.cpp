/*
 * Plays the guild as a player would, from login through the home screen to the hall, the guild
 * list, the guild's sheet and the war map, and checks both the screens and what the fake server
 * recorded. Requests are counted per path from the start of a test, so a wait names the total
 * expected so far, including the request that opened a dialog. Socket frames are picked by their
 * type number in the same way. enterHall() logs in and openWar() goes on from there, so a test
 * calls just one of them. standAlone() and restore() share the lists of hidden nodes and must be
 * paired.
 */
#include "app/core/AppContext.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "harness/LoggedInWorld.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/guild/joining/EmblemHead.h"
#include "app/guild/joining/EmblemStrip.h"
#include "app/guild/joining/GuiCreateCtrl.h"
#include "app/guild/hall/GuiDonateCtrl.h"
#include "app/guild/war/GuiFightBottomCtrl.h"
#include "app/guild/war/GuiFightCtrl.h"
#include "app/guild/war/GuiFightRoleNode.h"
#include "app/guild/hall/GuiInfoCtrl.h"
#include "app/guild/hall/GuiInfoEdit.h"
#include "app/guild/joining/GuiListCell.h"
#include "app/guild/joining/GuiListCtrl.h"
#include "app/guild/joining/GuiResetHeadCtrl.h"
#include "app/guild/hall/GuiUpgradeCtrl.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/hall/HallFigure.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "app/frame/support/SignedClient.h"
#include "app/guild/support/GuildWorld.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "quillkit/ui/UIButton.h"

#include "app/core/support/PlaceholderScreens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using logintest::kBound;
constexpr double kPushBound = 3000;   // game seconds: the pushes come on the server's clock

// The demo world from the title screen into the guild hall, with the real
// push socket against the fake server.
class GuildFlow : public apptest::LoggedInWorld<> {
protected:
    explicit GuildFlow(AppHarness::Options options = AppHarness::demoWorld()) : LoggedInWorld(std::move(options)) {}

    // Waits on the server's record of one late login line, since pushes arriving in the middle of
    // a test would change the screens under its taps.
    MainScene* login()
    {
        logIn(1, true, 0);
        // The socket's login lines come on the server's clock: let them all land first.
        app.runUntil([&] { return !pushedAfterLogin().empty(); }, kPushBound);
        // The record says only that the server has sent the line; the client still needs time to
        // receive and handle it.
        app.advance(0.5);
        return main;
    }
    // Direction out is the server's side of the socket. The default given to value() lets frames
    // without a body pass as not matching instead of throwing.
    [[nodiscard]] std::vector<fakeserver::Json> pushedAfterLogin() const
    {
        std::vector<fakeserver::Json> found;
        for (const auto& frame : app.frames())
            if (frame["dir"] == "out" && frame.value("body", std::string()).find("Rook again") != std::string::npos)
                found.push_back(frame);
        return found;
    }
    [[nodiscard]] std::vector<fakeserver::Json> sent(int type) const { return apptest::sentFrames(app, type); }
    // Modals are indexed from 1, so the count is also the index of the top one. The bare pointer
    // is good only while that modal stays open.
    [[nodiscard]] engine::Node* topModal() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
    }
    // Counts the figures of type -1 among the hall's direct children, the player's own included;
    // the boss and other figures are left out.
    [[nodiscard]] static size_t members(const GuildHallCtrl& hall)
    {
        size_t count = 0;
        for (const auto& child : hall.getChildren())
            if (auto* figure = dynamic_cast<HallFigure*>(child.get()); figure && figure->type == -1)
                ++count;
        return count;
    }

    // Figures overlap and comments fly over them: the others step aside (hidden, and
    // their tap targets off: an officer's target on the hidden content layer still
    // takes a tap) and the figure stands mid-floor, a panel of it inside the window.
    void standAlone(GuildHallCtrl& hall, HallFigure& figure)
    {
        // The list is started afresh here, so restore() has to run before the next standAlone(),
        // or nodes from the earlier call could stay hidden.
        m_hidden = {hall.content()};
        if (auto* comments = app.findByClass("BarrageCtrl"))
            m_hidden.push_back(comments);
        // Figures hang both on the hall itself and on its content layer, so both are searched.
        for (engine::Node* layer : {static_cast<engine::Node*>(&hall), hall.content()})
            for (const auto& child : layer->getChildren())
                if (auto* other = dynamic_cast<HallFigure*>(child.get()); other && other != &figure) {
                    m_hidden.push_back(other);
                    if (other->tapTarget) {
                        other->tapTarget->setTouchEnabled(false);
                        m_untouchable.push_back(other->tapTarget);
                    }
                }
        for (auto* node : m_hidden)
            node->setVisible(false);
        // A walk still running would carry the figure off the spot set on the next line.
        figure.stopAllActions();
        figure.setPosition(375, 400);
    }
    void restore()
    {
        for (auto* node : m_hidden)
            node->setVisible(true);
        m_hidden.clear();
        // A figure may have left the hall since its target was switched off; the weak pointer then
        // yields nothing and is skipped.
        for (const auto& weak : m_untouchable)
            if (auto target = weak.lock())
                target->setTouchEnabled(true);
        m_untouchable.clear();
    }

    // Signed in, the guild icon tapped twice: the first reply has no guild (the list,
    // closed again), the second one is guild 5's, whose hall is pushed; that second
    // time the player taps again while the reply is pending, and one hall comes.
    std::shared_ptr<GuildHallCtrl> enterHall()
    {
        // A failed login gives an empty pointer, which the tests assert on before they touch the
        // hall.
        if (!login())
            return nullptr;
        HomeCtrl* home = HomeCtrl::live().get();
        app.tap(*home->deskButton(10));
        waitForRequests("/guild/index", 1, 0.2);
        EXPECT_NE(dynamic_cast<GuiListCtrl*>(topModal()), nullptr);
        main->dismissAllModelViewCtrl();
        app.advance(0.2);
        // Taken after the list is closed and before the second visit, so that exactly one pushed
        // screen can be told from two.
        const int depth = TabBarController::live()->depth();
        EXPECT_EQ(app.tapTwiceWhileHeld(*home->deskButton(10), "/guild/index"), 1u)
            << "a tap inside the pending reply asks nothing";
        EXPECT_EQ(TabBarController::live()->depth(), depth + 1) << "one hall";
        return GuildHallCtrl::live();
    }
    // ASSERT_NE returns from this helper only. The calling test goes on, so its own checks must
    // catch a tap that never happened.
    void tapIn(engine::Node& within, const std::string& name)
    {
        engine::Node* node = guildtest::findIn(within, name);
        ASSERT_NE(node, nullptr) << name;
        app.tap(*node);
        app.advance(0.3);
    }
    // The emblem picker asks the same path with is_ico set. Those requests are filtered out, which
    // leaves the updates that the sheet itself sends.
    [[nodiscard]] std::vector<fakeserver::Json> sheetSaves() const
    {
        std::vector<fakeserver::Json> saves;
        for (const auto& request : requestsTo("/guild/update_guild"))
            if (apptest::param(request, "is_ico") == apptest::kNotSent)
                saves.push_back(request);
        return saves;
    }
    GuiInfoCtrl* openSheet(GuildHallCtrl& hall)
    {
        // Tests open the sheet more than once, so the wait is for one request above the present
        // count; a fixed total would be met by an earlier opening.
        const size_t asked = requestCount("/guild/info");
        app.tap(*hall.button(113));
        waitForRequests("/guild/info", asked + 1, 0.2);
        return dynamic_cast<GuiInfoCtrl*>(topModal());
    }
    // Closes the board as a player does, through its own item. The sheet test counts on this close
    // to bring the update request.
    void closeWithItsButton(engine::Node& board)
    {
        engine::Node* close = guildtest::findIn(board, "MenuItemImage", true);
        ASSERT_NE(close, nullptr) << "the board's close item";
        app.tap(*close);
        app.advance(0.3);
    }

    // Bare pointers: the nodes hidden by standAlone() must still exist when restore() shows them
    // again.
    std::vector<engine::Node*> m_hidden;
    std::vector<std::weak_ptr<UIButton>> m_untouchable;
};

TEST_F(GuildFlow, TheGuildIconLeadsIntoTheHallWhereMembersBossDonationAndLevelUpWork)
{
    auto hall = enterHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl(), hall);

    // 51 enters the lobby; its answer (the 52, a join and a leave) settles the floor
    // before anything is tapped.
    ASSERT_TRUE(app.runUntil([&] { return !sent(51).empty(); }, kBound));
    EXPECT_EQ(apptest::frameBody(sent(51).front()).value("commid", fakeserver::Json()), 5);
    ASSERT_TRUE(app.runUntil([&] { return hall->figure(200006) && !hall->figure(200005); }, kPushBound))
        << "the 52, then the 151 and the 152";
    // The wait above needs both the join of 200006 and the leave of 200005. With only one of them
    // handled, this count would be off by one.
    EXPECT_EQ(members(*hall), 6u);
    EXPECT_NE(hall->figure(100001), nullptr) << "the player among them";
    EXPECT_EQ(hall->boss(), nullptr) << "the boss comes only after the level-up";

    // A tap walks the player.
    HallFigure* player = hall->figure(100001);
    const HallSlot target = hall->slots().back();
    // The tap lands 70 above the slot's point, yet the player must end exactly on that point: a
    // tap picks a slot, not a free position.
    app.tap(hall->convertToWorldSpace({target.p.x, target.p.y + 70}));
    app.advance(0.5);
    EXPECT_EQ(player->getPosition(), target.p);

    // Donating 2 with diamonds.
    app.tap(*hall->button(13));
    ASSERT_TRUE(waitForRequests("/guild/contribution", 1, 0.2));
    auto* donate = dynamic_cast<GuiDonateCtrl*>(topModal());
    ASSERT_NE(donate, nullptr);
    // The amount starts at 1, so one tap on plus makes the 2 that the request is checked for.
    app.tap(*donate->contentNode->getChildByName("donatePlus"));
    app.advance(0.2);
    // This is the second request to the path, as opening the dialog was the first. A further tap
    // while the reply is held must not add another.
    EXPECT_EQ(app.tapTwiceWhileHeld(*donate->contentNode->getChildByName("donateDiamond"), "/guild/contribution"), 1u)
        << "one donation for a double tap";
    const auto params = lastTo("/guild/contribution");
    EXPECT_EQ(apptest::param(params, "is_post"), "1");
    EXPECT_EQ(apptest::param(params, "num"), "2");
    EXPECT_EQ(apptest::param(params, "money_consume"), "1");
    EXPECT_EQ(donate->leftLabel()->getString(), "3");
    EXPECT_EQ(donate->diamondsLabel()->getString(), "460");
    EXPECT_EQ(donate->countLabel()->getString(), "2");
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // A confirmed level-up redraws the panels, and the server then sends the boss.
    app.tap(*hall->button(116));
    ASSERT_TRUE(waitForRequests("/guild/levelup", 1, 0.2));
    auto* upgrade = dynamic_cast<GuiUpgradeCtrl*>(topModal());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->panel(0).level->getString(), "3");
    // Three requests make up a level-up: the first opened the dialog, this tap brings the server's
    // confirm popup, and the confirmed one carries sure=1. The level changes from 3 to 4 only
    // after the third.
    app.tap(*upgrade->contentNode->getChildByName("upgradeButton"));
    ASSERT_TRUE(waitForRequests("/guild/levelup", 2, 0.2));
    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr) << "the server's confirm popup";
    app.tap(*confirm);
    ASSERT_TRUE(waitForRequests("/guild/levelup", 3, 0.2));
    EXPECT_EQ(apptest::param(lastTo("/guild/levelup"), "sure"), "1");
    EXPECT_EQ(upgrade->panel(0).level->getString(), "4");
    EXPECT_EQ(upgrade->ownedLabel()->getString(), "200");
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // The boss comes with 160 and walks; its tap presents the room list.
    ASSERT_TRUE(app.runUntil([&] { return hall->boss() != nullptr; }, kPushBound));
    app.advance(5);   // the first walk (at most 10 steps of 0.444 s) is over, the next one 8 s after it began
    EXPECT_TRUE(hall->boss()->getChildByName("bossArrow")->isVisible()) << "it walked";
    // The hall's timer may start its next walk between the press and the release, so a
    // tap that the walk carried away is tried again.
    bool asked = false;
    // The floor is cleared again for each try, because the boss may have walked on. The loop ends
    // with the first request, and restore() runs whether or not the tap landed.
    for (int attempt = 0; attempt < 4 && !asked; ++attempt) {
        standAlone(*hall, *hall->boss());
        app.tap(*hall->boss()->tapTarget);
        asked = waitForRequests("/guild/boss_list", 1, 0.2);
        restore();
    }
    ASSERT_TRUE(asked);
    EXPECT_NE(dynamic_cast<GuiBossCtrl*>(topModal()), nullptr);
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // A member's panel: the lineup, then the fight.
    standAlone(*hall, *hall->figure(200002));
    // The floor stays cleared until the restore() after the panel has closed, so other figures
    // cannot take the taps in between.
    app.tap(*hall->figure(200002)->tapTarget);
    app.advance(0.2);
    ASSERT_NE(hall->userPanel(), nullptr);
    ASSERT_NE(app.findByName("panelLineup"), nullptr);
    app.tap(*app.findByName("panelLineup"));
    ASSERT_TRUE(waitForRequests("/user/info", 1, 0.2));
    app.advance(0.3);
    EXPECT_EQ(apptest::param(lastTo("/user/info"), "uid"), "200002");
    ASSERT_NE(topModal(), nullptr);
    // Compares the text of the class names, which spares a cast to the formation's type.
    EXPECT_STREQ(topModal()->className(), "EnemyFormationCtrl");
    main->dismissAllModelViewCtrl();
    app.advance(0.2);
    ASSERT_NE(app.findByName("panelFight"), nullptr) << "the panel stays open after the lineup";
    app.tap(*app.findByName("panelFight"));
    ASSERT_TRUE(waitForRequests("/fight/combat", 1, 0.2));
    EXPECT_EQ(apptest::param(lastTo("/fight/combat"), "ruid"), "200002");
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, kBound))
        << "the member's fight plays";
    // The fight plays in a scene of its own, so it is popped from the runtime and not dismissed
    // like a modal.
    app.runtime().popScene();
    app.advance(0.3);
    // A tap outside the panel is expected to close it.
    app.tap(engine::Vec2{375, 900});
    app.advance(0.2);
    EXPECT_EQ(hall->userPanel(), nullptr);
    restore();
    main->dismissAllModelViewCtrl();
    // Drops whatever the fight left above the hall. The limit on popCount() ends the loop even if
    // the hall never comes out on top.
    while (TabBarController::getTopCtrl() != hall && TabBarController::popCount() > 2) {
        TabBarController::popCtrl();
        app.advance(0.3);
    }

    // Back returns home; a socket restart then sends no 51.
    app.tap(*hall->getChildByName("hallBack"));
    app.advance(0.5);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), HomeCtrl::live().get());
    // Frames recorded before the restart stay in the record, so both counts are taken first and
    // compared afterwards.
    const size_t lobbies = sent(51).size();
    const size_t logins = sent(1).size();
    app.server().pushServer().control({.closeAll = true});
    ASSERT_TRUE(app.runUntil([&] { return sent(1).size() > logins; }, 3000)) << "the socket logs in again";
    // The login has already been seen; the extra two seconds give an unwanted 51 time to arrive
    // before the count is compared.
    app.advance(2);
    EXPECT_EQ(sent(51).size(), lobbies);

    // A popup's navigation code 81 presents the donation.
    main->executeAction({{"action", 2}, {"url", 81}});
    // The third request to this path: the first opened the dialog from the hall and the second was
    // the donation.
    ASSERT_TRUE(waitForRequests("/guild/contribution", 3, 0.2));
    EXPECT_NE(dynamic_cast<GuiDonateCtrl*>(topModal()), nullptr);
}

TEST_F(GuildFlow, APlayerWithoutAGuildPagesSearchesAppliesAndFoundsOneLandingInItsHall)
{
    ASSERT_NE(login(), nullptr);
    app.tap(*HomeCtrl::live()->deskButton(10));
    ASSERT_TRUE(waitForRequests("/guild/index", 1, 0.2));
    ASSERT_TRUE(waitForRequests("/guild/guild_list", 1, 0.2));
    auto* list = dynamic_cast<GuiListCtrl*>(topModal());
    ASSERT_NE(list, nullptr) << "no guild yet: the list";

    // Page 2 comes empty at first and is asked for again; then page 3.
    for (size_t asked = 2; asked <= 4; ++asked) {
        // Opening the list made request 1, so these taps make 2 to 4. An empty page does not move
        // the page number on, which is why 2 is asked for twice before 3.
        guildtest::tapLoadMore(app, *list);
        ASSERT_TRUE(waitForRequests("/guild/guild_list", asked, 0.2));
    }
    std::vector<std::string> pages;
    for (const auto& request : requestsTo("/guild/guild_list"))
        pages.push_back(apptest::param(request, "p"));
    EXPECT_EQ(pages, (std::vector<std::string>{apptest::kNotSent, "2", "2", "3"}));
    EXPECT_EQ(list->rows().size(), 11u);

    list->searchBox()->setText("Azure");
    tapIn(*list, "guildSearch");
    ASSERT_TRUE(waitForRequests("/guild/find_guild", 1, 0.2));
    EXPECT_EQ(apptest::param(lastTo("/guild/find_guild"), "name"), "Azure");
    // The search result replaces the eleven rows loaded before, so the match is at index 0.
    ASSERT_EQ(list->rows().size(), 1u);
    auto* found = dynamic_cast<GuiListCell*>(list->table()->cellAtIndex(0));
    ASSERT_NE(found, nullptr);
    app.tap(*found->rightNode());
    ASSERT_TRUE(waitForRequests("/guild/apply_guild", 1, 0.2));
    EXPECT_EQ(apptest::param(lastTo("/guild/apply_guild"), "gid"), "31");
    // The cell is looked up again because the reply may have redrawn the row, and the pointer from
    // before the tap may no longer be the one shown.
    found = dynamic_cast<GuiListCell*>(list->table()->cellAtIndex(0));
    ASSERT_NE(found, nullptr);
    ASSERT_NE(found->rightNode(), nullptr);
    EXPECT_EQ(found->rightNode()->getName(), "guildApplied") << "the stamp shows";

    // Founding with the third emblem lands in the new hall, which enters its lobby.
    tapIn(*list, "guildCreate");
    // The first request to this path only fetches the form with its emblems and cost; the founding
    // itself is the second, sent with join=1.
    ASSERT_TRUE(waitForRequests("/guild/create_guild", 1, 0.2));
    auto* create = dynamic_cast<GuiCreateCtrl*>(topModal());
    ASSERT_NE(create, nullptr);
    app.tap(*create->nameBox());
    app.typeText("Night Owls");
    app.tap(*create->strip()->icons()[2]->tapArea());
    app.advance(0.1);
    tapIn(*create, "emblemConfirm");
    ASSERT_TRUE(waitForRequests("/guild/create_guild", 2, 0.2));
    const auto founding = lastTo("/guild/create_guild");
    EXPECT_EQ(apptest::param(founding, "join"), "1");
    EXPECT_EQ(apptest::param(founding, "ico"), "3");
    EXPECT_EQ(apptest::param(founding, "name"), "Night Owls");
    // The first index reply had no guild and led to the list. After the founding the index is
    // asked again, and this time it opens the hall.
    ASSERT_TRUE(waitForRequests("/guild/index", 2, 0.2));
    app.advance(0.3);
    auto hall = GuildHallCtrl::live();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl(), hall);
    EXPECT_EQ(main->modalCount(), 0u) << "the list is gone";
    ASSERT_TRUE(app.runUntil([&] { return !sent(51).empty(); }, kBound));
    EXPECT_EQ(apptest::frameBody(sent(51).front()).value("commid", fakeserver::Json()), 5);
}

TEST_F(GuildFlow, TheSheetSavesItsEditsOnceRedrawsTheHallsEmblemAndLeavingReturnsHome)
{
    auto hall = enterHall();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return hall->figure(200006) && !hall->figure(200005); }, kPushBound));

    // The notice edited, the sheet closed: one update with all three fields.
    GuiInfoCtrl* sheet = openSheet(*hall);
    ASSERT_NE(sheet, nullptr);
    tapIn(*sheet, "infoNoticeEdit");
    auto* editor = dynamic_cast<GuiInfoEdit*>(topModal());
    ASSERT_NE(editor, nullptr);
    // The editor takes the keyboard without a tap and adds to the text already there, so the typed
    // part begins with a space.
    app.typeText(" Bring potions.");
    tapIn(*editor, "infoEditDone");
    EXPECT_EQ(sheet->noticeLabel()->getString(), "Guild boss at eight. Bring potions.");
    closeWithItsButton(*sheet);
    ASSERT_TRUE(app.runUntil([&] { return !sheetSaves().empty(); }, kBound));
    // Waits a little longer before counting, so that a second save sent by the same close would be
    // noticed.
    app.advance(0.3);
    ASSERT_EQ(sheetSaves().size(), 1u);
    EXPECT_EQ(apptest::param(sheetSaves().back(), "notice"), "Guild boss at eight. Bring potions.");
    EXPECT_EQ(apptest::param(sheetSaves().back(), "kouhao"), "");
    EXPECT_EQ(apptest::param(sheetSaves().back(), "ico"), "3");

    // Another emblem redraws the hall's emblem.
    auto emblem = [&]() -> std::weak_ptr<engine::Node> {
        // The result is a weak pointer so that the test does not keep the old emblem alive. The
        // emblem drawn later has the same tag, and only the old node's expiry shows that it was
        // replaced.
        for (const auto& child : hall->content()->getChildren())
            if (child->getTag() == GuildHallCtrl::kEmblemUid)
                return child;
        return {};
    };
    const auto before = emblem();
    ASSERT_NE(before.lock(), nullptr);
    sheet = openSheet(*hall);
    ASSERT_NE(sheet, nullptr);
    tapIn(*sheet, "infoEmblem");
    // The second request to this path is the picker fetching its emblems. It carries is_ico, so
    // sheetSaves() still counts one.
    ASSERT_TRUE(waitForRequests("/guild/update_guild", 2, 0.2));
    auto* picker = dynamic_cast<GuiResetHeadCtrl*>(topModal());
    ASSERT_NE(picker, nullptr);
    app.tap(*picker->strip()->icons()[5]->tapArea());
    app.advance(0.1);
    tapIn(*picker, "emblemConfirm");
    closeWithItsButton(*sheet);
    // Two things must come true: the sheet's second save has gone out, and the emblem node from
    // before is destroyed.
    ASSERT_TRUE(app.runUntil([&] { return sheetSaves().size() == 2 && before.expired(); }, kBound));
    EXPECT_EQ(apptest::param(sheetSaves().back(), "ico"), "6");
    EXPECT_NE(emblem().lock(), nullptr) << "drawn again";

    // An edit followed by leaving through the confirm popup returns home and saves nothing.
    sheet = openSheet(*hall);
    ASSERT_NE(sheet, nullptr);
    tapIn(*sheet, "infoSloganEdit");
    app.typeText("Gone");
    ASSERT_NE(dynamic_cast<GuiInfoEdit*>(topModal()), nullptr);
    tapIn(*topModal(), "infoEditDone");
    tapIn(*sheet, "infoLeave");
    // The first request brings the confirm popup, and the tap on its button sends the second,
    // which is the actual leaving.
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", 1, 0.2));
    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr) << "the server's confirm popup";
    app.tap(*confirm);
    ASSERT_TRUE(waitForRequests("/guild/grade_guild", 2, 0.2));
    app.advance(0.5);
    EXPECT_EQ(GuildHallCtrl::live(), nullptr);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), HomeCtrl::live().get());
    // The slogan edit was still unsaved when the guild was left. This second gives a late update
    // time to show up, and the count must stay at the two earlier saves.
    app.advance(1);
    EXPECT_EQ(sheetSaves().size(), 2u) << "no update after leaving";
}

// ---- the guild war

// The war map opened from the hall's war button, as the demo world's index gives it.
class GuildWarFlow : public GuildFlow {
protected:
    explicit GuildWarFlow(AppHarness::Options options = AppHarness::demoWorld()) : GuildFlow(std::move(options))
    {
        // The screens reached from the war map open as placeholders, so the tests check which one
        // was asked for and with what arguments, not its contents.
        apptest::openAsPlaceholders(app.context().screens(), {screen::GuiFightResult, screen::GuiBidHistoryCtrl, screen::GuiTeamPosCtrl,
                                                              screen::GuiFightInspireCtrl});
    }

    // The map is a pushed screen and not a modal, so it is taken from the top of the tab bar's
    // stack. The result is null if the hall or the map did not come.
    GuiFightCtrl* openWar()
    {
        auto hall = enterHall();
        if (!hall)
            return nullptr;
        app.tap(*hall->button(16));
        waitForRequests("/guild/war_index", 1, 0.2);
        app.advance(0.3);
        return dynamic_cast<GuiFightCtrl*>(TabBarController::getTopCtrl().get());
    }
    [[nodiscard]] static std::string textIn(engine::Node* within, const std::string& name)
    {
        auto* label = within ? dynamic_cast<engine::Label*>(guildtest::findIn(*within, name)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    [[nodiscard]] PlaceholderScreen* placeholder() const { return dynamic_cast<PlaceholderScreen*>(topModal()); }
    void closeModals()
    {
        main->dismissAllModelViewCtrl();
        app.advance(0.3);
    }
};

TEST_F(GuildWarFlow, TheBiddingWarFollowsItsPushesRaisesReachesItsScreensAndLeavesWithTheLogout)
{
    GuiFightCtrl* map = openWar();
    ASSERT_NE(map, nullptr) << "the war button pushes the map";
    GuiFightBottomCtrl* bar = map->bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->data().state, 11);
    EXPECT_NE(bar->phaseArea()->getChildByName("signButton"), nullptr) << "guild 5 bids";

    // The index reply's pushes: a shorter list, guild 5's challenge fought and lost, the
    // king's defence and then a new king.
    ASSERT_TRUE(app.runUntil([&] { return map->king() && textIn(map->king(), "guildName") == "Jade Wolves"; },
                             kPushBound));
    // The new king is the last of these pushes, so once its name shows, the earlier ones can be
    // checked without waiting again.
    GuiFightRoleNode* own = map->place(0);
    EXPECT_EQ(textIn(own, "guildName"), "Azure Tide");
    EXPECT_EQ(textIn(own, "biddingMoneyText"), "x250");
    EXPECT_EQ(own->shownStatus(), 3);
    EXPECT_TRUE(own->picture()->isGrey());
    for (int i = 1; i < GuiFightCtrl::kPlaces; ++i)
        EXPECT_EQ(map->place(i)->type(), 2) << "place " << i + 1 << " emptied by the shorter list";
    EXPECT_EQ(textIn(bar->zhiboNode(), "zhiboTitle"), "新教皇");
    // The pushed reports stand clear of the bidding countdown, each on its own lines.
    ASSERT_NE(bar->cdNode(), nullptr);
    const engine::Rect countdown = bar->cdNode()->getWorldBoundingBox();
    for (const char* line : {"zhiboTitle", "zhiboText"})
        EXPECT_FALSE(guildtest::findIn(*bar->zhiboNode(), line)->getWorldBoundingBox().intersectsRect(countdown)) << line;

    // A raise: the bid from the reply, the float of the index's raise over the guild.
    app.tap(*bar->phaseArea()->getChildByName("signButton"));
    ASSERT_TRUE(waitForRequests("/guild/war_auction", 1, 0.2));
    EXPECT_EQ(bar->signMoney()->getString(), "x250");
    EXPECT_EQ(textIn(own, "priceText"), "+50");

    // The links: the king's members (a recording stand-in until the member list lands),
    // a challenger's formation, the bid log, the inspiration and the player's formation.
    std::vector<Json> members;
    // This registration keeps the arguments of each opening in the test's own vector, captured by
    // reference, so the screen may be opened only while this test runs.
    app.context().screens().add(screen::GuiMemberCtrl, [&members](const ScreenRegistry::Request& request) {
        members.push_back(request.args);
        return std::static_pointer_cast<engine::Node>(
            BaseCtrl::create<PlaceholderScreen>("GuiMemberCtrl", request.args, request.size));
    });
    app.tap(*map->king()->link());
    app.advance(0.3);
    ASSERT_EQ(members.size(), 1u);
    // The king is guild 11, and its gid goes along so that the list shows that guild's members.
    EXPECT_EQ(members[0], (Json{{"mode", 1}, {"gid", 11}}));
    ASSERT_NE(placeholder(), nullptr);
    closeModals();

    app.tap(*own->link());
    // Here the formation is asked for with a gid and opens read-only. The bar's own button further
    // down uses the same path without a gid and opens it for editing.
    ASSERT_TRUE(waitForRequests("/guild/war_guild_team", 1, 0.2));
    EXPECT_EQ(apptest::param(lastTo("/guild/war_guild_team"), "gid"), "5");
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->screenName(), "GuiTeamPosCtrl");
    EXPECT_EQ(placeholder()->args()["readOnly"], true);
    closeModals();

    app.tap(*bar->phaseArea()->getChildByName("bidLogLink"));
    ASSERT_TRUE(waitForRequests("/guild/war_auction_log", 1, 0.2));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->screenName(), "GuiBidHistoryCtrl");
    closeModals();

    app.tap(*bar->phaseArea()->getChildByName("inspireButton"));
    app.advance(0.3);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->screenName(), "GuiFightInspireCtrl");
    EXPECT_EQ(placeholder()->args()["target"]["gid"], 5);
    closeModals();

    app.tap(*bar->phaseArea()->getChildByName("formationButton"));
    ASSERT_TRUE(waitForRequests("/guild/war_guild_team", 2, 0.2));
    EXPECT_EQ(apptest::param(lastTo("/guild/war_guild_team"), "gid"), apptest::kNotSent);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->args()["readOnly"], false);
    closeModals();

    // A socket restart: after the accept the map asks for the index again.
    const size_t indexes = requestCount("/guild/war_index");
    // Logins and index requests add up over the whole test, so the restart is recognised by growth
    // over these counts.
    const size_t logins = sent(1).size();
    app.server().pushServer().control({.closeAll = true});
    ASSERT_TRUE(app.runUntil([&] { return sent(1).size() > logins; }, kPushBound)) << "the socket logs in again";
    ASSERT_TRUE(waitForRequests("/guild/war_index", indexes + 1, 0.2));

    // Back sends the war logout once and returns to the hall.
    EXPECT_TRUE(sent(53).empty());
    app.tap(*map->getChildByName("warBack"));
    ASSERT_TRUE(app.runUntil([&] { return !sent(53).empty(); }, kBound));
    // Leaves time for a second logout to appear before the frames are counted; exactly one may be
    // sent.
    app.advance(0.5);
    EXPECT_EQ(sent(53).size(), 1u);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), GuildHallCtrl::live().get());
}

class GuildWarSignUp : public GuildWarFlow {
protected:
    // The options are built before any base class exists, so variant() has to be static.
    GuildWarSignUp() : GuildWarFlow(AppHarness::demoWorldWith({variant()})) {}
    // Reads the sign-up case from the fake server's own files; the case is then added to the demo
    // world.
    static fakeserver::Json variant()
    {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/variants/guild-war-signup.json");
        return fakeserver::Json::parse(in);
    }
};

TEST_F(GuildWarSignUp, SigningUpSwitchesTheBarToTheSignedUpLineWithoutANewIndex)
{
    GuiFightCtrl* map = openWar();
    ASSERT_NE(map, nullptr);
    GuiFightBottomCtrl* bar = map->bar();
    EXPECT_EQ(textIn(bar->phaseArea(), "signMoney"), "x100");
    app.tap(*bar->phaseArea()->getChildByName("signButton"));
    ASSERT_TRUE(waitForRequests("/guild/war_report", 1, 0.2));
    EXPECT_EQ(textIn(bar->phaseArea(), "signedUpText"), "已报名");
    EXPECT_EQ(bar->phaseArea()->getChildByName("signButton"), nullptr);
    // The single index request is the one that opened the map, so the signed-up line was drawn
    // from the war_report reply alone.
    EXPECT_EQ(requestCount("/guild/war_index"), 1u);
}

}  // namespace
