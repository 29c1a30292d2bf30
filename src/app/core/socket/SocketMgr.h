#pragma once

#include "app/core/socket/PacketType.h"
#include "data/Json.h"
#include "engine/core/Scheduler.h"
#include "platform/net/FrameCutter.h"
#include "platform/net/SocketTransport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseCtrl;

namespace engine {
class Runtime;
class NamedEventListener;
}  // namespace engine

// The one long-lived link to the game server's push service. It connects
// without blocking, logs in with the player's identity, cuts the byte stream
// into frames and hands every frame whose body has `ok` 1 to the subscribed
// controllers, in subscription order. Two 0.1 s timers drive it: the connect
// check, which gives up after 30 failed checks until the next send, and the
// receive tick, which handles every complete frame that has arrived. A link
// that is lost (closed, broken frame, failed send) is made again after a
// back-off: 1 s, doubling to 30 s, shortened by up to a fifth at random, and
// reset only once a link has stayed healthy (accepted, every frame decoding)
// for 30 s of engine time, so a server that accepts and then breaks cannot
// make it reconnect every second; a send meanwhile waits for it.
class SocketMgr : public std::enable_shared_from_this<SocketMgr>, public PacketType {
public:
    static constexpr float SOCKET_TICK_TIME = 0.1f;
    static constexpr float SOCKET_CONNECT_FAIL_TIMEOUT = 3.0f;
    // Failed connect checks before the client gives up, counted as a whole number.
    static constexpr int kConnectChecksBeforeGiveUp = 30;
    static constexpr float kFirstBackoffSeconds = 1.0f;
    static constexpr float kLongestBackoffSeconds = 30.0f;
    static constexpr double kHealthyLinkSeconds = 30.0;

    // Where the per-frame debug message goes (the debug overlay): text and level.
    using DebugHandler = std::function<void(const std::string& text, int level)>;

    // The one client, created at first use; dealloc() ends it and the next
    // getInstance() creates a new one.
    static std::shared_ptr<SocketMgr> getInstance();
    static void dealloc();
    [[nodiscard]] static bool hasInstance();
    static void setDebugHandler(DebugHandler handler);

    // Host and port from the player record's `socket_host` and `socket_port`,
    // else the settings' defaults.
    SocketMgr();
    ~SocketMgr();
    SocketMgr(const SocketMgr&) = delete;
    SocketMgr& operator=(const SocketMgr&) = delete;

    void exeSocketConnect();
    void exeSocketReceive();
    // Every packet but the ping and the login is remembered and re-sent after each accept:
    // a screen's only while that screen stays subscribed, one without a sender always.
    void exeSocketSend(int type, const Json& body = Json::object());
    void exeSocketSend(int type, const Json& body, BaseCtrl* sender);
    void addSocketController(BaseCtrl* ctrl);
    void removeSocketController(BaseCtrl* ctrl);
    void exeSocketClose();
    [[nodiscard]] bool checkConnect() const;
    [[nodiscard]] Json getSocketLoginPam() const;
    [[nodiscard]] std::string getConnectStatus() const;
    void exeConctroller(int type, const std::string& body);

    [[nodiscard]] const std::string& hostValue() const { return m_host; }
    [[nodiscard]] std::uint16_t portValue() const { return m_port; }
    [[nodiscard]] bool isConnecting() const { return m_isConnecting; }   // true once the link is up
    [[nodiscard]] bool isNewConnect() const { return m_isNewConnect; }
    [[nodiscard]] int failedConnectChecks() const { return m_failedChecks; }
    [[nodiscard]] bool isBackingOff() const;
    [[nodiscard]] std::size_t controllerCount() const;
    [[nodiscard]] std::optional<int> lastSendDataType() const;

private:
    struct Subscriber {
        BaseCtrl* ctrl = nullptr;
        std::weak_ptr<BaseCtrl> weak;
    };
    struct LastPacket {
        int type = 0;
        Json body;
        Subscriber sender;
    };

    void attachToEngine();
    void end();
    void connectCheck();
    void receiveTick();
    void sendLogin();
    void writeFrame(int type, const Json& body);
    void dispatch(int type, const Json& body);
    void resendLastPacket();
    void dropSocket();
    void reconnectLater();
    void stopConnectTimer();
    void noteFrame(bool decoded);
    [[nodiscard]] double engineTime() const;
    [[nodiscard]] bool isSubscribed(const BaseCtrl* ctrl) const;
    [[nodiscard]] bool linkFailed() const;

    std::string m_host;
    std::uint16_t m_port = 0;
    std::unique_ptr<platform::SocketTransport> m_transport;
    platform::FrameCutter m_cutter;
    std::uint64_t m_linkSerial = 0;   // changes whenever the socket is dropped
    bool m_isConnecting = false;
    bool m_isNewConnect = true;
    int m_failedChecks = 0;
    std::optional<platform::SocketTransport::SendResult> m_lastSendStatus;
    std::optional<LastPacket> m_lastPacket;
    std::vector<Subscriber> m_controllers;
    bool m_ended = false;

    engine::Runtime* m_runtime = nullptr;
    engine::Scheduler::Handle m_connectHandle = 0;
    engine::Scheduler::Handle m_updateHandle = 0;
    engine::Scheduler::Handle m_pollHandle = 0;
    engine::Scheduler::Handle m_backoffHandle = 0;
    int m_backoffStep = 0;   // links lost since a link last stayed healthy
    std::optional<double> m_healthySince;   // engine time of the accept, or of the last undecodable frame
    int m_busyProbe = 0;
    std::shared_ptr<engine::NamedEventListener> m_enterForeground;
};
