#include "platform/support/LoopbackServer.h"

#include "platform/support/Eventually.h"

#include <stdexcept>

namespace platform::test {

LoopbackServer::~LoopbackServer()
{
    if (!m_thread.joinable())
        return;
    // stop() only takes effect once the accept loop runs.
    eventually([this] { return m_server.is_running(); });
    m_server.stop();
    m_thread.join();
}

void LoopbackServer::start()
{
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("cannot bind a loopback port");
    // The socket listens from here on, so requests queue until the loop accepts them.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

}  // namespace platform::test
