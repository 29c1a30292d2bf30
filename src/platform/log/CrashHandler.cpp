#include "platform/log/CrashHandler.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
constexpr int kMaxFrames = 64;

char s_logPath[4096];
long s_utcOffset = 0;                 // local time offset, taken at install time
alignas(16) char s_altStack[64 * 1024];  // lets the handler run after a stack overflow

void writeText(int fd, const char* text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Writes `value` with at least `width` digits into `out`; returns the end.
char* putNumber(char* out, long value, int width)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 20);
    while (n < width)
        digits[n++] = '0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// "%Y-%m-%d %H:%M:%S" without localtime(), which is not async-signal-safe.
void formatDate(long seconds, char* out)
{
    long days = seconds / 86400;
    long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char* p = putNumber(out, year, 4);
    *p++ = '-';
    p = putNumber(p, month, 2);
    *p++ = '-';
    p = putNumber(p, day, 2);
    *p++ = ' ';
    p = putNumber(p, rest / 3600, 2);
    *p++ = ':';
    p = putNumber(p, rest / 60 % 60, 2);
    *p++ = ':';
    p = putNumber(p, rest % 60, 2);
    *p = '\0';
}

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    default: return "signal";
    }
}

void onCrash(int sig)
{
    const int fd = ::open(s_logPath, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        char date[40];
        formatDate(static_cast<long>(::time(nullptr)) + s_utcOffset, date);
        writeText(fd, "time:  ");
        writeText(fd, date);
        writeText(fd, "\nlog:  crash: ");
        writeText(fd, signalName(sig));
        writeText(fd, "\n");
        void* frames[kMaxFrames];
        const int count = ::backtrace(frames, kMaxFrames);
        ::backtrace_symbols_fd(frames, count, fd);
        writeText(fd, "\n");
        ::close(fd);
    }
    writeText(STDERR_FILENO, "crash: ");
    writeText(STDERR_FILENO, signalName(sig));
    writeText(STDERR_FILENO, ", backtrace appended to the error log\n");
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

bool CrashHandler::install(const std::string& logPath)
{
    if (kSanitizerBuild || logPath.size() >= sizeof s_logPath)
        return false;
    std::memcpy(s_logPath, logPath.c_str(), logPath.size() + 1);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    s_utcOffset = local.tm_gmtoff;

    // The first backtrace() may load libgcc and allocate; do it now, not in the handler.
    void* warm[4];
    ::backtrace(warm, 4);

    stack_t stack{};
    stack.ss_sp = s_altStack;
    stack.ss_size = sizeof s_altStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    bool ok = true;
    for (const int sig : kSignals)
        ok = ::sigaction(sig, &action, nullptr) == 0 && ok;
    return ok;
}

}  // namespace platform
