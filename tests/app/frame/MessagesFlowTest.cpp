// The demo world through the real login to the settings and the mail, on the
// real main scene, modal stack and tab stack: the switches, the gift code and
// the binding, the invite panel and the promoter page, logout to the title
// screen; three pages of mail, a claim with its award, the arena from a mail;
// and the notice board of the login screen.
#include "app/core/AppContext.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/GameState.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/mail/AnnouncementView.h"
#include "app/frame/mail/FriendSharedCtrl.h"
#include "app/frame/mail/WritePostView.h"
#include "app/frame/mail/lettersCtrl.h"
#include "app/frame/settings/setupCtrl.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "app/widgets/board/TextField.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/input/EditBox.h"
#include "engine/input/TextInput.h"
#include "engine/views/TableView.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/ToolkitAudio.h"
#include "quillkit/ui/UIButton.h"

#include "app/frame/support/SignedClient.h"
#include "harness/LoggedInWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using logintest::kBound;

// Runs the app from its login screen with a counting audio backend, and adds two tap helpers that
// let time pass so that the press has taken effect when they return.
class MessagesFlow : public apptest::LoggedInWorld<> {
protected:
    // The backend is moved into the installed engine, which owns it. The plain pointer kept here
    // serves to read call counts while that engine stays installed.
    MessagesFlow()
    {
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend)));
    }
    // This body runs before the base destructor, so the toolkit's audio engine is already gone
    // when the app itself is destroyed.
    ~MessagesFlow() override { ToolkitAudio::install(nullptr); }

    // The node has to lie on the screen, as the tap goes to its place there; callers scroll the
    // table first. A missing node ends this helper and records a failure, but the calling test
    // goes on.
    void tapNamed(const std::string& name)
    {
        engine::Node* node = app.findByName(name);
        ASSERT_NE(node, nullptr) << name;
        app.tap(*node);
        app.advance(0.4);
    }
    // Closes the top modal view by its own close item.
    void closeModal()
    {
        // The count is also the index of the top view, since modal positions start at 1. It is
        // kept to check afterwards that exactly one view has gone.
        const int count = static_cast<int>(main->modalCount());
        ASSERT_GT(count, 0);
        engine::Node* close = engine::NodeQuery::findByClass(*main->getViewCtrlByIndex(count), "MenuItemImage");
        ASSERT_NE(close, nullptr);
        app.tap(*close);
        app.advance(0.4);
        EXPECT_EQ(static_cast<int>(main->modalCount()), count - 1);
    }

    engine::FakeAudioBackend* audio = nullptr;
};

TEST_F(MessagesFlow, FromTheGearThroughEverySettingToLogout)
{
    ASSERT_NE(logIn(), nullptr);
    USER_DATA()["v_level"] = 20;   // the demo player is above the binding's limit
    app.tap(*HomeCtrl::live()->gearButton());
    app.advance(0.5);
    app.tap(*HomeCtrl::setupButton());
    ASSERT_TRUE(app.runUntil([] { return setupCtrl::live() != nullptr; }, kBound));
    app.advance(0.3);
    // The pointer stays good for as long as the settings screen is open, so it must not be used
    // after the logout further down.
    auto* table = setupCtrl::live()->getTable();
    auto& store = app.context().store();

    // the four switches, from the top of the row
    table->setContentOffset(table->minContainerOffset());
    // The table's minimum offset shows its top and {0, 0} its bottom. The short wait after a
    // change of offset lets the cells settle before a control is looked up and tapped.
    app.advance(0.1);
    const int stops = audio->callCount("stopMusic");
    tapNamed("musicSwitch");
    // The switch stores 2 for off and 1 for on. The fallback of 0 is neither, so a value that was
    // not written fails both checks.
    EXPECT_EQ(store.getInteger("music_on", 0), 2);
    EXPECT_GT(audio->callCount("stopMusic"), stops);
    const int plays = audio->callCount("playMusic");
    tapNamed("musicSwitch");
    EXPECT_EQ(store.getInteger("music_on", 0), 1);
    // Exactly one start is expected when the music comes back on, while for turning it off it is
    // enough that the stop count rises.
    EXPECT_EQ(audio->callCount("playMusic"), plays + 1);
    const int silences = audio->callCount("stopAllChannels");
    tapNamed("soundSwitch");
    EXPECT_EQ(store.getInteger("sound_on", 0), 2);
    EXPECT_GT(audio->callCount("stopAllChannels"), silences);
    tapNamed("bossPushSwitch");
    tapNamed("examPushSwitch");
    // The fallback is true, so false can come just from a value the switch has stored.
    EXPECT_FALSE(store.getBool("wordBossPush_on", true));
    EXPECT_FALSE(store.getBool("examPush_on", true));

    // the gift code; its award arrives through the pipeline
    setupCtrl::giftField()->setString("GIFT 7&8");
    tapNamed("giftButton");
    ASSERT_TRUE(waitForRequests("/main/get_gift", 1));
    // The code holds a space and an ampersand, two characters with a meaning in a query string. It
    // has to arrive as one unchanged parameter.
    EXPECT_EQ(apptest::param(lastTo("/main/get_gift"), "cardno"), "GIFT 7&8");
    // The award comes in some time after the request is seen, so it is given two seconds and then
    // closed, whatever number of modals it has opened. The next steps count on an empty stack.
    app.advance(2);
    main->dismissAllModelViewCtrl();
    app.advance(0.3);

    // the invite panel, with its code and lines, and the promoter page
    table->setContentOffset({0, table->minContainerOffset().y + 500});
    app.advance(0.1);
    tapNamed("inviteButton");
    ASSERT_TRUE(waitForRequests("/main/promoterinvite", 1));
    auto* panel = dynamic_cast<FriendSharedCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->numberOfCellsInTableView(*panel->getTable()), 2u);
    EXPECT_NE(app.findByText("DEMO7Q2"), nullptr);
    EXPECT_GT(panel->cellSizeForTable(*panel->getTable(), 1).height, FriendSharedCtrl::kEmptyCommentsHeight - 120);
    closeModal();
    tapNamed("promoterButton");
    auto* page = dynamic_cast<WritePostView*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->page(), nullptr) << "the desktop frames no page";
    closeModal();

    // the binding, then logout, from the bottom of the row
    table->setContentOffset({0, 0});
    app.advance(0.1);
    setupCtrl::live()->bindBox()->setText("INV&42");
    tapNamed("bindButton");
    ASSERT_TRUE(waitForRequests("/main/bindpromoter", 1));
    // The same check as for the gift code: the ampersand must not split the parameter.
    EXPECT_EQ(apptest::param(lastTo("/main/bindpromoter"), "invite_code"), "INV&42");
    EXPECT_EQ(setupCtrl::live()->bindBox()->getText(), "INV&42") << "the box is kept";
    main->dismissAllModelViewCtrl();
    app.advance(0.3);

    // A weak pointer, so the test can see the scene being freed without keeping it alive itself.
    std::weak_ptr<engine::Node> liveMain = main->shared_from_this();
    tapNamed("logoutButton");
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("UpdateApp") != nullptr; }, kBound));
    app.advance(0.5);
    EXPECT_TRUE(liveMain.expired()) << "the main scene is freed";
    // The scene has been destroyed, so the fixture's plain pointer is cleared and nothing later
    // can follow it.
    main = nullptr;
    // neither a foreground event nor a guide merge reaches a freed listener
    engine::Runtime::instance()->applicationWillEnterForeground();
    gameState().updateCommondData(Json{{"guide", {{"task_equip", 1}}}});
    app.advance(0.5);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(MessagesFlow, BackClosesTheGiftKeyboardThenPops)
{
    ASSERT_NE(logIn(), nullptr);
    app.tap(*HomeCtrl::live()->gearButton());
    app.advance(0.5);
    app.tap(*HomeCtrl::setupButton());
    ASSERT_TRUE(app.runUntil([] { return setupCtrl::live() != nullptr; }, kBound));
    app.advance(0.3);
    auto* table = setupCtrl::live()->getTable();
    table->setContentOffset(table->minContainerOffset());
    app.advance(0.1);
    auto* text = setupCtrl::giftField()->getTextNode();
    app.tap(*setupCtrl::giftField());   // anywhere on the box
    app.advance(0.1);
    ASSERT_TRUE(text->isEditing());
    engine::Node* head = app.findByName("headTitleLabel");
    ASSERT_NE(head, nullptr);
    // The back button has no name of its own to look up, so it is found by class among the nodes
    // under the title label's parent.
    engine::Node* back = engine::NodeQuery::findByClass(*head->getParent(), "PictureButton");
    ASSERT_NE(back, nullptr);
    // The tap may free the settings screen together with its text node, so the node is watched
    // through a weak pointer. In the check below expired() comes first, and the plain pointer is
    // not touched once the node is gone.
    std::weak_ptr<engine::Node> keep = text->shared_from_this();
    app.tap(*back);
    EXPECT_TRUE(keep.expired() || !text->isEditing()) << "the keyboard closes first";
    app.advance(0.5);
    // A single tap did both: the keyboard closed and the screen was popped, back to depth 1.
    EXPECT_EQ(TabBarController::popCount(), 1);
    EXPECT_EQ(setupCtrl::live(), nullptr);
}

TEST_F(MessagesFlow, ThreePagesOfMailAClaimWithItsAwardAndTheArena)
{
    ASSERT_NE(logIn(), nullptr);
    app.tap(*HomeCtrl::live()->deskButton(5));
    ASSERT_TRUE(app.runUntil([] { return dynamic_cast<lettersCtrl*>(TabBarController::getTopCtrl().get()); }, kBound));
    auto* letters = dynamic_cast<lettersCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_TRUE(waitForRequests("/message", 1));
    auto* table = letters->getTable();

    // Runs twice, for pages 1 and 2, and each round loads one more. The request count is
    // cumulative, so the rounds wait for 2 and then 3 requests in total.
    for (size_t pages = 1; pages < 3; ++pages) {
        SCOPED_TRACE("after page " + std::to_string(pages));
        EXPECT_TRUE(letters->showMorebutton());
        table->setContentOffset({0, 0});
        app.advance(0.1);
        // The button to load more sits in the last cell, which is why the table was scrolled to
        // its bottom; cellAtIndex has to return a live cell for the tap.
        auto* more = dynamic_cast<LoadingMoreCell*>(table->cellAtIndex(table->numberOfCells() - 1));
        ASSERT_NE(more, nullptr);
        app.tap(*more->getButton());
        ASSERT_TRUE(waitForRequests("/message", pages + 1));
    }
    EXPECT_EQ(letters->paging().loadedPages(), 3);
    // With the third page loaded no further page is offered.
    EXPECT_FALSE(letters->showMorebutton());
    EXPECT_EQ(letters->mails().size(), 5u);

    // the first mail's claim: replaced in place, and its award shows
    table->setContentOffset(table->minContainerOffset());
    app.advance(0.2);
    engine::Node* claim = table->cellAtIndex(0)->getChildByName("mailControl");
    ASSERT_NE(claim, nullptr);
    app.tap(*claim);
    ASSERT_TRUE(waitForRequests("/message/get_award", 1));
    // The claimed mail keeps its place at index 0 and its btn becomes 2, so the list was updated
    // and not reordered.
    EXPECT_EQ(readInt(letters->mails()[0], "btn"), 2);
    EXPECT_TRUE(app.runUntil([&] { return app.findByText("Gold pouch") != nullptr; }, 3)) << "the award";
    main->dismissAllModelViewCtrl();
    app.advance(0.3);

    // the second mail (btn 3) opens the arena placeholder on the tab's stack
    engine::Node* arena = table->cellAtIndex(1)->getChildByName("mailControl");
    ASSERT_NE(arena, nullptr);
    // Counted before the tap. The number must be unchanged at the end, which shows that this
    // mail's control opens a screen and sends no claim.
    const size_t claims = requestCount("/message/get_award");
    app.tap(*arena);
    app.advance(0.5);
    auto pushed = TabBarController::getTopCtrl();
    ASSERT_NE(pushed, nullptr);
    EXPECT_STREQ(pushed->className(), "ArenaCtrl") << "the real arena";
    EXPECT_EQ(requestCount("/message/get_award"), claims);
}

TEST_F(MessagesFlow, TheLoginScreenShowsTheNoticeBoardAndOkRemovesIt)
{
    // No login takes place here: the notice appears on the login screen by itself, and the driver
    // waits for it.
    auto* notice = driver.waitFor<AnnouncementView>("AnnouncementView");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(app.findByName("noticeBoard"), nullptr);
    EXPECT_NE(app.findByName("noticeBanner"), nullptr);
    EXPECT_EQ(notice->page(), nullptr) << "the desktop frames no page";
    // The OK tap removes the notice, so its pointer is not used after this and the check goes by
    // name.
    tapNamed("noticeOk");
    EXPECT_EQ(app.findByName("AnnouncementView"), nullptr);
}

}  // namespace
