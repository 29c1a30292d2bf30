#include "PushServer.h"

#include "FrameReader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <queue>
#include <stdexcept>
#include <string>

namespace fakeserver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kLoginType = 1;
constexpr uint32_t kPingType = 5;
constexpr uint32_t kPongType = 6;
constexpr auto kRebindRetry = std::chrono::milliseconds(50);

Clock::time_point after(Clock::time_point base, double seconds)
{
    return base + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int openListener(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);   // listen again on the same port at once
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int boundPort(int fd)
{
    sockaddr_in addr{};
    socklen_t size = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
        return 0;
    return ntohs(addr.sin_port);
}

} // namespace

// Everything the loop thread owns: connections, the write timetable and the listener's state.
struct PushServer::State {
    struct Write {
        Clock::time_point at;
        uint64_t order = 0;
        int conn = 0;
        std::string bytes;
        Json frames;         // records of the frames that start in this write
        bool close = false;
        uint64_t frame = 0;  // the scripted frame this chunk belongs to (0: a close)
        bool lastChunk = true;
        bool operator>(const Write& other) const { return at != other.at ? at > other.at : order > other.order; }
    };

    struct Connection {
        int fd = -1;
        FrameReader reader;
        std::string out;
        bool loggedIn = false;
        bool closeWhenFlushed = false;
        uint64_t openFrame = 0;          // a split frame whose first chunk is out and last is not
        std::vector<Write> held;        // writes that came due while it was open
    };

    PushServer& server;
    std::map<int, Connection> connections;
    std::priority_queue<Write, std::vector<Write>, std::greater<>> writes;
    uint64_t nextOrder = 0;
    uint64_t nextFrame = 1;
    int nextConn = 1;
    size_t loginsServed = 0;
    std::optional<Clock::time_point> reopenAt;

    explicit State(PushServer& owner) : server(owner) {}

    void record(Json entry) { server.m_recorder.add(std::move(entry)); }

    void socketEvent(const char* event, int conn = 0, Json extra = Json::object())
    {
        Json entry{{"kind", "socket"}, {"event", event}};
        if (conn != 0)
            entry["conn"] = conn;
        for (auto& [key, value] : extra.items())
            entry[key] = std::move(value);
        record(std::move(entry));
    }

    // Queues one scripted write; returns the time of its last chunk.
    Clock::time_point schedule(int conn, const FrameScript& frame, Clock::time_point base)
    {
        const std::string bytes = frame.bytes();
        Json records = frame.describe();
        const Clock::time_point start = after(base, frame.delay);
        std::vector<std::string> chunks;
        size_t offset = 0;
        for (size_t size : frame.split) {
            if (offset >= bytes.size())
                break;
            chunks.push_back(bytes.substr(offset, size));
            offset += size;
        }
        if (offset < bytes.size() || chunks.empty())
            chunks.push_back(bytes.substr(std::min(offset, bytes.size())));
        Clock::time_point at = start;
        const uint64_t frameId = nextFrame++;
        for (size_t i = 0; i < chunks.size(); ++i) {
            at = after(start, frame.gap * static_cast<double>(i));
            Write write{at, nextOrder++, conn, std::move(chunks[i]), i == 0 ? records : Json::array(), false};
            if (!write.frames.empty() && chunks.size() > 1)
                for (auto& item : write.frames)
                    item["chunks"] = chunks.size();
            write.close = frame.close && i + 1 == chunks.size();
            write.frame = frameId;
            write.lastChunk = i + 1 == chunks.size();
            writes.push(std::move(write));
        }
        return at;
    }

    void scheduleClose(int conn, Clock::time_point at)
    {
        writes.push(Write{at, nextOrder++, conn, "", Json::array(), true});
    }

    void closeConnection(int id, const char* by)
    {
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        ::close(it->second.fd);
        connections.erase(it);
        socketEvent("close", id, {{"by", by}});
    }

    void closeListener()
    {
        if (server.m_listenFd >= 0)
            ::close(server.m_listenFd);
        server.m_listenFd = -1;
    }

    void refuse(double seconds)
    {
        closeListener();
        reopenAt = after(server.now(), seconds);
        socketEvent("refuse", 0, {{"seconds", seconds}});
    }

    void reopen()
    {
        const int fd = openListener(server.m_port);
        if (fd < 0) {
            reopenAt = server.now() + kRebindRetry;   // the old port may linger a moment
            return;
        }
        server.m_listenFd = fd;
        reopenAt.reset();
        socketEvent("listen", 0, {{"port", server.m_port}});
    }

    void closeAll()
    {
        while (!connections.empty())
            closeConnection(connections.begin()->first, "server");
    }

    void apply(const SocketControl& control)
    {
        if (control.closeAll || control.restart)
            closeAll();
        if (control.restart) {
            closeListener();
            reopen();
        }
        if (control.refuseFor > 0)
            refuse(control.refuseFor);
    }

    // A list plays in order: each frame's delay counts from the end of the one before.
    Clock::time_point scheduleList(int conn, const std::vector<FrameScript>& frames, Clock::time_point base)
    {
        for (const auto& frame : frames)
            base = schedule(conn, frame, base);
        return base;
    }

    void pushToAll(const std::vector<FrameScript>& frames)
    {
        const auto now = server.now();
        bool sent = false;
        for (auto& [id, conn] : connections) {
            if (!conn.loggedIn)
                continue;
            sent = true;
            scheduleList(id, frames, now);
        }
        if (!sent && !frames.empty())
            socketEvent("pushDropped", 0, {{"frames", frames.size()}});
    }

    void acceptConnections()
    {
        while (server.m_listenFd >= 0) {
            const int fd = ::accept4(server.m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
                return;
            const int yes = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const int id = nextConn++;
            connections[id].fd = fd;
            socketEvent("connect", id);
        }
    }

    void onLogin(int id, Connection& conn, const std::vector<std::string>& faults, Clock::time_point now)
    {
        const SocketScript& script = server.m_script;
        const LoginScript* login = &script.loginFailure;
        if (faults.empty()) {
            login = &script.logins[std::min(loginsServed, script.logins.size() - 1)];
            ++loginsServed;
            conn.loggedIn = true;
        }
        Clock::time_point last = now;
        if (login->accept)
            last = schedule(id, *login->accept, now);
        last = scheduleList(id, login->frames, last);
        if (login->close)
            scheduleClose(id, last);
    }

    void onFrame(int id, Connection& conn, FrameReader::Frame frame)
    {
        const auto now = server.now();
        const RequestChecker& checker = *server.m_checker;
        std::vector<std::string> faults = frame.type == kLoginType
            ? checker.checkSocketLogin(frame.body, server.m_session)
            : checker.checkClientFrame(frame.body, server.m_session);
        if (frame.type != kLoginType && !conn.loggedIn && checker.rules().enabled)
            faults.push_back("frame before a successful socket login");
        record({{"kind", "frame"}, {"dir", "in"}, {"conn", id}, {"type", frame.type}, {"length", frame.length},
                {"body", frame.body}, {"checks", faults}});

        if (frame.type == kLoginType) {
            onLogin(id, conn, faults, now);
            return;
        }
        const auto answer = server.m_script.answers.find(frame.type);
        if (answer != server.m_script.answers.end()) {
            scheduleList(id, answer->second, now);
        } else if (frame.type == kPingType) {
            schedule(id, FrameScript::simple(kPongType, R"({"ok":1})"), now);
        }
    }

    void readFrom(int id)
    {
        auto it = connections.find(id);
        if (it == connections.end())
            return;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::recv(it->second.fd, buffer, sizeof buffer, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                closeConnection(id, "client");
                return;
            }
            if (got < 0)
                break;
            it->second.reader.feed(std::string_view(buffer, static_cast<size_t>(got)));
        }
        while (auto frame = it->second.reader.next()) {
            onFrame(id, it->second, std::move(*frame));
            it = connections.find(id);
            if (it == connections.end())
                return;
        }
        if (it->second.reader.broken()) {
            record({{"kind", "frame"}, {"dir", "in"}, {"conn", id}, {"length", it->second.reader.brokenLength()},
                    {"checks", Json::array({"bad frame length"})}});
            closeConnection(id, "server");
        }
    }

    void flush(int id)
    {
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        Connection& conn = it->second;
        while (!conn.out.empty()) {
            const ssize_t sent = ::send(conn.fd, conn.out.data(), conn.out.size(), MSG_NOSIGNAL);
            if (sent < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                    return;
                closeConnection(id, "client");
                return;
            }
            conn.out.erase(0, static_cast<size_t>(sent));
        }
        if (conn.closeWhenFlushed)
            closeConnection(id, "server");
    }

    void runDueWrites()
    {
        const auto now = server.now();
        while (!writes.empty() && writes.top().at <= now) {
            Write write = writes.top();
            writes.pop();
            const auto it = connections.find(write.conn);
            if (it == connections.end())
                continue;   // the connection is gone; its script ends with it
            Connection& conn = it->second;
            // A frame's bytes are never interleaved with another's: what comes due
            // while a split frame is on its way waits until its last chunk is out.
            if (conn.openFrame != 0 && write.frame != conn.openFrame) {
                conn.held.push_back(std::move(write));
                continue;
            }
            conn.openFrame = write.lastChunk ? 0 : write.frame;
            if (conn.openFrame == 0) {
                for (auto& held : conn.held) {
                    held.at = now;   // due at once, in the order they were scheduled
                    writes.push(std::move(held));
                }
                conn.held.clear();
            }
            it->second.out += write.bytes;
            for (auto& frame : write.frames) {
                Json entry{{"kind", "frame"}, {"dir", "out"}, {"conn", write.conn}};
                for (auto& [key, value] : frame.items())
                    entry[key] = std::move(value);
                record(std::move(entry));
            }
            if (write.close)
                it->second.closeWhenFlushed = true;
            flush(write.conn);
        }
    }

    int pollTimeoutMs() const
    {
        std::optional<Clock::time_point> next;
        if (!writes.empty())
            next = writes.top().at;
        if (reopenAt && (!next || *reopenAt < *next))
            next = reopenAt;
        if (!next)
            return -1;
        if (server.m_clock)
            return 1;                             // the clock moves by itself: look again soon
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
        return wait < 0 ? 0 : static_cast<int>(wait);
    }
};

PushServer::PushServer(Recorder& recorder, Session& session) : m_recorder(recorder), m_session(session)
{
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("cannot create the push service's wake pipe");
    m_wakeRead = fds[0];
    m_wakeWrite = fds[1];
}

PushServer::~PushServer()
{
    stop();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    ::close(m_wakeRead);
    ::close(m_wakeWrite);
}

int PushServer::bind(int port)
{
    m_listenFd = openListener(port);
    if (m_listenFd < 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + " for the push socket: "
                                 + std::strerror(errno));
    m_port = boundPort(m_listenFd);
    return m_port;
}

void PushServer::start(SocketScript script, const RequestChecker& checker)
{
    m_script = std::move(script);
    m_checker = &checker;
    m_thread = std::thread([this] { run(); });
}

void PushServer::stop()
{
    if (!m_thread.joinable())
        return;
    m_stopping = true;
    post([](State&) {});
    m_thread.join();
}

void PushServer::post(std::function<void(State&)> command)
{
    {
        std::lock_guard lock(m_commandMutex);
        m_commands.push_back(std::move(command));
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(m_wakeWrite, &byte, 1);   // a full pipe already wakes the loop
}

void PushServer::setClock(std::function<double()> seconds)
{
    m_clock = std::move(seconds);
}

std::chrono::steady_clock::time_point PushServer::now() const
{
    if (!m_clock)
        return Clock::now();
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_clock())));
}

bool PushServer::hasDueWrites() const
{
    return m_clock && m_nextWrite.load() <= m_clock();
}

void PushServer::push(std::vector<FrameScript> frames)
{
    post([frames = std::move(frames)](State& state) { state.pushToAll(frames); });
}

void PushServer::control(const SocketControl& control)
{
    post([control](State& state) { state.apply(control); });
}

void PushServer::run()
{
    State state(*this);
    if (m_script.refuseFor > 0)
        state.refuse(m_script.refuseFor);

    while (!m_stopping) {
        std::vector<pollfd> fds;
        fds.push_back({m_wakeRead, POLLIN, 0});
        const int listenFd = m_listenFd;
        if (listenFd >= 0)
            fds.push_back({listenFd, POLLIN, 0});
        std::vector<int> ids;
        for (const auto& [id, conn] : state.connections) {
            fds.push_back({conn.fd, static_cast<short>(POLLIN | (conn.out.empty() ? 0 : POLLOUT)), 0});
            ids.push_back(id);
        }
        ::poll(fds.data(), fds.size(), state.pollTimeoutMs());

        char drain[64];
        while (::read(m_wakeRead, drain, sizeof drain) > 0) {
        }
        std::vector<std::function<void(State&)>> commands;
        {
            std::lock_guard lock(m_commandMutex);
            commands.swap(m_commands);
        }
        for (auto& command : commands)
            command(state);

        // A command of this round may have closed the listener or connections; ids are looked up again.
        if (listenFd >= 0 && listenFd == m_listenFd && (fds[1].revents & POLLIN))
            state.acceptConnections();
        const size_t first = fds.size() - ids.size();
        for (size_t i = 0; i < ids.size(); ++i) {
            const short events = fds[first + i].revents;
            if (events & (POLLIN | POLLHUP | POLLERR))
                state.readFrom(ids[i]);
            if (events & POLLOUT)
                state.flush(ids[i]);
        }
        if (state.reopenAt && *state.reopenAt <= now())
            state.reopen();
        state.runDueWrites();
        m_nextWrite = state.writes.empty() ? kNever
                                           : std::chrono::duration<double>(state.writes.top().at.time_since_epoch()).count();
    }
    state.closeAll();
}

} // namespace fakeserver
