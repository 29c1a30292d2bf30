/*
 * Drives ResourceUpdater from end to end: a package is built, served over HTTP by a loopback
 * server, downloaded, unpacked and installed into a temporary folder. The updater posts its
 * reports to a queue, and the test thread runs them with drain(), which fills an Outcome to
 * compare. After failures the tests check that the folder still holds just its earlier file. The
 * server's handlers run on other threads, so a mutex guards the state they share with the test.
 */
#include "platform/updater/PackageDownloader.h"
#include "platform/updater/ResourceUpdater.h"
#include "platform/support/Eventually.h"
#include "platform/support/LoopbackServer.h"
#include "platform/support/TaskQueue.h"
#include "platform/support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::ZipBuilder;

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Every file below `folder`, by relative path, with its content.
std::map<std::string, std::string> tree(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(item.path(), folder).string();
        // Folders get a marker instead of content, so an empty folder that is missing or left over
        // shows in a comparison too.
        files[name] = item.is_directory() ? "<dir>" : readFile(item.path());
    }
    return files;
}

// What an update reported, filled by its callbacks as the queue is drained.
struct Outcome {
    std::vector<int> progress;
    int successes = 0;
    std::vector<UpdateError> errors;
    // Becomes true, and stays so, once a report runs on a thread other than the test's.
    bool offThread = false;
    // Progress does not count: a success or an error ends an update.
    [[nodiscard]] bool done() const { return successes + errors.size() > 0; }
};

// A hot-update folder holding one earlier file, a loopback server that serves
// packages by path, and an updater whose reports go through a test queue.
class ResourceUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "updater-XXXXXX").string();
        // mkdtemp() puts the final name into `pattern`, so the root can be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_folder = m_root / "hotupdate";
        writeFile(m_folder / "keep.txt", "old");

        // The part after /pkg/ is the key into m_packages; a name not served gives a 404.
        m_server.server().Get(R"(/pkg/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            const auto it = m_packages.find(req.matches[1]);
            if (it == m_packages.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/zip");
        });
        m_server.server().Get("/truncated", [this](const httplib::Request&, httplib::Response& res) {
            // Announces the full size but sends half, so the client can tell that the body is
            // incomplete.
            const std::string whole = goodPackage().bytes();
            res.set_content_provider(whole.size(), "application/zip",
                                     [whole](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             return false;            // hang up half-way
                                         sink.write(whole.data(), whole.size() / 2);
                                         return true;
                                     });
        });
        m_server.server().Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // Keeps the request open without an answer until TearDown(). Waiting gives up the
            // mutex, so the test and other handlers can still use the shared state.
            m_released.wait(lock, [this] { return m_release; });
            res.status = 404;
        });
        // A few bytes every 0.1 s for 4 s: far below any usable download rate.
        m_server.server().Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            // Each call sends 5 bytes after 0.1 s and the end comes at offset 200: 40 calls, 4 s,
            // about 50 bytes per second.
            res.set_chunked_content_provider("application/zip", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 200) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("zzzzz", 5);
            });
        });
        // The target is the rest of the path, so a test can redirect to a complete URL of any
        // scheme.
        m_server.server().Get(R"(/redirect/(.+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.matches[1].str());
        });
        m_server.start();
    }

    void TearDown() override
    {
        {
            std::lock_guard lock(m_mutex);
            // A handler may still be waiting in /hold. Without this the server's destructor would
            // wait for it forever, as members are destroyed after TearDown().
            m_release = true;
            m_released.notify_all();
        }
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // Covers an explicit empty folder, a nested path whose folders have no entries of their own, a
    // large file, and one that replaces the file already installed. The contents add up to 5 +
    // 200000 + 3 = 200008 bytes.
    static ZipBuilder goodPackage()
    {
        return ZipBuilder()
            .file("a.txt", "alpha")
            .folder("empty/")
            .file("res/uiHome/b.txt", std::string(200000, 'b'))
            .file("keep.txt", "new");
    }

    void serve(const std::string& name, const std::string& bytes)
    {
        // Handlers may read the map at the same time. Serving a name again replaces its package.
        std::lock_guard lock(m_mutex);
        m_packages[name] = bytes;
    }

    // Runs one update to its end on the test thread and returns the reports. The callbacks hold
    // references to the local outcome, so the wait below must finish before it is returned.
    Outcome run(ResourceUpdater& updater, const std::string& url, const fs::path& folder)
    {
        Outcome outcome;
        const auto testThread = std::this_thread::get_id();
        const auto onThread = [&outcome, testThread] { outcome.offThread |= std::this_thread::get_id() != testThread; };
        EXPECT_TRUE(updater.start(url, folder,
                                  {[&, onThread](int percent) { onThread(); outcome.progress.push_back(percent); },
                                   [&, onThread] { onThread(); ++outcome.successes; },
                                   [&, onThread](UpdateError e) { onThread(); outcome.errors.push_back(e); }}));
        // Both conditions are needed, as a final report may run while the updater is still busy.
        // The extra drain() afterwards picks up reports queued late, so a second final report
        // would be noticed.
        EXPECT_TRUE(test::eventually([&] { return outcome.done() && !updater.busy(); }, [this] { m_queue.drain(); }));
        m_queue.drain();
        EXPECT_FALSE(outcome.offThread);
        return outcome;
    }

    // Uses a new updater for the one run, so no state carries over between the cases of a test.
    Outcome run(const std::string& url, std::uint64_t limit = ResourceUpdater::kUnpackLimit)
    {
        ResourceUpdater updater([this](std::function<void()> task) { m_queue.post(std::move(task)); }, limit);
        return run(updater, url, m_folder);
    }

    void expectUntouched(const char* what)
    {
        // The comparison is exact, so a leftover temporary zip or staging folder inside the folder
        // fails it as well. The second check looks one level up, where "../escape.txt" would land.
        EXPECT_EQ(tree(m_folder), (std::map<std::string, std::string>{{"keep.txt", "old"}})) << what;
        EXPECT_FALSE(fs::exists(m_root / "escape.txt")) << what;
    }

    test::TaskQueue m_queue;
    fs::path m_root;
    fs::path m_folder;
    // Guards m_packages and m_release, which both the test and the handler threads use.
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::map<std::string, std::string> m_packages;
    // Declared last, so it stops (and its handler threads end) before the state they touch goes.
    test::LoopbackServer m_server;
};

TEST_F(ResourceUpdaterTest, InstallsAPackageWithRisingProgress)
{
    serve("good.zip", goodPackage().bytes());
    const Outcome outcome = run(m_server.url("/pkg/good.zip"));

    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.errors.empty());
    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_EQ(outcome.progress.back(), 100);
    for (size_t i = 0; i < outcome.progress.size(); ++i) {
        EXPECT_GE(outcome.progress[i], 0);
        EXPECT_LE(outcome.progress[i], 100);
        if (i > 0) {
            // Strictly rising: the same percentage must not be reported twice.
            EXPECT_GT(outcome.progress[i], outcome.progress[i - 1]);
        }
    }
    // The package's files land and replace older ones; no temp zip or staging is left.
    EXPECT_EQ(tree(m_folder), (std::map<std::string, std::string>{
                                  {"a.txt", "alpha"},
                                  {"empty", "<dir>"},
                                  {"keep.txt", "new"},
                                  {"res", "<dir>"},
                                  {"res/uiHome", "<dir>"},
                                  {"res/uiHome/b.txt", std::string(200000, 'b')},
                              }));
}

TEST_F(ResourceUpdaterTest, FollowsAnHttpRedirect)
{
    serve("good.zip", goodPackage().bytes());
    // The redirect target is the full URL of the package, placed inside the path of the first one.
    const Outcome outcome = run(m_server.url("/redirect/" + m_server.url("/pkg/good.zip")));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(readFile(m_folder / "a.txt"), "alpha");
}

TEST_F(ResourceUpdaterTest, RefusesABadPackageWhole)
{
    // Each bad entry comes last, after good entries that must not land either.
    struct Case {
        const char* name;
        ZipBuilder package;
        std::uint64_t limit = ResourceUpdater::kUnpackLimit;
    };
    std::vector<Case> cases;
    cases.push_back({"parent step", goodPackage().file("../escape.txt", "x")});
    // Goes down one step and up two, so it leaves the folder although it does not begin with "..".
    cases.push_back({"parent step inside", goodPackage().file("sub/../../escape.txt", "x")});
    // Joining an absolute path to a folder with std::filesystem drops the folder, so such a name
    // has to be refused beforehand.
    cases.push_back({"absolute", goodPackage().file("/tmp/escape.txt", "x")});
    cases.push_back({"symlink", goodPackage().symlink("link", "../escape.txt")});
    // The contents total 200008 + 5000 = 205008 bytes, just 8 over the limit of 205000. The
    // earlier entries fit, so the limit must apply to the sum.
    cases.push_back({"too large", goodPackage().file("big.bin", std::string(5000, 'q')), 200000 + 5000});

    for (auto& c : cases) {
        serve("bad.zip", c.package.bytes());
        const Outcome outcome = run(m_server.url("/pkg/bad.zip"), c.limit);
        EXPECT_EQ(outcome.successes, 0) << c.name;
        // Exactly one error is expected, not one for each bad or skipped entry.
        EXPECT_EQ(outcome.errors, std::vector<UpdateError>{UpdateError::Uncompress}) << c.name;
        expectUntouched(c.name);
    }
}

TEST_F(ResourceUpdaterTest, ABrokenEntryLeavesNothingHalfUnpacked)
{
    // A stored package whose last entry is damaged only fails its checksum
    // after the earlier entries have been read.
    std::string bytes = goodPackage().stored().file("last.txt", "LAST-ENTRY-CONTENT").bytes();
    // The text can be found because stored entries are not compressed. Changing one byte keeps the
    // sizes right but no longer matches the recorded checksum.
    const size_t at = bytes.find("LAST-ENTRY-CONTENT");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'X';
    serve("broken.zip", bytes);

    const Outcome outcome = run(m_server.url("/pkg/broken.zip"));
    EXPECT_EQ(outcome.errors, std::vector<UpdateError>{UpdateError::Uncompress});
    expectUntouched("broken entry");
}

TEST_F(ResourceUpdaterTest, FailedTransfersInstallNothing)
{
    const std::string whole = goodPackage().bytes();
    // The end of a zip holds the directory of its entries. The transfer itself succeeds here, so
    // the error has to come from unpacking, unlike /truncated, where the connection fails.
    serve("cut.zip", whole.substr(0, whole.size() - 40));
    struct Case {
        const char* name;
        std::string url;
        UpdateError error;
    };
    const std::vector<Case> cases{
        {"connection closed mid-body", m_server.url("/truncated"), UpdateError::Network},
        {"zip cut short", m_server.url("/pkg/cut.zip"), UpdateError::Uncompress},
        {"not found", m_server.url("/pkg/missing.zip"), UpdateError::Network},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(c.url);
        EXPECT_EQ(outcome.errors, std::vector<UpdateError>{c.error}) << c.name;
        expectUntouched(c.name);
    }
}

TEST_F(ResourceUpdaterTest, ATrickleBelowTheLowSpeedRuleIsANetworkError)
{
    const std::atomic<bool> cancelled{false};
    // Uses the downloader without the updater, to pass a last argument of 1. With it the download
    // must fail in under 3 seconds, although the trickle would go on for 4.
    PackageDownloader downloader(1u << 20, cancelled, [](int) {}, 1);
    // The temporary file has no name to clean up and disappears when fclose() runs.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(downloader.download(m_server.url("/trickle"), file.get()), UpdateError::Network);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << "before the trickle ends";
    // Pins the regular values; the trickle's 50 bytes per second lie far below this rate.
    EXPECT_EQ(PackageDownloader::kLowSpeedBytesPerSecond, 1024);
    EXPECT_EQ(PackageDownloader::kLowSpeedSeconds, 30);
}

TEST_F(ResourceUpdaterTest, RefusesSchemesOtherThanHttp)
{
    // A readable package on disk: only the scheme rule keeps it out.
    const fs::path local = m_root / "local.zip";
    goodPackage().write(local);
    const std::string fileUrl = "file://" + local.string();
    // Both direct URLs and redirects are tried. In a redirect the first URL is plain HTTP, so the
    // rule must hold for the target as well.
    const std::vector<std::string> urls{
        fileUrl,
        m_server.url("/redirect/" + fileUrl),
        m_server.url("/redirect/ftp://127.0.0.1:" + std::to_string(m_server.port()) + "/good.zip"),
        "ftp://127.0.0.1/good.zip",
    };
    for (const auto& url : urls) {
        const Outcome outcome = run(url);
        EXPECT_EQ(outcome.errors, std::vector<UpdateError>{UpdateError::Network}) << url;
        expectUntouched(url.c_str());
    }
}

TEST_F(ResourceUpdaterTest, AnUnwritableFolderFailsBeforeDownloading)
{
    serve("good.zip", goodPackage().bytes());
    ResourceUpdater updater([this](std::function<void()> task) { m_queue.post(std::move(task)); });
    // keep.txt is a regular file, so no folder can be created below it, whatever rights the test
    // runs with. The absence of progress shows that the failure came before the download.
    const Outcome outcome = run(updater, m_server.url("/pkg/good.zip"), m_folder / "keep.txt" / "below");
    EXPECT_EQ(outcome.errors, std::vector<UpdateError>{UpdateError::CreateFile});
    EXPECT_TRUE(outcome.progress.empty());
    expectUntouched("unwritable folder");
}

TEST_F(ResourceUpdaterTest, CancelledPackageReportsNothing)
{
    // Declared outside the block because the queued callbacks refer to it and the queue is drained
    // after the updater is gone.
    Outcome outcome;
    {
        ResourceUpdater updater([this](std::function<void()> task) { m_queue.post(std::move(task)); });
        // This URL gives no answer before TearDown(), so the update is certain to be under way
        // when it is cancelled.
        ASSERT_TRUE(updater.start(m_server.url("/hold"), m_folder,
                                  {[&](int) { outcome.progress.push_back(0); }, [&] { ++outcome.successes; },
                                   [&](UpdateError e) { outcome.errors.push_back(e); }}));
        EXPECT_TRUE(updater.busy());
        // One update at a time: a second start is refused and must not disturb the first.
        EXPECT_FALSE(updater.start(m_server.url("/hold"), m_folder, {}));
        updater.cancel();
        // Nothing drains the queue here, so the updater has to become idle without its posted
        // tasks being run.
        EXPECT_TRUE(test::eventually([&] { return !updater.busy(); }));
    }
    // Tasks still queued run after the updater has been destroyed, and must neither report nor
    // touch it.
    m_queue.drain();
    EXPECT_TRUE(outcome.progress.empty());
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_TRUE(outcome.errors.empty());
    expectUntouched("cancelled");
}

TEST_F(ResourceUpdaterTest, StartsTheNextPackageFromASuccessReport)
{
    serve("one.zip", ZipBuilder().file("one.txt", "1").bytes());
    serve("two.zip", ZipBuilder().file("two.txt", "2").bytes());
    ResourceUpdater updater([this](std::function<void()> task) { m_queue.post(std::move(task)); });
    int successes = 0;
    // The progress and error callbacks are left empty, which the updater has to accept.
    ResourceUpdater::Listener second{{}, [&] { ++successes; }, {}};
    ASSERT_TRUE(updater.start(m_server.url("/pkg/one.zip"), m_folder,
                              {{}, [&] {
                                   ++successes;
                                   // The report runs inside drain() on the test thread. The
                                   // updater must already count as idle by then, or this start
                                   // would be refused and the second success would never come.
                                   EXPECT_TRUE(updater.start(m_server.url("/pkg/two.zip"), m_folder, second));
                               }, {}}));
    EXPECT_TRUE(test::eventually([&] { return successes == 2; }, [this] { m_queue.drain(); }));
    // The second package adds to the folder and leaves the file of the first in place.
    EXPECT_EQ(readFile(m_folder / "one.txt"), "1");
    EXPECT_EQ(readFile(m_folder / "two.txt"), "2");
}

}  // namespace
}  // namespace platform
