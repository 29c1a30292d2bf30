/*
 * Turns SIGTERM and SIGINT into a flag that received() polls; the handler only stores a
 * sig_atomic_t, one of the few things a signal handler may do.
 */
#include "engine/core/QuitSignal.h"

#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t s_signal = 0;
bool s_installed = false;

extern "C" void onQuitSignal(int sig)
{
    s_signal = sig;
}

} // namespace

void QuitSignal::install()
{
    if (s_installed)
        return;
    s_installed = true;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Lets interrupted system calls such as read resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignal::received()
{
    return s_signal != 0;
}

} // namespace engine
