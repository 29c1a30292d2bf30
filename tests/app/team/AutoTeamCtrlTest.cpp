// The team-up waiting room on a host screen and the virtual clock: its script,
// the member count and the countdown.
#include "app/team/AutoTeamCtrl.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "harness/AppHarness.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

// Puts the room on an empty scene and drives it with its own button, each tap running the next
// step of the room's script. Time moves only through the app's clock, so countdown values can be
// checked exactly.
class TeamUpRoom : public ::testing::Test {
protected:
    TeamUpRoom()
    {
        room = BaseCtrl::create<AutoTeamCtrl>();
        app.runEmptyScene()->addChild(room);
        app.advance(0.1);
    }
    ~TeamUpRoom() override { room->freeCustomData(); }

    void taps(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.tap(*room->sdConbt);
            app.advance(0.15);                    // the press animation, then the step
        }
    }
    [[nodiscard]] std::string time() const { return room->timeText->getString(); }

    AppHarness app{AppHarness::demoWorld()};
    std::shared_ptr<AutoTeamCtrl> room;
};

TEST_F(TeamUpRoom, FourMembersStartTheCountAndTheLastReadyJumpsItToTwo)
{
    EXPECT_EQ(room->teamnumText->getString(), "队员（0／4）");
    taps(4);
    EXPECT_EQ(room->teamnumText->getString(), "队员（4／4）");
    EXPECT_EQ(room->countdown(), 25);
    EXPECT_EQ(room->readyNum(), 3) << "members 1 to 3 arrive ready, without marks";
    for (const auto& place : room->teams)
        EXPECT_EQ(place.check, nullptr);
    app.advance(1.0);
    EXPECT_EQ(time(), "25秒后开始战斗");
    // Taps 5, 6 and 7 mark places 0, 1 and 2, hence the index tap - 5.
    for (int tap = 5; tap <= 7; ++tap) {
        taps(1);
        EXPECT_EQ(room->countdown(), 25) << "tap " << tap << " restarts the count";
        EXPECT_NE(room->teams[static_cast<size_t>(tap - 5)].check, nullptr);
    }
    // The eighth tap makes the last member ready and cuts the count from 25 to 2.
    taps(1);
    EXPECT_EQ(room->countdown(), 2);
    EXPECT_TRUE(room->isAllReady());
    // The timer keeps its phase: each tick is one second apart from the first.
    ASSERT_TRUE(app.runUntil([&] { return time() == "即将开始战斗"; }, 1.1));
    // The wait above ends on the first tick, so this half second moves the checks midway between
    // ticks. The next checks fall 1.5 and 2.5 seconds after that tick, past the second and the
    // third one, and only the third starts the battle.
    app.advance(0.5);
    EXPECT_EQ(room->battleStarts, 0);
    app.advance(1.0);
    EXPECT_EQ(room->battleStarts, 0);
    app.advance(1.0);
    EXPECT_EQ(room->battleStarts, 1) << "the start comes on the third tick";
    EXPECT_EQ(time(), "正在等待其他玩家...");
    EXPECT_FALSE(room->timerRunning);
}

TEST_F(TeamUpRoom, AMemberLeavingStopsTheCount)
{
    taps(4);
    app.advance(3.0);
    // The first tick shows 25, the second 24 and the third 23, so three seconds give 23 and not
    // 22.
    EXPECT_EQ(time(), "23秒后开始战斗");
    room->removeTemmmber(Json{{"uid", 33}});
    app.advance(0.05);
    EXPECT_EQ(time(), "正在等待其他玩家...");
    EXPECT_EQ(room->teamnumText->getString(), "队员（3／4）");
    // A timer still running would overwrite the waiting text within these two seconds.
    app.advance(2.0);
    EXPECT_EQ(time(), "正在等待其他玩家...");
    EXPECT_EQ(room->countdown(), AutoTeamCtrl::kWaiting);
}

TEST_F(TeamUpRoom, TheScriptRunsToItsEndAndAddingTwiceDoesNothing)
{
    taps(1);
    // Uid 22 is already in the room after the first tap, so adding it again must leave the count
    // at 1.
    room->addTeammember(Json{{"uid", 22}, {"name", "aaa"}, {"status", 1}});
    EXPECT_EQ(room->teamNum(), 1);
    EXPECT_TRUE(readBool(room->isAdd(Json{{"uid", 22}}), "isAdd"));
    taps(10);                                     // to tap 11: members 1 to 3 not ready again
    // All four were ready after tap 8; taps 9 to 11 take three of them back, which leaves one.
    EXPECT_EQ(room->readyNum(), 1);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(room->teams[i].check, nullptr);
    taps(4);                                      // taps 12 to 15 empty the room
    EXPECT_EQ(room->teamNum(), 0);
    EXPECT_EQ(time(), "正在等待其他玩家...");
    taps(2);                                      // later taps do nothing
    EXPECT_EQ(room->teamNum(), 0);
}

}  // namespace
