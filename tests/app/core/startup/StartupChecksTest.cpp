/*
 * Checks when a start wipes the downloads and what the wipe takes with it. The parameterized suite
 * calls buildCheck and clientCheck directly on a store in a scratch folder, with a counter in
 * place of the removal. The StartupChecksRun tests call run() on a booted app instead and look at
 * the real download folder. Both seed versions in the store first, because the decision comes from
 * comparing those with the running build and client.
 */
#include "app/core/startup/StartupChecks.h"
#include "app/core/startup/VersionConfig.h"
#include "app/core/AppContext.h"
#include "platform/store/KvStore.h"
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct WipeCase {
    const char* name;
    // With nullopt the key is left out of the store altogether.
    std::optional<std::string> storedBuild;
    std::string build;
    std::optional<std::string> storedClient;
    bool wiped;
    std::string expectedBuild;    // "BASE_BUILD_VERSION" afterwards
};

// A store in a fresh folder, with an installed package recorded in it.
class StartupChecksWipes : public ::testing::TestWithParam<WipeCase> {
protected:
    // The process id keeps test processes that run side by side out of each other's folder, and a
    // folder left under the same id is cleared first.
    StartupChecksWipes()
        : m_folder((fs::path(CLIENT_BINARY_DIR) / "startup-tmp" / std::to_string(::getpid())).string())
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~StartupChecksWipes() override { fs::remove_all(m_folder); }

    std::string m_folder;
};

TEST_P(StartupChecksWipes, WipeTheDownloadsOnlyForANewBuildOrClient)
{
    const auto& c = GetParam();
    {
        // The seeding store lives in its own scope, so it is closed before the store under test
        // opens the folder and has to read the flushed values.
        platform::KvStore store(m_folder);
        if (c.storedBuild)
            store.setString(StartupChecks::kBaseBuildVersion, *c.storedBuild);
        if (c.storedClient)
            store.setString(StartupChecks::kOldClientVersion, *c.storedClient);
        store.setString(KEY_RESVERSION, "8");
        store.flush();
    }
    platform::KvStore store(m_folder);
    int removals = 0;
    const auto remove = [&removals] { ++removals; };
    // Both results go into variables before they are combined, so a wipe by the first check cannot
    // skip the second, and a double removal would show in the count.
    const bool byBuild = StartupChecks::buildCheck(store, c.build, ClientVersion, remove);
    const bool byClient = StartupChecks::clientCheck(store, ClientVersion, remove);

    EXPECT_EQ(byBuild || byClient, c.wiped);
    EXPECT_EQ(removals, c.wiped ? 1 : 0) << "one wipe at most";
    EXPECT_EQ(store.getString(KEY_RESVERSION), c.wiped ? "" : "8");
    EXPECT_EQ(store.getString(StartupChecks::kOldClientVersion), ClientVersion);
    EXPECT_EQ(store.getString(StartupChecks::kBaseBuildVersion), c.expectedBuild);
    platform::KvStore reread(m_folder);   // everything was flushed
    EXPECT_EQ(reread.getString(StartupChecks::kOldClientVersion), ClientVersion);
    EXPECT_EQ(reread.getString(KEY_RESVERSION), store.getString(KEY_RESVERSION));
    // Looked at only after a wipe, because the other cases neither seed this key nor say what it
    // holds.
    if (c.wiped) {
        EXPECT_EQ(reread.getString(StartupChecks::kBaseCodeVersion), ClientVersion);
    }
}

// A stored build of 2.0 against 2.1 wipes although the client is the same, and so does a missing
// build against 2.0. An empty build never wipes by itself: emptyBuildFirstStart has no stored
// versions at all and keeps its downloads, while emptyBuildOlderClient is wiped only because of
// the stored 1.0.5.
INSTANTIATE_TEST_SUITE_P(
    Startup, StartupChecksWipes,
    ::testing::Values(WipeCase{"firstStart", std::nullopt, "2.0", std::nullopt, true, "2.0"},
                      WipeCase{"repeatStart", "2.0", "2.0", ClientVersion, false, "2.0"},
                      WipeCase{"newPackage", "2.0", "2.1", ClientVersion, true, "2.1"},
                      WipeCase{"emptyBuild", std::nullopt, "", ClientVersion, false, ""},
                      WipeCase{"emptyBuildFirstStart", std::nullopt, "", std::nullopt, false, ""},
                      WipeCase{"olderClient", "2.0", "2.0", "1.0.5", true, "2.0"},
                      WipeCase{"emptyBuildOlderClient", std::nullopt, "", "1.0.5", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupChecks, SearchTheDownloadsBeforeThePackagedResources)
{
    // The trailing slash of the first folder has to go, or its entries would read
    // "/data/hotupdate//src". The order counts too, since a file found in an earlier folder hides
    // one of the same name in a later folder.
    const auto paths = StartupChecks::searchPaths("/data/hotupdate/", "/app/res");
    const std::vector<std::string> expected{"/data/hotupdate",         "/data/hotupdate/src",
                                            "/data/hotupdate/res",     "/data/hotupdate/res/cardRole",
                                            "/data/hotupdate/res/uiHome", "/app/res",
                                            "/app/res/cardRole",       "/app/res/uiHome"};
    EXPECT_EQ(paths, expected);
}

}  // namespace

namespace {

TEST(StartupChecksRun, AnOlderClientRemovesTheDownloadFolderWithItsFiles)
{
    AppHarness app(AppHarness::withCases("none.json", fakeserver::Json::object()));
    const fs::path folder = fs::path(app.dataDir()) / "hotupdate";
    fs::create_directories(folder / "welcome");
    std::ofstream(folder / "welcome" / "logo.png") << "stale";
    auto& store = app.context().store();

    EXPECT_FALSE(StartupChecks::run(app.context())) << "the same client keeps its downloads";
    EXPECT_TRUE(fs::exists(folder / "welcome" / "logo.png"));

    // Changing the live store is enough to play an update from 1.0.5, as run() reads the version
    // from it again.
    store.setString(StartupChecks::kOldClientVersion, "1.0.5");
    store.setString(KEY_RESVERSION, "8");
    EXPECT_TRUE(StartupChecks::run(app.context()));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(app.dataDir())) << "only the download folder goes";
    EXPECT_EQ(store.getString(KEY_RESVERSION), "");
}

TEST(StartupChecksRun, SweepsWhatAnInterruptedInstallLeftAndNothingElse)
{
    AppHarness app(AppHarness::withCases("none.json", fakeserver::Json::object()));
    const fs::path folder = fs::path(app.dataDir()) / "hotupdate";
    const fs::path outside = fs::path(app.dataDir()) / "outside";
    fs::create_directories(folder / ".unpack-Ab12Cd" / "res");
    std::ofstream(folder / ".unpack-Ab12Cd" / "res" / "half.png") << "half";
    std::ofstream(folder / ".download-x1y2z3.zip") << "PK half";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "mine";
    // Deleting through this link would empty `outside`, so it tests that only the link itself
    // goes.
    fs::create_directory_symlink(outside, folder / ".unpack-link");
    std::ofstream(folder / "welcome.png") << "installed";
    // Has the prefix of a leftover package but not its .zip ending, so matching on the prefix
    // alone would delete it.
    std::ofstream(folder / ".download-notes.txt") << "not a package";
    fs::create_directories(folder / "res" / ".unpack-inner");

    StartupChecks::run(app.context());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so they are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".download-notes.txt", "res", "welcome.png"}));
    EXPECT_TRUE(fs::exists(folder / "res" / ".unpack-inner")) << "only the folder's own entries";
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "a link is removed, never followed";
}

}  // namespace
