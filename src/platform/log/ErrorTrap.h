#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

class ErrorLog;

// The top-level error handler: an error that escaped a callback is printed to
// the console between separator lines and appended to the error log as one
// record; the caller's loop then goes on.
class ErrorTrap {
public:
    explicit ErrorTrap(ErrorLog& log) : m_log(log) {}

    // Reports the exception and returns its message.
    std::string report(const std::exception_ptr& error);
    std::string report(std::string_view message);

    [[nodiscard]] static std::string messageOf(const std::exception_ptr& error);

private:
    ErrorLog& m_log;
};

}  // namespace platform
