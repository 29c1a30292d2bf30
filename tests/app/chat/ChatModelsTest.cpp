/*
 * Pins the small rules under the chat layer as tables of input and result: which palette index a
 * colour value gives, which tab opens first, how player ids compare, and that a chosen colour
 * survives a restart. The palette and channel cases need no app; the other two create one for the
 * user data and the stored settings.
 */
#include "app/chat/BarrageCtrl.h"
#include "app/chat/ChatChannel.h"
#include "app/chat/ChatMessage.h"
#include "app/chat/ChatPalette.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/support/TestApp.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatPalette, AColourIsAWholeNumberFromOneToTwentyOrItsText)
{
    struct Case {
        Json color;
        int index;
    };
    // Everything outside 1 to 20 falls back to 1, as do fractions, other text, null and arrays: 20
    // stays 20, 21 becomes 1.
    const Case cases[]{{12, 12}, {"12", 12}, {0, 1}, {21, 1}, {"x", 1}, {12.5, 1}, {Json(), 1},
                       {20, 20}, {"1", 1},   {-3, 1}, {Json::array(), 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ChatPalette::indexOf(c.color), c.index) << c.color;
    EXPECT_EQ(ChatPalette::color3b(12), (engine::Color3B{0xff, 0x4d, 0xdd}));
    EXPECT_EQ(ChatPalette::color3b(0), (engine::Color3B{0xff, 0xff, 0xff}));
    EXPECT_EQ(ChatPalette::color4b(2).a, 255);
    EXPECT_EQ(ChatPalette::firstOffered(ChatChannel::kWorld), 11);
    EXPECT_EQ(ChatPalette::firstOffered(ChatChannel::kGuild), 1);
}

// With world and guild listed, last type 7 selects index 1, while 3 matches neither and gives 0.
// An empty or null list gives 0 too, so the result does not prove that an entry exists.
TEST(ChatChannel, TheFirstTabIsThePriorityOneThenTheLastChatTypeThenTheFirst)
{
    const Json world{{"chat_type", 1}, {"title", "w"}};
    const Json guild{{"chat_type", 7}, {"title", "g"}, {"subtype", 5}};
    const Json boss{{"chat_type", 2}, {"title", "Boss"}, {"priority", 1}};
    struct Case {
        Json list;
        int lastChatType;
        size_t selected;
    };
    const Case cases[]{
        {Json::array({world, boss}), 1, 1},        // priority wins over the last chat type
        {Json::array({world, guild}), 7, 1},
        {Json::array({world, guild}), 3, 0},
        {Json::array({world}), 7, 0},
        {Json::array(), 1, 0},
        {Json(), 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatChannel::firstSelected(c.list, c.lastChatType), c.selected) << c.list;
}

TEST(ChatMessage, PlayerIdsCompareAsText)
{
    apptest::TestApp app;
    USER_DATA()["uid"] = "100001";
    EXPECT_TRUE(ChatMessage::isPlayer(100001));
    EXPECT_TRUE(ChatMessage::isPlayer("100001"));
    EXPECT_FALSE(ChatMessage::isPlayer(100002));
    EXPECT_FALSE(ChatMessage::isPlayer(Json()));
    // The colour arrives as text and is read as a number, and an empty "sys" object is enough to
    // mark a system message.
    const ChatMessage message = ChatMessage::read({{"msg", "hi"}, {"color", "12"}, {"uid", 100001}, {"sys", Json::object()}});
    EXPECT_TRUE(message.isOwn());
    EXPECT_TRUE(message.system);
    EXPECT_EQ(message.color, 12);
}

TEST(BarrageCtrlColours, EachChannelKeepsItsOwnColourAcrossRestarts)
{
    apptest::TestApp app;
    EXPECT_EQ(BarrageCtrl::defaultIndex(1), 11);
    EXPECT_EQ(BarrageCtrl::defaultIndex(7), 1);
    BarrageCtrl::setDefaultColorIndex(1, 14);
    BarrageCtrl::setDefaultColorIndex(7, 3);
    // The values are read back after the restart, so they must come from storage and not from
    // memory.
    app.restart();
    EXPECT_EQ(BarrageCtrl::defaultIndex(1), 14);
    EXPECT_EQ(BarrageCtrl::defaultIndex(7), 3);
}

}  // namespace
