/*
 * Pins down how settings are layered: built-in defaults first, then each loaded JSON text on top,
 * with the later one winning key by key. A value of the wrong type or out of range leaves the
 * current one in place, and text that is no JSON object is refused as a whole. Files go through
 * load and inline text through loadText, and log output is checked by capturing standard output.
 */
#include "platform/config/Settings.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using platform::Settings;
using platform::test::TempFolder;

TEST(Settings, BuiltInDefaultsHoldWithoutAnyFile)
{
    const Settings settings;
    EXPECT_EQ(settings.gateway(), "http://127.0.0.1:8080");
    EXPECT_EQ(settings.socketHost(), "127.0.0.1");
    EXPECT_EQ(settings.socketPort(), 8989);
    EXPECT_EQ(settings.httpScheme(), "http");
    EXPECT_EQ(settings.loginSalt(), "");
    EXPECT_EQ(settings.requestSalt(), "");
    EXPECT_EQ(settings.buildVersion(), "");
    EXPECT_TRUE(settings.serverApi().empty());
}

TEST(Settings, ThePackagedFileGivesBothSixteenCharacterSalts)
{
    Settings settings;
    // CLIENT_SOURCE_DIR has to be a string literal, since it is joined to the path at compile
    // time. ASSERT stops here if the file fails to load, as the empty defaults would only add
    // misleading size errors.
    ASSERT_TRUE(settings.load(CLIENT_SOURCE_DIR "/res/config/client.json"));
    for (const auto& salt : {settings.loginSalt(), settings.requestSalt()}) {
        EXPECT_EQ(salt.size(), 16u);
        // isalnum is undefined for negative values, so the lambda takes unsigned char rather than
        // a possibly signed char.
        EXPECT_TRUE(std::all_of(salt.begin(), salt.end(), [](unsigned char c) { return std::isalnum(c); }));
    }
    EXPECT_NE(settings.loginSalt(), settings.requestSalt());
    EXPECT_EQ(settings.socketPort(), 8989);
}

TEST(Settings, AnOverrideFileChangesOnlyTheKeysItNames)
{
    TempFolder folder;
    folder.write("base.json", R"({"gateway":"http://10.0.0.1:80","loginSalt":"AAAAAAAAAAAAAAAA",
                                 "serverApi":{"main_sync":"/main/sync","mail":"/mail/list"}})");
    folder.write("over.json", R"({"gateway":"http://127.0.0.1:4567","socketPort":7001,
                                 "serverApi":{"mail":"/mail/index"}})");
    Settings settings;
    ASSERT_TRUE(settings.load(folder.file("base.json")));
    ASSERT_TRUE(settings.load(folder.file("over.json")));
    EXPECT_EQ(settings.gateway(), "http://127.0.0.1:4567");
    EXPECT_EQ(settings.socketPort(), 7001);
    EXPECT_EQ(settings.loginSalt(), "AAAAAAAAAAAAAAAA");   // missing from the override: kept
    EXPECT_EQ(settings.socketHost(), "127.0.0.1");          // missing from both: default
    // serverApi is merged entry by entry, not replaced: main_sync survives from the base though
    // the override's serverApi lacks it, while mail takes the new path.
    const std::map<std::string, std::string> api{{"main_sync", "/main/sync"}, {"mail", "/mail/index"}};
    EXPECT_EQ(settings.serverApi(), api);
}

TEST(Settings, WrongTypesKeepTheirValueAndUnknownKeysAreLoggedOnce)
{
    const std::string text = R"({"socketPort":"8990","gateway":5,"httpScheme":"https","loginSalt":["x"],
                                 "serverApi":{"ok":"/ok","bad":3},"colour":"red"})";
    Settings settings;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(settings.loadText(text, "test.json"));
    // Loading the same text again is what shows that an unknown key is reported once over both
    // loads, not once per load.
    ASSERT_TRUE(settings.loadText(text, "test.json"));
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_EQ(settings.socketPort(), 8989);
    EXPECT_EQ(settings.gateway(), "http://127.0.0.1:8080");
    EXPECT_EQ(settings.httpScheme(), "https");
    EXPECT_EQ(settings.loginSalt(), "");
    EXPECT_EQ(settings.serverApi(), (std::map<std::string, std::string>{{"ok", "/ok"}}));
    EXPECT_NE(log.find("\"socketPort\""), std::string::npos);
    EXPECT_NE(log.find("\"serverApi.bad\""), std::string::npos);
    const auto first = log.find("\"colour\"");
    // npos must be ruled out first: npos + 1 wraps to 0, so the search below would cover the whole
    // log and pass without the key ever being there.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("\"colour\"", first + 1), std::string::npos);
}

TEST(Settings, PortsOutsideTheTcpRangeAreRefused)
{
    for (const char* port : {"0", "-1", "65536", "80.5"}) {
        Settings settings;
        settings.loadText(std::string(R"({"socketPort":)") + port + "}", "t");
        EXPECT_EQ(settings.socketPort(), 8989) << port;
    }
}

TEST(Settings, NeverLogsTheSalts)
{
    Settings settings;
    testing::internal::CaptureStdout();
    settings.loadText(R"({"loginSalt":"Secret0123456789","requestSalt":["Secret9876543210"],"salt":"Secret5"})", "t");
    const std::string log = testing::internal::GetCapturedStdout();
    // All three values hold the marker "Secret": one valid, one inside an array of the wrong type,
    // one under an unknown key. A complaint may name the key, but not show the value.
    EXPECT_EQ(log.find("Secret"), std::string::npos) << log;
    EXPECT_NE(log.find("\"requestSalt\""), std::string::npos);
}

TEST(Settings, AFileThatIsNoObjectChangesNothing)
{
    Settings settings;
    EXPECT_FALSE(settings.loadText("[1,2]", "t"));
    EXPECT_FALSE(settings.loadText("{\"gateway\":", "t"));
    EXPECT_FALSE(settings.load("/nonexistent/client.json"));
    EXPECT_EQ(settings.gateway(), "http://127.0.0.1:8080");
}
