// The formation editor on the real main scene's modal stack against the demo
// world's level-30 role: its tiles and move buttons, the selection and the
// swaps, the save string, the hooks the tutorial waits for, and closing.
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/frame/MainFrameServices.h"
#include "app/team/TeamPositionCtrl.h"
#include "app/team/TeamSlot.h"
#include "quillkit/ui/UIButton.h"
#include "support/SupportWorld.h"

#include <gtest/gtest.h>

namespace {

using supporttest::SupportWorld;

// The real frame, with the tutorial's hooks recorded.
class HookRecordingFrame : public MainFrameServices {
public:
    // Records the call before handing it on, so `hooks` keeps the order of arrival even if the
    // real frame's handling were to report another hook in turn.
    void netDataRequestFinish(const std::string& pathOrHook) override
    {
        hooks.push_back(pathOrHook);
        MainFrameServices::netDataRequestFinish(pathOrHook);
    }
    std::vector<std::string> hooks;
};

class FormationEditor : public SupportWorld {
protected:
    FormationEditor()
    {
        // The tab is opened first and the recorder installed after it, so nothing reported while
        // the main scene starts up or the tab is built gets into `hooks`.
        openTab();
        app.context().setFrame(frame);
    }
    // Presents a fresh editor over the team as it is now.
    TeamPositionCtrl& open()
    {
        // Modal indices count from 1, so the one equal to `modalCount()` is the screen presented
        // last. A second call stacks another editor on the first, which stays open unless the test
        // closed it.
        main->presenModelViewCtrl(app.context().screens().create(screen::TeamPositionCtrl));
        app.advance(0.1);
        auto* editor = dynamic_cast<TeamPositionCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    // The bids in slot order joined by "|", with 0 for a slot without a card. It reads the
    // editor's working order, which may differ from the team in the user data until a save.
    [[nodiscard]] static std::string order(const TeamPositionCtrl& editor)
    {
        return TeamPositionCtrl::saveString(editor.currentTeams);
    }
    // Call this before `open()`, which builds the editor from the team as it stands. A number is
    // short for a card with that bid and status 0, an object is taken as it is, and both get their
    // position from their place in the list: {17, {"status": 1}} gives bid 17 at position 1 and a
    // slot without a card at position 2.
    static void setTeam(const std::vector<Json>& entries)
    {
        Json team = Json::array();
        for (size_t i = 0; i < entries.size(); ++i) {
            Json entry = entries[i].is_number() ? Json{{"status", 0}, {"bid", entries[i]}, {"type", 1}, {"ico", 305}}
                                                : entries[i];
            entry["position"] = i + 1;
            team.push_back(entry);
        }
        USER_DATA()["team"] = team;
    }

    std::shared_ptr<HookRecordingFrame> frame = std::make_shared<HookRecordingFrame>();
};

TEST_F(FormationEditor, EightCardsGiveSevenMoveButtonsAndTheFrameOnSlotOne)
{
    TeamPositionCtrl& editor = open();
    int moves = 0;
    // A slot counts only if its move button exists and is visible. Eight cards less the selected
    // slot 1, whose button is hidden, make 7.
    for (int slot = 1; slot <= 8; ++slot)
        moves += editor.moveButton(slot) && editor.moveButton(slot)->isVisible();
    EXPECT_EQ(moves, 7);
    EXPECT_FALSE(editor.moveButton(1)->isVisible());
    EXPECT_TRUE(editor.selectionFrame(1)->isVisible());
    EXPECT_EQ(editor.itemsButton.size(), 8u);
    EXPECT_EQ(editor.teamItemPosTable.size(), 8u);
    EXPECT_EQ(editor.leftScale, 1);
    // Back row on the left, each front-row tile 50 lower than its neighbour.
    EXPECT_LT(editor.teamItemPosTable[2]->getPositionX(), editor.teamItemPosTable[1]->getPositionX());
    EXPECT_EQ(editor.teamItemPosTable[2]->getPositionY() - editor.teamItemPosTable[1]->getPositionY(), 50);
}

TEST_F(FormationEditor, OpenAndLockedSlotsTakeNoTapAndSaveAsZero)
{
    // Five cards, then three slots without one: status 1 with no level, status 1 asking for level
    // 45 and status 2 asking for level 60, both above the role's 30.
    setTeam({17, 23, 9, 31, 44, Json{{"status", 1}}, Json{{"status", 1}, {"need_level", 45}},
             Json{{"status", 2}, {"need_level", 60}}});
    TeamPositionCtrl& editor = open();
    for (int slot = 6; slot <= 8; ++slot) {
        EXPECT_EQ(editor.moveButton(slot), nullptr) << slot;
        EXPECT_FALSE(editor.faceButton(slot)->isTouchEnabled()) << slot;
    }
    EXPECT_NE(editor.teamItemPosTable[8]->getChildByName("faceButton")->getChildByName("face")->getChildByName("needLevel"),
              nullptr);
    // Slot 1 is selected from the start, so this trades slots 1 and 5: 17 and 44 change places,
    // and the three slots without a card are written as 0.
    app.tap(*editor.moveButton(5));
    app.advance(0.3);
    EXPECT_EQ(order(editor), "44|23|9|31|17|0|0|0");
}

TEST_F(FormationEditor, MovesSwapWholeEntriesAndTheSelectionTravels)
{
    setTeam({17, 23, 9, Json{{"status", 1}}, Json{{"status", 1}}, Json{{"status", 2}}, Json{{"status", 2}},
             Json{{"status", 2}}});
    TeamPositionCtrl& editor = open();
    EXPECT_EQ(order(editor), "17|23|9|0|0|0|0|0");
    app.tap(*editor.faceButton(3));
    app.advance(0.1);
    EXPECT_EQ(editor.currentIndex, 3);
    EXPECT_TRUE(editor.selectionFrame(3)->isVisible());
    EXPECT_FALSE(editor.selectionFrame(1)->isVisible());
    // With slot 3 selected, the button on slot 1 trades 9 and 17, turning 17|23|9 into 9|23|17.
    // The chosen card 9 now stands in slot 1, hence `currentIndex` 1.
    app.tap(*editor.moveButton(1));
    app.advance(0.3);
    EXPECT_EQ(order(editor), "9|23|17|0|0|0|0|0");
    EXPECT_EQ(editor.currentIndex, 1) << "the selection travels with the card";
    // Each hook name ends in the number of the slot tapped: 3 for the face, then 1 for the move
    // button.
    EXPECT_EQ(frame->hooks, (std::vector<std::string>{"teamPositionClick3", "teamposButtonClick1"}));
    // The swap happens in the editor's own entries; slot 1 of the user data still holds 17 while
    // the editor shows 9 there.
    EXPECT_EQ(TeamSlot::slot(1)["bid"], 17) << "the team itself is untouched";
}

TEST_F(FormationEditor, AMoveRightAfterOpeningSwapsWithSlotOneAndTheTutorialStepsReport)
{
    TeamPositionCtrl& editor = open();
    const std::string before = order(editor);
    // No face is tapped first, so the starting selection on slot 1 is the other half of the swap:
    // 6001 and 6004 trade places.
    app.tap(*editor.moveButton(4));
    app.advance(0.3);
    EXPECT_EQ(order(editor), "6004|6002|6003|6001|6005|6006|6007|6008");
    EXPECT_NE(before, order(editor));

    // The move in the first editor has been recorded too, so the list is emptied before the second
    // round.
    frame->hooks.clear();
    // The first editor was never saved, so this one starts again from 6001 to 6008. Selecting slot
    // 3 and moving to slot 4 trades only 6003 and 6004.
    TeamPositionCtrl& other = open();
    app.tap(*other.faceButton(3));
    app.advance(0.1);
    app.tap(*other.moveButton(4));
    app.advance(0.3);
    EXPECT_EQ(frame->hooks, (std::vector<std::string>{"teamPositionClick3", "teamposButtonClick4"}));
    EXPECT_EQ(order(other), "6001|6002|6004|6003|6005|6006|6007|6008");
}

TEST_F(FormationEditor, CancelAndCloseSendNothing)
{
    for (const char* control : {"cancel", "close"}) {
        TeamPositionCtrl& editor = open();
        // A real swap comes first, so that there is a changed order for cancelling or closing to
        // drop.
        app.tap(*editor.moveButton(2));
        app.advance(0.3);
        app.tap(std::string(control) == "cancel" ? *editor.cancelButton : *editor.closeButton);
        app.advance(0.3);
        EXPECT_EQ(main->modalCount(), 0u) << control;
    }
    // Checked after both rounds, so it covers cancel and close together.
    EXPECT_EQ(requestsTo("/card/do_swap"), 0u);
}

TEST_F(FormationEditor, ASaveWithoutMovesSendsTheOrderUnchanged)
{
    TeamPositionCtrl& editor = open();
    app.tap(*editor.saveButton);
    // The request goes out some time after the tap. The assertion stops the test if none arrives,
    // because `back()` on an empty list is undefined.
    ASSERT_TRUE(waitForRequests("/card/do_swap", 1));
    EXPECT_EQ(apptest::param(sentTo("/card/do_swap").back(), "sort"), "6001|6002|6003|6004|6005|6006|6007|6008");
}

TEST_F(FormationEditor, BuildingOneChangesNothingShared)
{
    // The current controller and a copy of the team are taken before the build, to be compared
    // after it. The editor is created but never presented.
    const auto current = BaseCtrl::currentCtrl();
    const Json team = TeamSlot::team();
    auto measured = BaseCtrl::create<TeamPositionCtrl>();
    EXPECT_NE(measured->saveButton, nullptr);
    EXPECT_EQ(measured->teamItemPosTable.count(3), 1u);
    // Lets time run so that work the build may have put off would show up in the comparisons.
    app.advance(0.2);
    EXPECT_EQ(BaseCtrl::currentCtrl(), current);
    EXPECT_EQ(TeamSlot::team(), team);
    EXPECT_EQ(requestsTo("/card/do_swap"), 0u);
}

// The plain demo world with only the window size changed. TEST_F needs a fixture it can construct
// without arguments, so each size gets a class of its own.
class ScreenShapes : public SupportWorld {
protected:
    explicit ScreenShapes(engine::Size frame) : SupportWorld(fakeserver::Json(), frame) {}
};
class ShortScreen : public ScreenShapes {
protected:
    ShortScreen() : ScreenShapes({750, 1000}) {}
};
class TallScreen : public ScreenShapes {
protected:
    TallScreen() : ScreenShapes({750, 1700}) {}
};

TEST_F(ShortScreen, TheTileAreaIsScaledDown)
{
    // Built directly, without opening the tab or presenting it: the window size alone decides the
    // layout checked here.
    auto editor = BaseCtrl::create<TeamPositionCtrl>();
    EXPECT_FLOAT_EQ(editor->leftScale, TeamPositionCtrl::kShortScale);
    EXPECT_FLOAT_EQ(editor->leftItemNode->getScaleX(), TeamPositionCtrl::kShortScale);
}

TEST_F(TallScreen, TheContentStopsAtItsHighest)
{
    // At a height of 1700 the tiles keep their full scale, and the content height ends exactly at
    // its upper limit instead of growing with the window.
    auto editor = BaseCtrl::create<TeamPositionCtrl>();
    EXPECT_EQ(editor->leftScale, 1);
    EXPECT_EQ(editor->contentView->getContentSize().height, TeamPositionCtrl::kMaxContentHeight);
}

}  // namespace
