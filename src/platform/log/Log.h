#pragma once

#include <cstddef>

namespace platform {

// Longest console message; longer ones are dropped whole.
inline constexpr std::size_t kMaxLogMessage = 196608;

// printf-style console log. The format always comes from code; text from the
// server is only ever passed as an argument.
void cclog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
