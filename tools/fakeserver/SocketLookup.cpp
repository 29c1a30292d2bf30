/*
 * Walks the descriptors listed in /proc/self/fd and returns the first connected socket whose two
 * ends both match. sameEnd is applied once to the local and once to the remote address. The
 * descriptor returned is the process's own open one, not a duplicate, so closing it closes the
 * connection's socket under its owner.
 */
#include "SocketLookup.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <filesystem>

namespace fakeserver {
namespace {

bool sameEnd(const sockaddr_storage& addr, const std::string& host, int port)
{
    char text[INET6_ADDRSTRLEN] = {};
    int actualPort = 0;
    if (addr.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(addr);
        ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        actualPort = ntohs(in.sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(addr);
        ::inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        actualPort = ntohs(in6.sin6_port);
    } else {
        return false;
    }
    return actualPort == port && (host.empty() || host == text);
}

} // namespace

int SocketLookup::find(const std::string& localAddr, int localPort, const std::string& remoteAddr, int remotePort)
{
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(item.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        struct stat info{};
        // A descriptor may have been closed since it was listed; fstat then fails and the entry is
        // skipped.
        if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        sockaddr_storage local{};
        sockaddr_storage remote{};
        socklen_t localSize = sizeof local;
        socklen_t remoteSize = sizeof remote;
        // getpeername fails on a listening or unconnected socket, which drops the server's own
        // listener here.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0
            || ::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0)
            continue;
        if (sameEnd(local, localAddr, localPort) && sameEnd(remote, remoteAddr, remotePort))
            return fd;
    }
    return -1;
}

} // namespace fakeserver
