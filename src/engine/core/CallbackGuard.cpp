/*
 * Keeps one process-wide error handler and passes it the messages that CallbackGuard::run catches,
 * printing to stderr when none is set.
 */
#include "engine/core/CallbackGuard.h"

#include <cstdio>

namespace engine {

namespace {
CallbackGuard::Handler& handlerSlot()
{
    static CallbackGuard::Handler handler;
    return handler;
}
} // namespace

void CallbackGuard::setHandler(Handler handler)
{
    handlerSlot() = std::move(handler);
}

void CallbackGuard::report(const std::string& message)
{
    const auto& handler = handlerSlot();
    if (!handler) {
        std::fprintf(stderr, "error in callback: %s\n", message.c_str());
        return;
    }
    // run() is noexcept, so an exception leaving the handler here would end the program.
    try {
        handler(message);
    } catch (...) {
        std::fprintf(stderr, "error in callback: %s (the error handler threw too)\n", message.c_str());
    }
}

} // namespace engine
