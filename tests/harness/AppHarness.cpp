/*
 * Makes a run folder, starts the fake server, writes its ports into a settings file and boots the
 * client from that file, in that order because each step uses the result of the one before. From
 * then on a frame probe stores the game time in an atomic that the server's push clock reads, and
 * the context asks the server how many replies are held. Teardown closes the client's connections
 * first and deletes the folder last. The static Options functions only prepare what the
 * constructor consumes, and the hold, release and double-tap helpers steer the server's HTTP front
 * while frames are stepped.
 */
#include "harness/AppHarness.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/AppBoot.h"
#include "app/core/socket/SocketMgr.h"
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenRegistry.h"
#include "engine/files/Files.h"
#include "platform/http/HttpClient.h"

#include "FileBytes.h"

namespace {

namespace fs = std::filesystem;

const std::string kResDir = CLIENT_SOURCE_DIR "/res";

std::string newFolder()
{
    // The process id keeps test processes running side by side apart, and the serial keeps
    // harnesses of one process apart: 4711-0, then 4711-1. Ids get reused, so a leftover folder of
    // the same name is removed first.
    static std::atomic<int> serial{0};
    const auto folder = fs::path(CLIENT_BINARY_DIR) / "app-harness-tmp" /
                        (std::to_string(::getpid()) + "-" + std::to_string(serial++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

fakeserver::Json readJson(const std::string& path)
{
    // With exceptions off, a file that cannot be read (taken as empty text) and malformed text
    // both give a discarded value, so they end in the same error naming the path.
    auto doc = fakeserver::Json::parse(fakeserver::FileBytes::read(path).value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw std::runtime_error("AppHarness: cannot read " + path);
    return doc;
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings a failed open or write to light; the stream's destructor would swallow
    // it.
    if (!out.flush())
        throw std::runtime_error("AppHarness: cannot write " + path);
}

} // namespace

AppHarness::Options AppHarness::demoWorld()
{
    Options options;
    options.casesDir = CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo";
    return options;
}

AppHarness::Options AppHarness::demoWorldAt(engine::Size window)
{
    Options options = demoWorld();
    options.frameSize = window;
    return options;
}

AppHarness::Options AppHarness::demoWorldWith(std::vector<fakeserver::Json> documents)
{
    Options options = demoWorld();
    for (size_t i = 0; i < documents.size(); ++i)
        options.caseDocuments.emplace_back("0-extra" + std::to_string(i) + ".json", std::move(documents[i]));
    // Directory iteration has no defined order, so the paths are gathered and sorted before any is
    // loaded.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(options.casesDir))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());        // the server's own order of a folder
    for (const auto& file : files) {
        // Unlike readJson this parse throws on bad text, and an unreadable file becomes empty
        // text, which throws as well.
        options.caseDocuments.emplace_back(file.filename().string(),
                                           fakeserver::Json::parse(fakeserver::FileBytes::read(file.string()).value_or("")));
    }
    return options;
}

AppHarness::Options AppHarness::withCases(const std::string& name, fakeserver::Json document)
{
    Options options;
    options.caseDocuments.emplace_back(name, std::move(document));
    return options;
}

AppHarness::AppHarness(Options options)
    : EngineHarness(options.frameSize),
      m_folder(newFolder()),
      m_dataDir(options.dataDir.empty() ? m_folder + "/data" : options.dataDir),
      m_configPath(m_folder + "/client.json"),
      m_searchPaths(engine::Files::instance().searchPaths())
{
    // Both sides sign with the packaged settings and the test's extra keys.
    fakeserver::Json shared = readJson(kResDir + "/config/client.json");
    // Top-level keys are replaced whole, so a test's value wins over the packaged one of the same
    // name.
    shared.update(options.settings);

    fakeserver::FakeServerConfig config;
    // withCases sets no folder, so the build folder stands in for it.
    config.casesDir = options.casesDir.empty() ? std::string(CLIENT_BINARY_DIR) : options.casesDir;
    if (!options.caseDocuments.empty())
        config.caseDocuments = std::move(options.caseDocuments);
    config.settings = fakeserver::Settings::fromJson(shared);
    // The push service's scripted delays count on the client's game time, so a scripted push
    // lands at the same moment of the game however fast or slow the machine runs the frames.
    config.pushClock = [this] { return m_gameTime.load(); };
    m_server = std::make_unique<fakeserver::FakeServer>(std::move(config));
    // Must come before the client settings below, which need the ports of the running server.
    m_server->start();

    fakeserver::Json clientSettings = {{"gateway", "http://" + gameHost()},
                                       {"socketHost", "127.0.0.1"},
                                       {"socketPort", m_server->socketPort()}};
    // Applied last, so a test can override even the gateway or the socket address.
    clientSettings.update(options.settings);
    writeText(m_configPath, clientSettings.dump(2));

    engine::LaunchOptions launch;
    launch.headless = true;
    launch.virtualTime = true;
    launch.dataDir = m_dataDir;
    launch.config = m_configPath;
    m_boot = std::make_unique<AppBoot>(launch, kResDir, false);
    if (!m_boot->ok())
        throw std::runtime_error("AppHarness: " + m_boot->error());
    // Set before start, so that the first screens opened are checked too.
    failOnUnknownScreens(m_boot->context().screens());
    m_boot->context().setHeldRequestCount([server = m_server.get()] { return server->httpFront().heldCount(); });
    m_boot->start(runtime());
    // Each frame first lets the server see the game time, and waits while a push is due.
    runtime().addBusyProbe([this] {
        m_gameTime = runtime().getGameTime();
        return m_server->pushServer().hasDueWrites();
    });
    // An error goes to the boot's own reporting and is also kept in errors() for the test to read.
    runtime().setErrorHandler([this](const std::string& message) {
        m_boot->reportError(message);
        recordError(message);
    });
}

AppHarness::~AppHarness()
{
    m_boot->context().http().shutdown();   // closes kept-alive connections before the server waits on them
    if (SocketMgr::hasInstance())
        SocketMgr::dealloc();                  // the process-wide push client goes with this engine loop
    m_server->stop();
    // The runtime's error handler and busy probe use m_boot and m_server, so the runtime has to go
    // before either of them.
    shutDown();                            // scenes and controllers go while the context is still installed
    m_boot.reset();
    auto& files = engine::Files::instance();
    // Files is one instance for the whole process; without this the next harness would start with
    // this run's search paths.
    files.setSearchPaths(m_searchPaths);
    files.setWritablePath("");
    // The error code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void AppHarness::failOnUnknownScreens(ScreenRegistry& registry)
{
    // ADD_FAILURE marks the test as failed but lets it run on, so one run can report several
    // missing names.
    registry.setUnknownHandler([](const std::string& name) {
        ADD_FAILURE() << "the screen \"" << name << "\" is not registered";
    });
}

AppContext& AppHarness::context()
{
    return m_boot->context();
}

void AppHarness::holdReplies(const std::string& path)
{
    m_server->httpFront().hold(path);
}

void AppHarness::releaseReplies(const std::string& path)
{
    m_server->httpFront().release(path);
}

size_t AppHarness::tapTwiceWhileHeld(const engine::Node& node, const std::string& path, double settle,
                                     double maxSeconds)
{
    const auto sentTo = [this, &path] {
        size_t count = 0;
        for (const auto& request : requests())
            count += request["path"] == path;
        return count;
    };
    // Earlier requests to the path are subtracted: with 3 before and 4 after, the result is 1, so
    // only one of the two taps sent something.
    const size_t before = sentTo();
    holdReplies(path);
    tap(node);
    if (runUntil([&] { return sentTo() > before; }, maxSeconds)) {
        advance(settle);
        tap(node);
        advance(settle);
    }
    // Counted before the answers are let go, so requests that the replies set off are left out.
    // The release below also runs when the first tap sent nothing.
    const size_t sent = sentTo() - before;
    releaseReplies(path);
    advance(settle);
    return sent;
}

std::string AppHarness::gameHost() const
{
    return "127.0.0.1:" + std::to_string(m_server->httpPort());
}
