#pragma once

#include <string>

namespace platform {

// On SIGSEGV, SIGABRT, SIGBUS or SIGFPE appends a record with a backtrace to
// the error log, using only async-signal-safe calls, then lets the signal end
// the process as it would have. A sanitizer build keeps the sanitizer's own
// handlers, whose report says far more, so there it installs nothing.
class CrashHandler {
public:
    static constexpr bool kSanitizerBuild =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
        true;
#else
        false;
#endif
#else
        false;
#endif

    // Installs the handlers for the log file at `logPath`; false when it cannot
    // or, in a sanitizer build, does not.
    static bool install(const std::string& logPath);
};

}  // namespace platform
