/*
 * Feeds JSON replies into the game state's updateCommondData and checks which tables change, which
 * events go out and which caches are emptied. The fixture records event names through the state's
 * sink and level reports through the channel, and the tests read the tables through the global
 * accessors. Some fields are merged key by key, others are replaced whole, and values of the wrong
 * type are ignored. Events are sent after the tables have been written, so a listener sees the
 * complete new state. The last tests cover what outlives a restart or a reset.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/channel/LoggedChannelService.h"
#include "data/JsonRead.h"
#include "app/core/support/TestApp.h"
#include "platform/store/KvStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fresh state whose refresh events and level reports are recorded.
class Merge : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink replaces whatever was set before, so a test that installs its own no longer
        // fills m_events.
        state().setEventSink([this](const std::string& name) { m_events.push_back(name); });
        m_channel = std::make_shared<LoggedChannelService>();
        m_app.context().setChannel(m_channel);
    }

    GameState& state() { return m_app.state(); }
    void merge(const char* reply) { state().updateCommondData(Json::parse(reply)); }

    apptest::TestApp m_app;
    std::vector<std::string> m_events;
    std::shared_ptr<LoggedChannelService> m_channel;
};

TEST_F(Merge, RemindTakesNewCountersIntoTheSameTable)
{
    merge(R"({"userdata": {"remind": {"role": 1, "equip": 3, "msg": 0}}})");
    // Keeps the address of the table itself; the same address after the second merge shows that
    // counters are written in place and not into a new object.
    const auto* table = USER_DATA()["remind"].get_ptr<Json::object_t*>();
    merge(R"({"userdata": {"nickname": "a", "remind": {"msg": 2}}})");
    EXPECT_EQ(USER_DATA()["remind"], Json::parse(R"({"role": 1, "equip": 3, "msg": 2})"));
    EXPECT_EQ(USER_DATA()["remind"].get_ptr<Json::object_t*>(), table);
    merge(R"({"userdata": {"remind": 5}})");   // a wrong type leaves the counters alone
    EXPECT_EQ(readInt(USER_DATA()["remind"], "equip"), 3);
}

TEST_F(Merge, UserdataReplacesPresentKeysAndKeepsTheOthers)
{
    merge(R"({"userdata": {"uid": 9, "face": {"ico": 1, "sort": 2}, "vip": 3}})");
    merge(R"({"userdata": {"face": {"ico": 5}, "vip": null}})");
    // The "sort" key is gone: within userdata just remind is merged key by key, while an object
    // such as face is taken as sent.
    EXPECT_EQ(USER_DATA()["face"], Json::parse(R"({"ico": 5})"));   // replaced whole
    EXPECT_EQ(readInt(USER_DATA(), "uid"), 9);
    EXPECT_EQ(readInt(USER_DATA(), "vip"), 3);                      // null counts as absent
    EXPECT_EQ(readInt(USER_DATA(), "time"), 1);                     // initial field kept
}

TEST_F(Merge, SendsItsEventsInOrder)
{
    struct Case {
        const char* reply;
        std::vector<std::string> events;
    };
    // The order is fixed by the code, not by the reply: guide comes before user data although the
    // third reply names userdata first. A guide alone also announces user data. An empty team
    // still counts as an update, and when team and team_support come together just the team event
    // is sent. Wrong types and the tables in the sixth row send nothing.
    const Case cases[] = {
        {R"({"guide": {"newbie": 1}})", {"NEED_UPDATE_GUIDE_DATA", "NEED_UPDATE_USER_DATA"}},
        {R"({"userdata": {"msglist": [{"msg": "hi"}]}})", {"NEED_UPDATE_USER_DATA", "need_refresh_horn"}},
        {R"({"userdata": {"v_money1": 5}, "guide": {"x": 1}, "team": []})",
         {"NEED_UPDATE_GUIDE_DATA", "NEED_UPDATE_USER_DATA", "NEED_UPDATE_TEAM"}},
        {R"({"team": [{"id": 1}], "team_support": [{"id": 2}]})", {"NEED_UPDATE_TEAM"}},
        {R"({"team_support": [{"id": 2}]})", {"NEED_UPDATE_SUPPORT"}},
        {R"({"team_remind": {"1": 1}, "team_equip_ext": {}, "push": [], "stagedata": {}})", {}},
        {R"({"userdata": "text", "team": 5, "guide": [1], "team_support": "x"})", {}},
        {R"({"ok": 1})", {}},
    };
    for (const auto& c : cases) {
        // Without this the events of earlier replies would be compared again.
        m_events.clear();
        merge(c.reply);
        EXPECT_EQ(m_events, c.events) << c.reply;
    }
}

TEST_F(Merge, ListenersSeeEveryTableUpdated)
{
    Json seenTeam;
    state().setEventSink([&](const std::string& name) {
        // The user data event goes out before the team event, so finding the new team here proves
        // that it was stored before the first event was sent.
        if (name == "NEED_UPDATE_USER_DATA")
            seenTeam = USER_DATA()["team"];
    });
    merge(R"({"userdata": {"uid": 1}, "team": [{"id": 7}]})");
    EXPECT_EQ(seenTeam, Json::parse(R"([{"id": 7}])"));
}

TEST_F(Merge, ReportsALevelChangeOnceAndOnlyOnChange)
{
    struct Case {
        const char* reply;
        std::size_t reports;
    };
    // The reports are never cleared between the rows, so the numbers are running totals: the first
    // level makes 1, the repeats leave it there and level 6 makes 2.
    const Case cases[] = {
        {R"({"userdata": {"v_level": 5}})", 1},     // first level: a change from none
        {R"({"userdata": {"v_level": 5}})", 1},
        {R"({"userdata": {"v_level": "5"}})", 1},   // the same level as text
        {R"({"userdata": {"nickname": "x"}})", 1},
        {R"({"userdata": {"v_level": 6}})", 2},
    };
    for (const auto& c : cases) {
        merge(c.reply);
        EXPECT_EQ(m_channel->reports().size(), c.reports) << c.reply;
    }
    // The recorded value is 4 although the level is now 6, so a report does not carry the level
    // itself.
    EXPECT_EQ(m_channel->reports().back(), 4);
}

TEST_F(Merge, ReplacesAndMergesEachFieldAsItsStepSays)
{
    merge(R"({"token": "t1", "desk_ico": {"a": 1, "b": 2}, "stagedata": {"normal_current": 3, "copy_limit": 1},
              "team_equip_ext": {"9": [1]}, "levelup": {"info": "up"}, "script1": [1], "script2": [2]})");
    // Takes a shared hold on the table before the second reply, to tell a swapped table from one
    // changed in place.
    const auto oldExt = state().teamEquipExtTable();
    merge(R"({"token": 77, "desk_ico": {"b": 5}, "stagedata": {"normal_current": 4},
              "team_equip_ext": {"8": [2]}, "team_remind": {"1": {"2": 1}}, "push": [{"type": 1}]})");
    EXPECT_EQ(gameSys().token, "77");
    // Merged by key: "a" stays from the first reply and "b" is overwritten. The stage data below
    // behaves the same way, keeping copy_limit.
    EXPECT_EQ(DESKICO(), Json::parse(R"({"a": 1, "b": 5})"));
    EXPECT_EQ(STAGEDATA(), Json::parse(R"({"normal_current": 4, "copy_limit": 1})"));
    // Replaced whole, unlike the two above: key "9" is gone from the current table.
    EXPECT_EQ(TEAMEQUIPEXT(), Json::parse(R"({"8": [2]})"));
    EXPECT_EQ(*oldExt, Json::parse(R"({"9": [1]})"));   // a holder of the old table keeps it
    EXPECT_EQ(TEAMREMING(), Json::parse(R"({"1": {"2": 1}})"));
    EXPECT_EQ(PUSH_DATA(), Json::parse(R"([{"type": 1}])"));
    // The second reply has no levelup, and an absent field leaves the stored value as it was.
    EXPECT_EQ(LEVEL_UP(), Json::parse(R"({"info": "up"})"));
    // The script fields sit at the top level of the reply but are stored inside the user data.
    EXPECT_EQ(USER_DATA()["script1"], Json::parse("[1]"));
    EXPECT_EQ(USER_DATA()["script2"], Json::parse("[2]"));
}

TEST_F(Merge, IgnoresFieldsOfTheWrongType)
{
    merge(R"({"token": "keep", "desk_ico": {"a": 1}, "stagedata": {"s": 1}, "levelup": {"l": 1}})");
    // A deep copy, so that it cannot follow a change made by the merge below.
    const Json before = USER_DATA();
    merge(R"({"token": {"x": 1}, "userdata": [1, 2], "desk_ico": "x", "stagedata": 5, "levelup": true,
              "team_equip_ext": 3, "team_remind": "r", "push": 1, "script1": "s", "data_version": "12"})");
    EXPECT_EQ(gameSys().token, "keep");
    EXPECT_EQ(USER_DATA(), before);
    EXPECT_EQ(DESKICO(), Json::parse(R"({"a": 1})"));
    EXPECT_EQ(STAGEDATA(), Json::parse(R"({"s": 1})"));
    EXPECT_EQ(LEVEL_UP(), Json::parse(R"({"l": 1})"));
    EXPECT_TRUE(TEAMEQUIPEXT().empty());
    EXPECT_TRUE(PUSH_DATA().empty());
    // These two are not even objects; the test passes if both calls return without throwing.
    state().updateCommondData(Json("not a reply"));
    state().updateCommondData(Json());
}

TEST_F(Merge, DataVersionEmptiesOnlyTheCachesOfAnotherVersion)
{
    struct Case {
        const char* versions;
        const char* storedNormal;
        bool normalEmptied;
        bool goldEmptied;
    };
    // Versions are compared by value, so 12, "12" and 12.0 all match a stored "12" and keep the
    // cache. A stored "11" differs from 12 and is emptied. Null and an array are no versions and
    // empty nothing. In the shop_gold row the gold cache falls because 3 differs from its stored
    // 2, while the normal stage's "11" is not looked at, as the reply does not name it.
    const Case cases[] = {
        {R"({"stage_normal": 12})", "12", false, false},
        {R"({"stage_normal": "12"})", "12", false, false},
        {R"({"stage_normal": 12.0})", "12", false, false},
        {R"({"stage_normal": 12})", "11", true, false},
        {R"({"shop_gold": 3})", "11", false, true},
        {R"({"stage_normal": null})", "11", false, false},
        {R"({"stage_normal": [12]})", "11", false, false},
    };
    auto& store = m_app.context().store();
    for (const auto& c : cases) {
        // An earlier row may have emptied a text, so everything is stored anew for each row.
        store.setString("key_vorn2_stage_normal_cache", c.storedNormal);
        store.setString("key_vorn2_stage_normal_cache_text", "[normal]");
        store.setString("key_vorn2_goldmarket_cache", "2");
        store.setString("key_vorn2_goldmarket_cache_text", "[gold]");
        store.setString("key_vorn2_stage_copy_cache_text", "[copy]");
        state().updateCommondData(Json{{"data_version", Json::parse(c.versions)}});
        EXPECT_EQ(store.getString("key_vorn2_stage_normal_cache_text").empty(), c.normalEmptied) << c.versions;
        EXPECT_EQ(store.getString("key_vorn2_goldmarket_cache_text").empty(), c.goldEmptied) << c.versions;
        // Just the text is emptied; the version beside it keeps its old value and is not raised to
        // the one in the reply.
        EXPECT_EQ(store.getString("key_vorn2_stage_normal_cache"), c.storedNormal) << "version key kept";
        // No reply in the table names this cache, so its text has to survive in every row.
        EXPECT_EQ(store.getString("key_vorn2_stage_copy_cache_text"), "[copy]");
    }
}

TEST_F(Merge, AnEmptiedCacheSurvivesARestart)
{
    auto& store = m_app.context().store();
    store.setString("key_vorn2_composestone_cache", "4");
    store.setString("key_vorn2_composestone_cache_text", "[stones]");
    // Writes the filled cache out first, so that an empty text after the restart must come from
    // the merge and not from content that was never saved.
    store.flush();
    merge(R"({"data_version": {"card_stone": 5}})");
    m_app.restart();
    EXPECT_EQ(m_app.context().store().getString("key_vorn2_composestone_cache_text"), "");
    // The old version is still readable, which shows that the store was loaded again and did not
    // just start empty.
    EXPECT_EQ(m_app.context().store().getString("key_vorn2_composestone_cache"), "4");
}

TEST_F(Merge, ResetGivesNewTablesAndOldHoldersKeepTheirContent)
{
    merge(R"({"userdata": {"vip": 5, "v_level": 9}, "guide": {"newbie": 1}, "stagedata": {"n": 1},
              "desk_ico": {"d": 1}, "team_remind": {"r": 1}, "push": [{"type": 2}],
              "team_equip_ext": {"e": 1}, "levelup": {"l": 1}, "token": "tok"})");
    // A reply does not set these here, so they are written directly to have something for the
    // reset to clear or keep.
    state().MSG_NEW_POSITION() = Json{{"type", 1}};
    state().NEED_UPDATE_STAGE() = Json{{"id", 1}};
    state().ALERT_SHOW() = true;
    state().APPSTORE_CHECK() = true;
    state().MUST_GUIDE_STATE() = true;
    state().BOXDISABLE() = true;
    const std::string udid = state().OpenUdid();
    // These shared holds keep the old tables alive past the reset, as a screen that still shows
    // them would.
    const auto oldUser = state().userDataTable();
    const auto oldGuide = state().guideDataTable();

    resetUserData();

    EXPECT_EQ(readInt(*oldUser, "vip"), 5);
    EXPECT_EQ(readInt(*oldGuide, "newbie"), 1);
    // Compares the pointers: the state now has another table, and the old one was not emptied
    // under its holder.
    EXPECT_NE(state().userDataTable(), oldUser);
    EXPECT_FALSE(has(USER_DATA(), "vip"));   // the initial fields are not set again
    for (Json* table : {&USER_DATA(), &GUIDE_DATA(), &STAGEDATA(), &DESKICO(), &TEAMREMING(), &PUSH_DATA()})
        EXPECT_TRUE(table->empty());
    // Single records go back to null, whereas the tables above become empty containers.
    for (Json* record : {&LEVEL_UP(), &MSG_NEW_POSITION(), &NEED_UPDATE_STAGE()})
        EXPECT_TRUE(record->is_null());
    EXPECT_FALSE(ALERT_SHOW());
    EXPECT_FALSE(APPSTORE_CHECK());
    // From here on come the values that a reset leaves alone: two flags, the equipment extension
    // table, the token and the device id.
    EXPECT_TRUE(MUST_GUIDE_STATE());
    EXPECT_TRUE(BOXDISABLE());
    EXPECT_EQ(TEAMEQUIPEXT(), Json::parse(R"({"e": 1})"));
    EXPECT_EQ(gameSys().token, "tok");
    EXPECT_EQ(OpenUdid(), udid);
    m_app.restart();   // "stoleMake" was flushed, not only set
    EXPECT_EQ(m_app.context().store().getString("stoleMake"), "2");
}

}  // namespace
