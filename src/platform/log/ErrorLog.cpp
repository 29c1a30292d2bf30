#include "platform/log/ErrorLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

ErrorLog::ErrorLog(const std::string& folder) : m_path(folder + "/" + kFileName) {}

std::string ErrorLog::formatRecord(std::time_t when, std::string_view message)
{
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    std::string record = "time:  ";
    record += date;
    record += "\nlog:  ";
    record += message;
    record += "\n\n";
    return record;
}

bool ErrorLog::append(std::string_view message)
{
    const std::string record = formatRecord(std::time(nullptr), message);
    std::lock_guard lock(m_mutex);
    // Never through a link: one planted in the data folder cannot redirect the log.
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::FILE* file = ::fdopen(fd, "ab");
    if (file == nullptr) {
        ::close(fd);
        return false;
    }
    const bool ok = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    return std::fclose(file) == 0 && ok;
}

bool ErrorLog::startSession(std::string_view version)
{
    return append("session start, client version " + std::string(version));
}

}  // namespace platform
