/*
 * Formats a printf-style message in two passes, one to measure and one to write, and prints it to
 * stdout as a line.
 */
#include "platform/log/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace platform {

void cclog(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    // vsnprintf uses up the list it is given, so the measuring pass gets a copy.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (length < 0 || static_cast<std::size_t>(length) > kMaxLogMessage) {
        va_end(args);
        return;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, args);
    va_end(args);
    // The newline replaces the terminator, so "abc" goes out as four bytes.
    text.back() = '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace platform
