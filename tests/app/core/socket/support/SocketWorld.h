#pragma once

#include "app/core/socket/SocketMgr.h"
#include "app/core/support/TestApp.h"
#include "app/core/socket/support/RecordingCtrl.h"
#include "harness/EngineHarness.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace apptest {
class RecordingFrameServices;
class RecordingServerPopups;
}  // namespace apptest

namespace sockettest {

// The client core on the headless engine against the fake server's push
// socket: a logged-in player whose record names the socket's port, the
// socket seam served by SocketMgr, and a fixed clock.
class SocketWorld : public ::testing::Test {
protected:
    static constexpr std::int64_t kNow = 1700000000;

    SocketWorld();
    ~SocketWorld() override;

    // Starts the fake server with this socket script (and the given checks).
    void start(const fakeserver::Json& socketScript = fakeserver::Json::object(),
               const fakeserver::Json& checks = fakeserver::Json::object());
    // getInstance, exeSocketConnect and exeSocketReceive, as the login does.
    std::shared_ptr<SocketMgr> connect();
    // Connects and waits for the first accept to reach `ctrl`.
    std::shared_ptr<SocketMgr> connectAndWaitForAccept(RecordingCtrl& ctrl);
    std::shared_ptr<RecordingCtrl> newCtrl();

    // Steps virtual frames until `done`; the wall-clock bound only stops a broken test.
    bool pumpUntil(const std::function<bool()>& done);
    // A ping through the link, waited for at the server: everything sent before it has arrived.
    bool syncWithServer();

    // Waits (wall clock, bounded) until the server has recorded this socket event.
    bool waitForSocketEvent(const std::string& event) const;

    [[nodiscard]] std::vector<fakeserver::Json> framesIn(int type) const;
    [[nodiscard]] std::size_t socketEvents(const std::string& event, const std::string& by = "") const;

    apptest::TestApp m_app;
    EngineHarness m_harness;
    std::unique_ptr<fakeserver::FakeServer> m_server;
    std::shared_ptr<apptest::RecordingFrameServices> m_frame;
    std::shared_ptr<apptest::RecordingServerPopups> m_popups;
};

}  // namespace sockettest
