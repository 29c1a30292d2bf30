/*
 * Checks what the app reads as configuration: the server's path table, the switches and run-time
 * values of GameSys, and the packaged text table. The path tests work on a bare ServerApi, the
 * GameSys tests write to a TestApp's store and then call load(), and the LangCN tests share a
 * fixture that reads the table file anew before each test.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/request/ServerApi.h"
#include "app/core/support/TestApp.h"
#include "platform/store/KvStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(ConfigServerApi, KnowsTheBuiltInPathsAndBuildsTheGatewayEntries)
{
    ServerApi api;
    api.configure("http://gw.test:8080", {});
    EXPECT_EQ(api["mainsync"], "/main/sync");
    EXPECT_EQ(api["shopProduct"], "/shop/product");
    // Both spellings of this key must give the same path.
    EXPECT_EQ(api["shopproduct"], "/shop/product");
    EXPECT_EQ(api["stone"], "/stone/");
    EXPECT_EQ(api["base"], "http://gw.test:8080");
    EXPECT_EQ(api["init"], "http://gw.test:8080/init");
    EXPECT_EQ(api["init_check_ver"], "http://gw.test:8080/init/check_ver");
    // Pins the size of the table with no settings added, so a built-in path that is added or
    // dropped has to be matched here.
    EXPECT_EQ(api.size(), 48u);
}

TEST(ConfigServerApi, SettingsAddAndOverridePathsButNeverHosts)
{
    ServerApi api;
    // One entry of each kind: a new name, a new path for a known name, a value that is a full
    // address, and a name that belongs to the gateway. The first two take effect; the address is
    // dropped, and init keeps the value built from the gateway.
    api.configure("http://gw.test", {{"use_skip_fight", "/fight/use_skip"},
                                     {"mainsync", "/main/sync2"},
                                     {"evil", "http://other.host/steal"},
                                     {"init", "/not/the/gateway"}});
    EXPECT_EQ(api["use_skip_fight"], "/fight/use_skip");
    EXPECT_EQ(api["mainsync"], "/main/sync2");
    EXPECT_FALSE(api.path("evil").has_value());
    EXPECT_EQ(api["init"], "http://gw.test/init");
}

TEST(ConfigServerApi, ResolvesNamesAndLiteralPaths)
{
    ServerApi api;
    EXPECT_EQ(api.resolve("mainIndex"), "/main/index");
    // A name that starts with a slash is taken as a path and comes back unchanged, without an
    // entry in the table.
    EXPECT_EQ(api.resolve("/login/randname"), "/login/randname");
    EXPECT_FALSE(api.resolve("randnickname").has_value());   // left to the settings file
    EXPECT_FALSE(api.resolve("randnickname").has_value());   // asked again: same answer, logged once
    EXPECT_FALSE(api.resolve("").has_value());
    EXPECT_FALSE(api.resolve("init").has_value());           // no gateway configured yet
}

TEST(ConfigGameSys, MusicAndSoundAreOffOnlyForTheStoredTwo)
{
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // Only 2 means off. A missing value, 0 and even 3 read as on, so a test for "not 1" or
    // "greater than 1" would fail here.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, true}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        // A new app for each case gives an empty store, so the case without a value really finds
        // none.
        apptest::TestApp app;
        if (c.stored) {
            app.context().store().setInteger("music_on", *c.stored);
            app.context().store().setInteger("sound_on", *c.stored);
        }
        GameSys sys;
        sys.load(app.context().store());
        // In a failure message, -1 stands for the case with nothing stored.
        EXPECT_EQ(sys.Music_ON, c.on) << (c.stored ? *c.stored : -1);
        EXPECT_EQ(sys.Sound_ON, c.on) << (c.stored ? *c.stored : -1);
    }
}

TEST(ConfigGameSys, PushSwitchesDefaultToOn)
{
    apptest::TestApp app;
    EXPECT_TRUE(gameSys().wordBossPush_on);
    EXPECT_TRUE(gameSys().examPush_on);
    app.context().store().setBool("examPush_on", false);
    // The store is read by load(), so the changed switch is loaded again before it is checked; the
    // other switch has no stored value and stays on.
    gameSys().load(app.context().store());
    EXPECT_TRUE(gameSys().wordBossPush_on);
    EXPECT_FALSE(gameSys().examPush_on);
}

TEST(ConfigGameSys, LoadingAgainResetsTheRunTimeValues)
{
    apptest::TestApp app;
    GameSys& sys = gameSys();
    sys.token = "abc";
    sys.fightSpeed = 3;
    sys.contentSize2 = engine::Size(750, 1000);
    sys.load(app.context().store());
    // Loading refills the same object, so a reference taken before it stays good, but the token,
    // speed and size held there go back to their defaults.
    EXPECT_EQ(&sys, &gameSys());
    EXPECT_EQ(sys.token, "");
    EXPECT_EQ(sys.fightSpeed, 1);
    EXPECT_FALSE(sys.contentSize2.has_value());
    EXPECT_EQ(sys.ResVersion, "7");
    EXPECT_EQ(sys.KEY_STAGE_COPY_CACHE_TEXT, "key_vorn2_stage_copy_cache_text");
    EXPECT_EQ(sys.redColor, (engine::Color3B{255, 0, 255}));
}

class ConfigLangCN : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);
        std::stringstream text;
        text << in.rdbuf();
        // A fatal failure in SetUp keeps the test body from running, so the tests below can count
        // on a loaded table.
        ASSERT_TRUE(m_table.loadText(text.str()));
    }
    LangCN m_table;
};

TEST_F(ConfigLangCN, HoldsTheFixedTexts)
{
    struct Case {
        const char* id;
        const char* text;
    };
    const Case cases[] = {
        {"langCN1001", "点击选区"}, {"langCN10027", "世界"}, {"langCN10028", "公会"},
        {"langCN10036", "钻石"},    {"langCN10058", "恢复时间 {1}"}, {"langCN10017", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_table.text(c.id), c.text) << c.id;
    // An unknown id reads the same as langCN10017, whose text is empty, so the text alone does not
    // tell a caller which of the two it met.
    EXPECT_EQ(m_table.text("langCN999999999"), "");
}

TEST_F(ConfigLangCN, HasTheTextsOfTheRequestRoad)
{
    for (const char* id : {"langCN1001014", "langCN1001030", "langCN1001031", "langCN1001032", "langCN1001033",
                           "langCN1001034"})
        EXPECT_FALSE(m_table.text(id).empty()) << id;
}

TEST_F(ConfigLangCN, RefusesTextThatIsNotATable)
{
    // The first input is valid JSON but an array, the second is no JSON at all; both must be
    // refused before the loaded table is touched.
    EXPECT_FALSE(m_table.loadText("[1, 2]"));
    EXPECT_FALSE(m_table.loadText("x"));
    EXPECT_EQ(m_table.text("langCN10027"), "世界");   // the old table stays
}

}  // namespace
