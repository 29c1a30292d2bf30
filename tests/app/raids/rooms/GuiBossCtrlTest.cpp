/*
 * Opens the guild's boss room list over the main screen and checks its rows, its count label, its
 * reaction to socket pushes and the way from a row into a raid. The fixture creates the list from
 * a reply and passes a callback that records the reopen requests. Pushes change the list's stored
 * rooms, from which the rows and the count are drawn again. A challenge hands over to the raid
 * screen, whose release later calls the recorded callback.
 */
#include "app/raids/rooms/GuiBossCell.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "app/raids/support/RaidWorld.h"
#include "app/core/state/LangCN.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using raidtest::RaidWorld;

// Each room covers a different gap. The second has an extremely long name and no face, and the
// third lacks blood and carries a roomId (33) that differs from its no (3), so a test can tell
// which of the two was used.
const Json kRooms = Json::array({
    {{"no", 1}, {"room_no", 101}, {"card_name", "Ashen Wyrm"}, {"online_num", 8}, {"blood", "4200000"},
     {"face", {{"type", 2}, {"ico", 11}, {"sort", 3}}}},
    {{"no", 2}, {"room_no", 102}, {"card_name", std::string(8000, 'W')}, {"online_num", 5}, {"blood", "3100000"}},
    {{"no", 3}, {"roomId", 33}, {"room_no", 103}, {"card_name", "Stone Colossus"}, {"online_num", 2}},
});

// Type 1 brings a new online count and type 2 removes the room. The count key is left out when
// none is given, as in the removals below.
Json roomPush(const Json& no, int type, const Json& online = Json())
{
    Json data{{"no", no}, {"type", type}};
    if (!online.is_null())
        data["online_num"] = online;
    return Json{{"ok", 1}, {"data", data}};
}

// The room list presented as the guild hall presents it, with a recording reopen.
class GuiBossList : public RaidWorld {
protected:
    GuiBossCtrl& present(const Json& reply)
    {
        if (!main)
            open();
        list = GuiBossCtrl::create(reply, [this](int operateType) { reopened.push_back(operateType); });
        main->presenModelViewCtrl(list);
        app.advance(0.2);
        return *list;
    }
    [[nodiscard]] std::vector<std::string> onlineCounts() const
    {
        std::vector<std::string> counts;
        for (const Json& room : list->rooms())
            counts.push_back(toText(field(room, "online_num")));
        return counts;
    }
    // Gives null when the table has no cell at that index or the cell is of another class, so
    // tests assert on it before using the row.
    [[nodiscard]] GuiBossCell* row(size_t index) const
    {
        return dynamic_cast<GuiBossCell*>(list->table()->cellAtIndex(index));
    }

    std::shared_ptr<GuiBossCtrl> list;
};

TEST_F(GuiBossList, ShowsTheCountAndOneRowPerRoom)
{
    auto& dialog = present({{"list", kRooms}, {"boss_num", 3}, {"max_boss_num", 5}});
    EXPECT_EQ(dialog.countLabel()->getString(), "3/5");
    EXPECT_FALSE(dialog.infoLabel()->isVisible());
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->nameLabel()->getString(), "Ashen Wyrm");
    EXPECT_EQ(row(0)->onlineLabel()->getString(), "8");
    EXPECT_EQ(row(1)->bloodLabel()->getString(), "3100000");
    EXPECT_EQ(row(2)->bloodLabel()->getString(), "") << "a missing value shows empty";
    EXPECT_TRUE(socket->isSubscribed(&dialog));
    EXPECT_EQ(row(1)->nameLabel()->getString(), std::string(display::kNameChars - 1, 'W') + "\u2026")
        << "a long boss name is cut to its plate";

    dialog.updateBossNum({{"max_boss_num", 5}});
    EXPECT_EQ(dialog.countLabel()->getString(), "0/5") << "a missing count shows 0";

    const size_t before = requestsTo("/guild/bossawardrule");
    app.tap(*dialog.contentNode->getChildByName("bossRules"));
    EXPECT_TRUE(waitForRequests("/guild/bossawardrule", before + 1)) << "the guild boss award rules";
    EXPECT_EQ(main->modalCount(), 2u) << "presented over the list";
}

TEST_F(GuiBossList, FollowsTheRoomPushes)
{
    auto& dialog = present({{"list", kRooms}, {"boss_num", 3}, {"max_boss_num", 5}});
    struct Case {
        const char* name;
        Json push;
        std::vector<std::string> counts;
        std::string countLabel;
    };
    // The cases run in order on one list and build on each other: the 12 set by the first stays in
    // all later expectations. The text "2" must not match the number 2, or room 2 would vanish
    // early and the last case would have nothing to remove.
    const std::vector<Case> cases{
        {"a count changes", roomPush(1, 1, 12), {"12", "5", "2"}, "3/5"},
        {"a room named by text matches no numbered room", roomPush("2", 2), {"12", "5", "2"}, "3/5"},
        {"an unknown room is ignored", roomPush(99, 1, 4), {"12", "5", "2"}, "3/5"},
        {"another type redraws the list unchanged", roomPush(2, 3), {"12", "5", "2"}, "3/5"},
        {"another packet type is ignored", Json(), {"12", "5", "2"}, "3/5"},
        {"a room whose boss is gone goes", roomPush(2, 2), {"12", "2"}, "2/5"},
    };
    for (const auto& c : cases) {
        // A null push stands for the other packet type. Its content would remove room 1 if the
        // list wrongly handled it, so ignoring it shows in the counts.
        if (c.push.is_null())
            socket->deliver(PacketType::PK_PushGuildActState, roomPush(1, 2));
        else
            socket->deliver(PacketType::PK_PushGuildActList, c.push);
        app.advance(0.1);
        EXPECT_EQ(onlineCounts(), c.counts) << c.name;
        EXPECT_EQ(dialog.countLabel()->getString(), c.countLabel) << c.name;
    }
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->onlineLabel()->getString(), "12") << "the rows are drawn again";
    EXPECT_EQ(row(1)->nameLabel()->getString(), "Stone Colossus");
    EXPECT_FALSE(dialog.infoLabel()->isVisible());

    // Room 2 is already gone, so removing 1 and 3 empties the list and brings up the notice that
    // was hidden until now.
    socket->deliver(PacketType::PK_PushGuildActList, roomPush(1, 2));
    socket->deliver(PacketType::PK_PushGuildActList, roomPush(3, 2));
    app.advance(0.1);
    EXPECT_TRUE(list->rooms().empty());
    EXPECT_EQ(dialog.countLabel()->getString(), "0/5");
    EXPECT_TRUE(dialog.infoLabel()->isVisible());
    EXPECT_EQ(dialog.infoLabel()->getString(), "BOSS已被全部击杀");
}

TEST_F(GuiBossList, AChallengeBuildsTheRaidClosesTheListAndPushesTheRaid)
{
    present({{"list", kRooms}, {"boss_num", 3}, {"max_boss_num", 5}});
    // Drops what was recorded while the list opened, so the comparison below covers the tap alone.
    socket->events.clear();
    ASSERT_NE(row(2), nullptr);
    const size_t before = requestsTo("/guild/boss_index");
    app.tap(*row(2)->challengeButton());
    app.advance(0.3);
    EXPECT_EQ(socket->events, (std::vector<std::string>{"+GuiBossViewCtrl", "-GuiBossCtrl"}))
        << "the raid is built before the list closes";
    EXPECT_EQ(main->modalCount(), 0u);
    auto raid = std::dynamic_pointer_cast<GuiBossViewCtrl>(TabBarController::getTopCtrl());
    ASSERT_NE(raid, nullptr) << "the raid is pushed on the tab's stack";
    EXPECT_EQ(raid->roomId(), 33) << "roomId before no";
    // The fixture still holds a pointer to the list, so the object can be asked whether it was
    // released.
    EXPECT_TRUE(list->isFreed()) << "the list and its rooms go with it";
    ASSERT_TRUE(waitForRequests("/guild/boss_index", before + 1));
    ASSERT_TRUE(app.runUntil([&] { return !socket->types().empty(); }, hometest::kBound));
    // The room's roomId travels under the key no, while room_no is passed on unchanged.
    EXPECT_EQ(socket->sent.back().body, (Json{{"no", 33}, {"gid", 5}, {"room_no", 103}}));

    app.back();
    app.advance(0.5);
    EXPECT_EQ(socket->types(), (std::vector<int>{55, 57}));
    EXPECT_EQ(reopened, std::vector<int>{1}) << "the raid's release reopens the list with 1, once";
}

}  // namespace
