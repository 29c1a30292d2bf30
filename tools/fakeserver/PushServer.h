#pragma once

#include "FrameScript.h"
#include "Recorder.h"
#include "RequestChecker.h"
#include "Session.h"
#include "SocketControl.h"
#include "SocketScript.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fakeserver {

// The push service on 127.0.0.1: a POSIX TCP listener with its own thread that checks each
// connection's login frame, accepts it as the script says, answers pings and scripted packet
// types, and writes scripted frames on a timer, split or merged as asked. TCP_NODELAY is set on
// every connection. It can drop every connection, refuse connects for a while, and listen again
// on the same port.
class PushServer {
public:
    PushServer(Recorder& recorder, Session& session);
    ~PushServer();
    PushServer(const PushServer&) = delete;
    PushServer& operator=(const PushServer&) = delete;

    // Binds (0: any free port) and listens; throws on failure. Returns the port.
    int bind(int port);
    void start(SocketScript script, const RequestChecker& checker);
    void stop();
    [[nodiscard]] int port() const { return m_port; }

    // Sends the frames to every connection whose login passed its checks.
    void push(std::vector<FrameScript> frames);
    void control(const SocketControl& control);

    // Scripted delays and refusals count on `seconds` (a clock that another thread moves, such
    // as a client's game time) instead of the wall clock. Set before start().
    void setClock(std::function<double()> seconds);
    // With such a clock: a scripted write is due at its time and not yet sent.
    [[nodiscard]] bool hasDueWrites() const;

private:
    struct State;

    static constexpr double kNever = 1e300;

    void post(std::function<void(State&)> command);
    void run();
    [[nodiscard]] std::chrono::steady_clock::time_point now() const;

    Recorder& m_recorder;
    Session& m_session;
    const RequestChecker* m_checker = nullptr;
    SocketScript m_script;
    int m_port = 0;
    int m_listenFd = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::atomic<bool> m_stopping{false};
    std::function<double()> m_clock;
    std::atomic<double> m_nextWrite{kNever};   // of the earliest scheduled write, in the clock's seconds
    std::mutex m_commandMutex;
    std::vector<std::function<void(State&)>> m_commands;
    std::thread m_thread;
};

} // namespace fakeserver
