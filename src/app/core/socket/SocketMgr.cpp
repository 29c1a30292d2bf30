/*
 * Runs the push link on engine timers, without blocking. exeSocketConnect starts a repeated
 * connectCheck; once the transport is up, that check logs in. receiveTick, started by
 * exeSocketReceive, cuts the bytes into frames for exeConctroller, which passes them on to the
 * controllers. dropSocket is where the transport is thrown away, and it changes m_linkSerial so
 * that a running receiveTick notices. Losses go through reconnectLater and its back-off timer.
 * Callbacks may end the client or drop the link, so the ticks hold a shared pointer to it and test
 * its state again afterwards.
 */
#include "app/core/socket/SocketMgr.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/BaseCtrl.h"
#include "data/JsonRead.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Runtime.h"
#include "engine/events/NamedEventListener.h"
#include "platform/log/Log.h"
#include "platform/net/FrameCodec.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <limits>

namespace {

using SendResult = platform::SocketTransport::SendResult;
using State = platform::SocketTransport::State;

constexpr int kDebugInfo = 1;

std::shared_ptr<SocketMgr>& instanceSlot()
{
    static std::shared_ptr<SocketMgr> instance;
    return instance;
}

SocketMgr::DebugHandler& debugHandler()
{
    static SocketMgr::DebugHandler handler;
    return handler;
}

// The chosen server's id as the server gave it, "" without one.
Json chosenServerId()
{
    const Json& id = field(readObject(USER_DATA(), "server"), "id");
    return isAbsent(id) ? Json("") : id;
}

std::string jsonText(const Json& value)
{
    // Compact output with non-ASCII text kept as UTF-8. Invalid UTF-8 is replaced, since the
    // library's default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::shared_ptr<SocketMgr> SocketMgr::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        // Attaching happens here and not in the constructor, so an object made any other way has
        // no runtime and never schedules a connect.
        instance = std::make_shared<SocketMgr>();
        instance->attachToEngine();
    }
    return instance;
}

// The slot is emptied first, so hasInstance() is already false while end() runs.
void SocketMgr::dealloc()
{
    auto& instance = instanceSlot();
    if (!instance)
        return;
    const auto ending = std::move(instance);   // kept alive while it may still be running a tick
    ending->end();
}

bool SocketMgr::hasInstance()
{
    return instanceSlot() != nullptr;
}

void SocketMgr::setDebugHandler(DebugHandler handler)
{
    debugHandler() = std::move(handler);
}

SocketMgr::SocketMgr()
{
    const auto& settings = AppContext::get().settings();
    m_host = readString(USER_DATA(), "socket_host");
    if (m_host.empty())
        m_host = settings.socketHost();
    const int port = readInt(USER_DATA(), "socket_port");
    // A port of zero, below zero or above 65535 gives way to the settings' port; a plain cast
    // would turn 70000 into 4464.
    m_port = port > 0 && port <= std::numeric_limits<std::uint16_t>::max() ? static_cast<std::uint16_t>(port)
                                                                            : settings.socketPort();
}

SocketMgr::~SocketMgr()
{
    end();
}

void SocketMgr::attachToEngine()
{
    m_runtime = engine::Runtime::instance();
    if (!m_runtime) {
        platform::cclog("socket: no engine loop is running; the push socket stays idle");
        return;
    }
    // The transport moves bytes every frame; frames are taken on the receive tick.
    m_pollHandle = m_runtime->getScheduler().scheduleUpdate([this](float) {
        if (m_transport)
            m_transport->poll();
    });
    m_busyProbe = m_runtime->addBusyProbe([this] { return m_transport && m_transport->isConnecting(); });
    // Coming back to the foreground drops the link even if it still looks up. A new connect
    // follows unless a back-off is pending or the connect checks have given up.
    m_enterForeground = m_runtime->getEventDispatcher().addCustomEventListener(
        engine::Runtime::kForegroundEvent, [this](const engine::NamedEvent&) {
            const auto keepAlive = shared_from_this();
            exeSocketClose();
            exeSocketConnect();
        },
        1);
}

// Called by dealloc() and again by the destructor; m_ended makes the second call do nothing. The
// flag is set before the rest, so a send or connect made while ending stops early.
void SocketMgr::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // The handles belong to the runtime this client attached to, so they are given back only while
    // that runtime is still the current one.
    if (m_runtime && engine::Runtime::instance() == m_runtime) {
        auto& scheduler = m_runtime->getScheduler();
        scheduler.unschedule(m_connectHandle);
        scheduler.unschedule(m_updateHandle);
        scheduler.unschedule(m_pollHandle);
        scheduler.unschedule(m_backoffHandle);
        m_runtime->removeBusyProbe(m_busyProbe);
        if (m_enterForeground)
            m_runtime->getEventDispatcher().removeEventListener(m_enterForeground);
    }
    m_enterForeground.reset();
    m_runtime = nullptr;
    exeSocketClose();
    m_controllers.clear();
    m_lastSendStatus.reset();
}

void SocketMgr::exeSocketConnect()
{
    if (m_ended)
        return;
    if (!m_transport)
        m_transport = std::make_unique<platform::SocketTransport>();
    if (!m_runtime || !m_isNewConnect || m_runtime->getScheduler().isScheduled(m_connectHandle) ||
        isBackingOff())
        return;   // an attempt is running, or the back-off timer starts the next one
    m_connectHandle = m_runtime->getScheduler().schedule([this](float) { connectCheck(); }, SOCKET_TICK_TIME);
    // The first check runs now instead of a tick later. The handle is stored before it, because
    // the check may already stop the timer.
    connectCheck();
}

// Repeats until the link is up or the checks run out. At 0.1 s a tick, the thirtieth check comes
// about 2.9 s after the first.
void SocketMgr::connectCheck()
{
    const auto keepAlive = shared_from_this();
    if (!m_transport) {   // dropped meanwhile: a fresh attempt
        m_failedChecks = 0;
        // exeSocketConnect returns early while this timer is scheduled, so the timer has to go
        // first.
        stopConnectTimer();
        m_isNewConnect = true;
        exeSocketConnect();
        return;
    }
    const State state = m_transport->state();
    if (state == State::Closed || state == State::Failed) {
        m_transport->close();   // a refused or lost connect is tried again on the same attempt
        m_transport->connect(m_host, m_port);
    }
    m_transport->poll();
    if (m_transport->isConnected()) {
        // The flag must be set before sendLogin, or exeSocketSend would start a connect instead of
        // writing. The old send status and any half-read frame belong to the previous link; a
        // leftover failure would make receiveTick drop this one.
        m_isConnecting = true;
        stopConnectTimer();
        m_failedChecks = 0;
        m_lastSendStatus.reset();
        m_cutter.reset();
        sendLogin();
        return;
    }
    m_isConnecting = false;
    if (++m_failedChecks < kConnectChecksBeforeGiveUp)
        return;
    platform::cclog("socket: no connection to %s:%u after %d checks; waiting for the next send", m_host.c_str(),
                    static_cast<unsigned>(m_port), kConnectChecksBeforeGiveUp);
    m_failedChecks = 0;
    dropSocket();
    stopConnectTimer();
    // While this is false, the connect calls made by receiveTick return early; the next send sets
    // it again.
    m_isNewConnect = false;
}

void SocketMgr::stopConnectTimer()
{
    if (m_runtime)
        m_runtime->getScheduler().unschedule(m_connectHandle);
    m_connectHandle = 0;
}

// Starts the receive tick once; more calls do nothing while it is scheduled. The tick also asks
// for connects, so it keeps running across lost links.
void SocketMgr::exeSocketReceive()
{
    if (m_ended || !m_runtime || m_runtime->getScheduler().isScheduled(m_updateHandle))
        return;
    m_updateHandle = m_runtime->getScheduler().schedule([this](float) { receiveTick(); }, SOCKET_TICK_TIME);
}

// An empty status means that no frame has been handed to the transport since the link came up,
// which is no failure.
bool SocketMgr::linkFailed() const
{
    return m_lastSendStatus && *m_lastSendStatus != SendResult::Queued;
}

void SocketMgr::receiveTick()
{
    const auto keepAlive = shared_from_this();
    if (!m_transport || !m_isConnecting) {
        exeSocketConnect();
        return;
    }
    // A failed write leaves its status behind, and the link is dropped here on the next tick, not
    // inside writeFrame.
    if (linkFailed()) {
        reconnectLater();
        return;
    }
    m_transport->poll();
    m_cutter.feed(m_transport->takeReceived());
    // Every complete frame is handled now; a callback that drops the socket ends the loop.
    const auto link = m_linkSerial;
    // The serial is compared because a callback may drop the link and open another before it
    // returns; the loop must not go on reading as if the old link were there.
    while (!m_ended && link == m_linkSerial) {
        auto frame = m_cutter.next();
        if (!frame)
            break;
        exeConctroller(static_cast<int>(frame->type), frame->body);
    }
    if (m_ended || link != m_linkSerial)
        return;
    if (m_cutter.isBroken()) {
        platform::cclog("socket: a frame length is out of range; closing the connection");
        exeSocketClose();
        reconnectLater();
        return;
    }
    // Tested last, so frames that arrived just before the link closed are still handled.
    if (!m_transport->isConnected())
        reconnectLater();
}

void SocketMgr::exeSocketSend(int type, const Json& body)
{
    exeSocketSend(type, body, nullptr);
}

void SocketMgr::exeSocketSend(int type, const Json& body, BaseCtrl* sender)
{
    // Remembered before the link is tested: a packet sent while the link is down is not written
    // now but can go out after the next accept. There is one slot, so a later packet replaces an
    // earlier one. A ping or login stored here would push out the packet that has to be re-sent.
    if (type != PK_ClientPing && type != PK_ClientLogin) {
        LastPacket packet{type, body, {}};
        if (sender)
            packet.sender = {sender, std::static_pointer_cast<BaseCtrl>(sender->weak_from_this().lock())};
        m_lastPacket = std::move(packet);
    }
    if (m_ended)
        return;
    if (!m_transport || !m_isConnecting) {
        m_isNewConnect = true;
        exeSocketConnect();
        return;
    }
    if (!m_transport->isConnected()) {
        m_isNewConnect = true;
        reconnectLater();
        return;
    }
    writeFrame(type, body);
}

void SocketMgr::writeFrame(int type, const Json& body)
{
    // A body that is not an object is replaced by an empty one. `time` and `sid` overwrite fields
    // of the same name.
    Json frameBody = body.is_object() ? body : Json::object();
    frameBody["time"] = AppContext::get().clock().unixSeconds();
    frameBody["sid"] = chosenServerId();
    const std::string bytes = platform::FrameCodec::encode(static_cast<std::uint32_t>(type), jsonText(frameBody));
    // The send status is left as it was, so an oversized packet does not count as a lost link.
    if (bytes.empty()) {
        platform::cclog("socket: packet %d is too big for one frame; not sent", type);
        return;
    }
    m_lastSendStatus = m_transport->send(bytes);
}

// Used after a connect and on Tag_ReLogin. Without a `uid` in the player record nothing is sent.
void SocketMgr::sendLogin()
{
    if (has(USER_DATA(), "uid") && !readString(USER_DATA(), "uid").empty())
        exeSocketSend(PK_ClientLogin, getSocketLoginPam());
}

Json SocketMgr::getSocketLoginPam() const
{
    const Json& user = USER_DATA();
    const Json userData = {{"nickname", field(user, "nickname")}, {"level", field(user, "v_level")},
                           {"sign", field(user, "sign")},         {"face", field(user, "face")},
                           {"guild_id", field(user, "guild_id")}, {"skin", field(user, "skin")}};
    return {{"UserData", userData},
            {"Uid", readString(user, "uid")},
            {"Token", gameSys().token},
            {"ServerID", chosenServerId()},
            {"Verison", gameSys().ClientVersion + "_" + gameSys().ResVersion}};
}

void SocketMgr::exeConctroller(int type, const std::string& body)
{
    // Tag_ReLogin and Tag_MultiLogin are settled before the body is decoded; they are neither
    // dispatched nor counted by noteFrame.
    if (type == Tag_ReLogin) {
        sendLogin();
        return;
    }
    if (type == Tag_MultiLogin) {
        BaseCtrl::socketMultiLogin();
        return;
    }
    if (const auto& handler = debugHandler())
        handler("datatype:" + std::to_string(type) + " \n receiveData: " + body, kDebugInfo);
    const auto decoded = decodeJson(body);
    const bool isObject = decoded && decoded->is_object();
    // The healthy time runs from the link's first accept; another accept on the same link does not
    // restart it.
    if (type == PK_ServerAcceptLogin && !m_healthySince)
        m_healthySince = engineTime();
    noteFrame(isObject);
    if (!isObject)
        platform::cclog("socket: frame %d dropped: its body is not a JSON object", type);
    else if (readInt(*decoded, "ok") == 1)
        dispatch(type, *decoded);
    // The controllers get the accept before the last packet goes out again, and one of their
    // callbacks may have ended the client.
    if (type == PK_ServerAcceptLogin && !m_ended)
        resendLastPacket();
}

// A frame that does not decode starts the healthy time again; once the link has
// been healthy long enough, the next loss starts the back-off from its shortest.
void SocketMgr::noteFrame(bool decoded)
{
    if (!m_healthySince)
        return;
    // After an accept at 100 s, a good frame at 131 s clears the step. A bad frame at 120 s moves
    // the start there, so 150 s becomes the earliest time.
    const double now = engineTime();
    if (!decoded)
        m_healthySince = now;
    else if (now - *m_healthySince >= kHealthyLinkSeconds)
        m_backoffStep = 0;
}

double SocketMgr::engineTime() const
{
    return m_runtime ? m_runtime->getGameTime() : 0.0;
}

void SocketMgr::dispatch(int type, const Json& body)
{
    // Callbacks may subscribe or unsubscribe, which would invalidate a loop over m_controllers
    // itself, so a copy is walked. A controller added meanwhile starts with the next frame. The
    // locked pointer keeps a controller alive through its own callback.
    const auto snapshot = m_controllers;
    for (const auto& entry : snapshot) {
        if (m_ended)
            return;
        if (!isSubscribed(entry.ctrl))
            continue;   // removed by an earlier callback of this frame
        if (const auto ctrl = entry.weak.lock())
            engine::CallbackGuard::run([&] { ctrl->socketReceiveCallback(type, body); });
    }
}

// The last packet comes back after an accept: a screen's while that screen is still
// subscribed, one sent without a sender every time.
void SocketMgr::resendLastPacket()
{
    if (!m_lastPacket)
        return;
    const Subscriber sender = m_lastPacket->sender;
    if (sender.ctrl && sender.weak.expired()) {
        m_lastPacket.reset();
        return;
    }
    // The body is copied because exeSocketSend overwrites m_lastPacket while its body argument is
    // still in use. A sender that is alive but not subscribed keeps its packet for a later accept.
    if (!sender.ctrl || isSubscribed(sender.ctrl))
        exeSocketSend(m_lastPacket->type, Json(m_lastPacket->body), sender.ctrl);
}

void SocketMgr::addSocketController(BaseCtrl* ctrl)
{
    if (!ctrl)
        return;
    std::erase_if(m_controllers, [](const Subscriber& s) { return s.weak.expired(); });
    if (isSubscribed(ctrl))
        return;
    const auto shared = std::static_pointer_cast<BaseCtrl>(ctrl->weak_from_this().lock());
    if (!shared) {
        platform::cclog("socket: a controller that is not shared cannot subscribe");
        return;
    }
    m_controllers.push_back({ctrl, shared});
}

void SocketMgr::removeSocketController(BaseCtrl* ctrl)
{
    if (!ctrl)
        return;
    const auto last = std::find_if(m_controllers.rbegin(), m_controllers.rend(),
                                   [ctrl](const Subscriber& s) { return s.ctrl == ctrl; });
    // The base() of a reverse iterator lies one past its element, so it is moved on by one to make
    // erase() hit the match.
    if (last != m_controllers.rend())
        m_controllers.erase(std::next(last).base());
    if (m_lastPacket && m_lastPacket->sender.ctrl == ctrl)
        m_lastPacket.reset();   // a screen that left must not have its packet re-sent
}

// The address alone is not enough: a new controller may get the address of a dead one whose entry
// is still in the list.
bool SocketMgr::isSubscribed(const BaseCtrl* ctrl) const
{
    return std::any_of(m_controllers.begin(), m_controllers.end(),
                       [ctrl](const Subscriber& s) { return s.ctrl == ctrl && !s.weak.expired(); });
}

std::size_t SocketMgr::controllerCount() const
{
    return static_cast<std::size_t>(std::count_if(m_controllers.begin(), m_controllers.end(),
                                                  [](const Subscriber& s) { return !s.weak.expired(); }));
}

std::optional<int> SocketMgr::lastSendDataType() const
{
    if (!m_lastPacket)
        return std::nullopt;
    return m_lastPacket->type;
}

void SocketMgr::exeSocketClose()
{
    if (m_transport && m_transport->isConnected())
        m_transport->close();
    dropSocket();
}

void SocketMgr::reconnectLater()
{
    // Must come before dropSocket, which clears m_healthySince. It also covers a healthy but quiet
    // link, on which no late frame let noteFrame clear the step.
    if (m_healthySince && engineTime() - *m_healthySince >= kHealthyLinkSeconds)
        m_backoffStep = 0;   // the link that is lost now had stayed healthy
    dropSocket();
    if (m_ended || !m_runtime || isBackingOff())
        return;
    const int doublings = std::min(m_backoffStep, 5);   // 1, 2, 4 ... 32, held at the longest
    // At step 3 the base is 8 s, and a roll of 900 makes it 7.2 s. From step 5 on, 32 s is cut to
    // 30 s. The random part spreads out clients that lost their links together.
    const float base = std::min(kFirstBackoffSeconds * static_cast<float>(1 << doublings), kLongestBackoffSeconds);
    const float jitter = static_cast<float>(platform::Random::shared().nativeRand(800, 1000)) / 1000.0f;
    const float delay = base * jitter;
    ++m_backoffStep;
    platform::cclog("socket: link to %s:%u lost; connecting again in %.2f s", m_host.c_str(),
                    static_cast<unsigned>(m_port), static_cast<double>(delay));
    m_backoffHandle = m_runtime->getScheduler().schedule(
        [this](float) {
            const auto keepAlive = shared_from_this();
            // Cleared first, so that isBackingOff() is false and exeSocketConnect can go ahead.
            m_backoffHandle = 0;
            exeSocketConnect();
        },
        0, 1, delay);
}

bool SocketMgr::isBackingOff() const
{
    return m_backoffHandle != 0 && m_runtime && m_runtime->getScheduler().isScheduled(m_backoffHandle);
}

// Leaves the timers, the subscribers and the last packet alone, so the next link carries on with
// them.
void SocketMgr::dropSocket()
{
    m_transport.reset();
    m_cutter.reset();
    m_isConnecting = false;
    m_healthySince.reset();
    ++m_linkSerial;
}

bool SocketMgr::checkConnect() const
{
    // Asks the transport itself, since m_isConnecting can still be true after the link was lost
    // and before a tick or send notices.
    return m_transport && m_transport->isConnected();
}

std::string SocketMgr::getConnectStatus() const
{
    if (!m_transport)
        return "closed";
    switch (m_transport->state()) {
    case State::Connected:
        return "already connected";
    case State::Connecting:
        return "connecting";
    case State::Failed:
        return "connection refused";
    case State::Closed:
        break;
    }
    return "closed";
}
