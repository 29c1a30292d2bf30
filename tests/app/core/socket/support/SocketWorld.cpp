/*
 * Sets up the client side of a socket test and gives it helpers to watch both ends of the link.
 * The constructor runs an empty scene and puts the seam, the recording services and a fixed clock
 * into the app context; start() then brings up the server and writes its port into the player
 * record. Everything that reads m_server needs start() first. Client-side waits step frames
 * through LiveServer::pumpUntil, while server-side ones read the server's recorder.
 */
#include "app/core/socket/support/SocketWorld.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/core/support/RecordingServerPopups.h"
#include "app/core/socket/SocketMgrSeam.h"
#include "app/core/socket/support/LiveServer.h"

#include <chrono>

namespace sockettest {

SocketWorld::SocketWorld()
    : m_frame(std::make_shared<apptest::RecordingFrameServices>()), m_popups(std::make_shared<apptest::RecordingServerPopups>())
{
    m_harness.runEmptyScene();
    auto& context = m_app.context();
    context.setSocket(std::make_shared<SocketMgrSeam>());
    context.setFrame(m_frame);
    context.setServerPopups(m_popups);
    context.clock().setFixed(kNow);
    USER_DATA() = {{"uid", 42},       {"nickname", "Ann"}, {"v_level", 3}, {"sign", "hi"},
                   {"face", "12"},    {"guild_id", 7},     {"skin", 2},    {"server", {{"id", 1}}},
                   {"socket_host", "127.0.0.1"}};
    gameSys().token = "TOK";
}

SocketWorld::~SocketWorld()
{
    // The manager is reached through a static getInstance(), so it would outlive the fixture. It
    // is released first, while the server is still there, and a test that never called start() has
    // no server to stop.
    SocketMgr::dealloc();
    if (m_server)
        m_server->stop();
}

void SocketWorld::start(const fakeserver::Json& socketScript, const fakeserver::Json& checks)
{
    m_server = LiveServer::start("socket.json", {{"socket", socketScript}, {"checks", checks}});
    USER_DATA()["socket_port"] = m_server->socketPort();
}

std::shared_ptr<SocketMgr> SocketWorld::connect()
{
    auto socket = SocketMgr::getInstance();
    socket->exeSocketConnect();
    socket->exeSocketReceive();
    return socket;
}

std::shared_ptr<SocketMgr> SocketWorld::connectAndWaitForAccept(RecordingCtrl& ctrl)
{
    auto socket = connect();
    EXPECT_TRUE(pumpUntil([&] { return !ctrl.frames.empty(); })) << "no accept arrived";
    return socket;
}

std::shared_ptr<RecordingCtrl> SocketWorld::newCtrl()
{
    auto ctrl = BaseCtrl::create<RecordingCtrl>();
    m_harness.scene()->addChild(ctrl);
    return ctrl;
}

bool SocketWorld::pumpUntil(const std::function<bool()>& done)
{
    return LiveServer::pumpUntil(m_harness, done);
}

bool SocketWorld::syncWithServer()
{
    // Counted before the send, so an earlier ping cannot end the wait: with two pings recorded, it
    // takes a third.
    const auto before = framesIn(SocketMgr::PK_ClientPing).size();
    SocketMgr::getInstance()->exeSocketSend(SocketMgr::PK_ClientPing);
    return pumpUntil([&] { return framesIn(SocketMgr::PK_ClientPing).size() > before; });
}

bool SocketWorld::waitForSocketEvent(const std::string& event) const
{
    // This wait steps no frames, so anything the client still has to do in a frame must be pumped
    // beforehand.
    return m_server->recorder().waitFor(
        [&](const fakeserver::Recorder::Entries& entries) {
            for (const auto& entry : entries)
                if (entry.value("kind", "") == "socket" && entry.value("event", "") == event)
                    return true;
            return false;
        },
        std::chrono::seconds(3));
}

std::vector<fakeserver::Json> SocketWorld::framesIn(int type) const
{
    std::vector<fakeserver::Json> frames;
    // An entry without a type reads as -1 and so matches no real packet type.
    for (const auto& entry : m_server->recorder().entries("frame"))
        if (entry.value("dir", "") == "in" && entry.value("type", -1) == type)
            frames.push_back(entry);
    return frames;
}

std::size_t SocketWorld::socketEvents(const std::string& event, const std::string& by) const
{
    std::size_t count = 0;
    // An empty `by` counts the event whoever caused it.
    for (const auto& entry : m_server->recorder().entries("socket"))
        if (entry.value("event", "") == event && (by.empty() || entry.value("by", "") == by))
            ++count;
    return count;
}

}  // namespace sockettest
