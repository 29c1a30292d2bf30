#pragma once

#include <ctime>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// "gameErrorLog.txt" of the writable folder, only ever appended to. Each
// record reads "time:  <local time>\nlog:  <message>\n\n".
class ErrorLog {
public:
    static constexpr const char* kFileName = "gameErrorLog.txt";

    explicit ErrorLog(const std::string& folder);

    // Appends one record stamped with the current local time.
    bool append(std::string_view message);
    // The record that opens each run, naming the client's version.
    bool startSession(std::string_view version);

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] static std::string formatRecord(std::time_t when, std::string_view message);

private:
    std::string m_path;
    std::mutex m_mutex;
};

}  // namespace platform
