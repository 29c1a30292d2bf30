#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FakeServer.h"
#include "harness/EngineHarness.h"

class AppBoot;
class AppContext;
class ScreenRegistry;

// The whole client against the fake server, in this process: the server on free
// 127.0.0.1 ports with a chosen case set, a settings file pointing the client at it,
// and the client booted as its main boots it (AppBoot), headless on the virtual
// clock, over a temporary writable folder. The engine drivers are EngineHarness's;
// wait with runUntil, by condition and game time. A screen name that is not
// registered fails the test. One harness at a time.
class AppHarness : public EngineHarness {
public:
    struct Options {
        std::string casesDir;                     // a case folder; with documents, where their files are
        std::vector<std::pair<std::string, fakeserver::Json>> caseDocuments;   // used when not empty
        fakeserver::Json settings = fakeserver::Json::object();   // extra settings keys, for both sides
        engine::Size frameSize{750, 1334};        // the window, in design units at width 750
        std::string dataDir;                      // a writable folder to reuse (kept); empty: one of its own
    };

    // Throws std::runtime_error when the server or the boot fails.
    explicit AppHarness(Options options);
    ~AppHarness();

    [[nodiscard]] static Options demoWorld();    // the bundled demo case set
    [[nodiscard]] static Options demoWorldAt(engine::Size window);   // the same, in that window
    // The demo case set with `documents` loaded ahead of its files, so that their routes
    // win a tie (a later file's `socket` keys still win over theirs).
    [[nodiscard]] static Options demoWorldWith(std::vector<fakeserver::Json> documents);
    [[nodiscard]] static Options withCases(const std::string& name, fakeserver::Json document);
    // Makes `registry` fail the running test on a name that is not registered.
    static void failOnUnknownScreens(ScreenRegistry& registry);

    [[nodiscard]] fakeserver::FakeServer& server() { return *m_server; }
    // What the server received so far, in arrival order. Kept as it comes, so that a test
    // polling every frame copies only what is new; a reference stays valid until the next call.
    [[nodiscard]] const fakeserver::Recorder::Entries& requests() const { return m_requests.read(*m_server, "request"); }
    [[nodiscard]] const fakeserver::Recorder::Entries& frames() const { return m_frames.read(*m_server, "frame"); }
    [[nodiscard]] AppContext& context();

    // Keeps the server's answers to `path` (e.g. "/shop/buy") waiting while the clock runs,
    // so a test can play frames and tap inside a pending request; release() lets them go,
    // and the next frames wait for their delivery as usual.
    void holdReplies(const std::string& path);
    void releaseReplies(const std::string& path);
    // A player's double tap on a slow network: taps `node` with the answers to `path` held,
    // and again once its request has arrived and `settle` seconds have passed; then lets
    // the answers go and plays `settle` seconds more. Returns how many requests to `path`
    // the two taps sent (none arriving within `maxSeconds` of game time gives 0).
    size_t tapTwiceWhileHeld(const engine::Node& node, const std::string& path, double settle = 0.3,
                             double maxSeconds = 10);
    [[nodiscard]] AppBoot& boot() { return *m_boot; }

    [[nodiscard]] std::string gameHost() const;   // "127.0.0.1:<http port>", as a server list names it
    [[nodiscard]] const std::string& dataDir() const { return m_dataDir; }
    [[nodiscard]] const std::string& configPath() const { return m_configPath; }

private:
    struct ReceivedLog {
        fakeserver::Recorder::Entries entries;
        size_t position = 0;
        const fakeserver::Recorder::Entries& read(fakeserver::FakeServer& server, std::string_view kind)
        {
            position = server.recorder().collect(kind, position, entries);
            return entries;
        }
    };

    std::string m_folder;
    std::string m_dataDir;
    std::string m_configPath;
    std::atomic<double> m_gameTime{0};            // the runtime's, as the server thread reads it
    std::unique_ptr<fakeserver::FakeServer> m_server;
    std::unique_ptr<AppBoot> m_boot;
    std::vector<std::string> m_searchPaths;       // the process's, put back at the end
    mutable ReceivedLog m_requests;
    mutable ReceivedLog m_frames;
};
