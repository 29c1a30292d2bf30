#pragma once

#include <string>

namespace platform {

// On SIGSEGV, SIGABRT, SIGBUS or SIGFPE appends a record with a backtrace to
// the error log, using only async-signal-safe calls, then lets the signal end
// the process as it would have.
class CrashHandler {
public:
    // Installs the handlers for the log file at `logPath`; false when it cannot.
    static bool install(const std::string& logPath);
};

}  // namespace platform
